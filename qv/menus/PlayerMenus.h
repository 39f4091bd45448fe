#pragma once
// The menus in play, kept on the persistent engine object for the whole run. At start-up it
// copies the authored menus into run-time menus; every frame it decides which menus are on,
// drives their transitions and positions, updates their elements slot by slot, tracks the
// element under the pointer and routes clicks to it; in the GUI pass it draws the menus the
// framework draws itself. It also keeps a copy of a subtitle menu per speech line and of a
// hotspot menu per label source, the menus scripts register, the pending cross-fade and the
// text-input element being typed into.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/routines/Routine.h"
#include "qv/control/HotspotLabelData.h"
#include "qv/core/GameState.h"
#include "qv/save/records/MainData.h"

namespace engine {
class EventSystem;
class GameObject;
class Texture2D;
class TouchScreenKeyboard;
}  // namespace engine

namespace QV {

class Action;
class Hotspot;
class InvInstance;
class InvItem;
class Menu;
class MenuElement;
class MenuManager;
class Speech;
enum class MouseState;
enum class SpeechMenuLimit;

// What the interaction-menu routine is handed.
struct InteractionMenuData {
    engine::Ref<Menu> menuFor;
    engine::Ref<Hotspot> hotspotFor;
    std::shared_ptr<InvInstance> itemFor;
};

class PlayerMenus : public engine::Behaviour {
public:
    std::vector<std::unique_ptr<Menu>> menus;
    std::vector<std::unique_ptr<Menu>> dupSpeechMenus;
    std::vector<std::unique_ptr<Menu>> dupHotspotMenus;
    // Registered by scripts, which own them.
    std::vector<engine::Ref<Menu>> customMenus;
    // This frame's hotspot label: copied from the interaction, overwritten by elements.
    QV::HotspotLabelData hotspotLabelData;

    engine::Ref<Menu> mouseOverMenu;
    engine::Ref<MenuElement> mouseOverElement;
    int mouseOverElementSlot = 0;
    int menuIdentifier = -1;
    int lastMenuIdentifier = -1;
    // menu.id * 10000 + element.ID * 100 + slot of the slot under the pointer (-1: none).
    int elementIdentifier = -1;
    int lastElementIdentifier = -1;
    // The last finished frame's results, and this frame's as they are found.
    bool isMouseOverMenu = false;
    bool isMouseOverInteractionMenu = false;
    bool isMouseOverInventory = false;
    bool canKeyboardControl = false;
    bool foundMouseOverMenu = false;
    bool foundMouseOverInteractionMenu = false;
    bool foundMouseOverInventory = false;
    bool foundCanKeyboardControl = false;
    bool interactionMenuIsOn = false;
    bool interactionMenuPauses = false;
    bool lockSave = false;
    engine::Ref<engine::Texture2D> pauseTexture;
    float pauseAlpha = 0.0f;
    engine::Ref<MenuElement> selectedInputBox;
    std::string selectedInputBoxMenuName;
    engine::TouchScreenKeyboard* keyboard = nullptr;
    engine::Ref<MenuElement> activeInventoryBox;
    engine::Ref<MenuElement> activeCrafting;
    engine::Ref<Menu> activeInventoryBoxMenu;
    std::shared_ptr<InvInstance> oldHoverInstance;
    engine::Ref<Menu> crossFadeTo;
    engine::Ref<Menu> crossFadeFrom;
    engine::Ref<engine::EventSystem> eventSystem;
    bool areAnyPauseMenusOn = false;
    int elementOverCursorID = -1;
    engine::GUIStyle normalStyle;
    engine::GUIStyle highlightedStyle;
    engine::Rect lastSafeRect;
    float lastAspectRatio = 0.0f;
    engine::Ref<Menu> repositionMenu;
    bool isInCutscene = false;

    PlayerMenus();
    ~PlayerMenus() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit();

    // --- Building.
    void OnInitPersistentEngine();
    void RebuildMenus(MenuManager* menuManager = nullptr);
    void ShowEnabledOnStartMenus();
    void OnInitialiseScene();
    void CreateEventSystem();
    void ClearParents();
    void RecalculateAll();

    // --- The frame.
    void UpdateLoadingMenus();
    void CheckForInput();
    void UpdateAllMenus();
    void DrawLoadingMenus();
    void DrawMenus();
    void UpdateMenuPosition(Menu* menu, engine::Vector2 pointer, bool force = false);

    // --- Lookups and the script-registered menus.
    // The run-time menus, or (with the copies and custom menus) a list kept for the purpose:
    // it is rebuilt in place, so asking every frame makes no list.
    const std::vector<Menu*>& GetMenus(bool includeDuplicatesAndCustom = false);
    // The scene's menus, looked up by title (text tokens replaced first).
    static Menu* GetMenuWithName(const std::string& menuName);
    static MenuElement* GetElementWithName(const std::string& menuName,
                                           const std::string& elementName);
    Menu* GetMenuWithCanvas(const engine::Object* canvas) const;
    Menu* GetMenuWithElement(const MenuElement* element) const;
    void RegisterCustomMenu(Menu* menu, bool deleteWhenTurnOff = false);
    void UnregisterCustomMenu(Menu* menu, bool showError = true);
    std::vector<Menu*> GetRegisteredCustomMenus() const;
    void DestroyCustomMenus();
    const std::string& GetHotspotLabel() const { return hotspotLabelData.HotspotLabel(); }

    // --- Clicks, keys and text input.
    void SimulateClick(const std::string& menuName, MenuElement* element, int slot);
    void SimulateClick(const std::string& menuName, const std::string& elementName, int slot);
    virtual void SelectInputBox(MenuElement* input);
    virtual void DeselectInputBox();
    void DeselectInputBox(MenuElement* element);
    void OnTurnOffMenu(Menu* menu);
    void SelectUIElement(engine::GameObject* toSelect);
    bool IsEventSystemSelectingObject(const engine::GameObject* object) const;
    bool IsEventSystemSelectingAnything() const;
    bool DeselectEventSystemMenu(Menu* menu);
    void CheckForDirectNav();
    void FindFirstSelectedElement(Menu* menuToIgnore = nullptr);
    bool SlotIsInteractive(Menu* menu, int elementIndex, int slot, GameState state) const;
    bool CanElementBeDroppedOnto(const MenuElement* element) const;
    // An item being dragged is let go over an element that takes it.
    bool IsDroppingOnto(const MenuElement* element) const;

    // --- Queries.
    virtual int GetElementOverCursorID() const { return elementOverCursorID; }
    bool IsMouseOverMenu() const { return isMouseOverMenu; }
    bool IsMouseOverInventory() const { return isMouseOverInventory; }
    bool IsMouseOverInteractionMenu() const { return isMouseOverInteractionMenu; }
    bool IsInteractionMenuOn() const { return interactionMenuIsOn; }
    bool IsPausingInteractionMenuOn() const { return interactionMenuIsOn && interactionMenuPauses; }
    Menu* MouseOverMenu() const { return mouseOverMenu.get(); }
    MenuElement* MouseOverMenuElement() const { return mouseOverElement.get(); }
    int MouseOverElementSlot() const { return mouseOverElementSlot; }
    bool IsInCutscene() const { return isInCutscene; }
    engine::EventSystem* EventSystem() const { return eventSystem.get(); }
    float PauseTextureAlpha() const { return pauseAlpha; }
    bool IsCyclingInteractionMenu() const;

    // --- Speech.
    void AssignSpeechToMenu(Speech* speech);
    void RemoveSpeechFromMenu(Speech* speech);
    void ForceOffSubtitles(SpeechMenuLimit speechMenuLimit);
    std::vector<Menu*> GetMenusAssignedToSpeech(const Speech* speech) const;

    // --- Interaction menus.
    void SetInteractionMenus(bool turnOn, Hotspot* hotspot,
                             const std::shared_ptr<InvInstance>& invInstance);
    void EnableInteractionMenus(Hotspot* hotspot);
    void EnableInteractionMenus(InvItem* invItem);
    void EnableInteractionMenus(const std::shared_ptr<InvInstance>& invInstance);
    void CloseInteractionMenus();
    void DisableHotspotMenus();
    bool AreInteractionMenusOn() const;

    // --- Other services.
    void CrossFade(Menu* menuTo);
    void CheckCrossfade(Menu* menu);
    void ForceOffAllMenus(bool onlyPausing = false);
    bool ArePauseMenusOn(Menu* excludingMenu = nullptr) const;
    void UpdatePauseMenusRecord();
    void ResetInventoryBoxes();
    void RefreshDialogueOptions();
    void CreateRecipe();
    // Only the named crafting element makes its output.
    void CreateRecipe(const std::string& menuName, const std::string& elementName);
    void RequestRepositionUpdate(Menu* menu, engine::Vector2 screenPosition);
    void MoveMenuToHotspot(Menu* menu, Hotspot* hotspot);
    void MoveUIMenuToHotspot(Menu* menu, Hotspot* hotspot);
    virtual void PreScreenshotBackup();
    virtual void PostScreenshotBackup();
    void DiableUIInNextFrame(Menu* menu);

    // Whether saving is refused now, with the reason as a warning when asked.
    bool IsSavingLocked(Action* actionToIgnore = nullptr, bool showDebug = false) const;
    void SetManualSaveLock(bool state) { lockSave = state; }
    // Why saving is refused in a state, or none: conversations first, then the lists that
    // block gameplay (which give their own reason), then the manual lock.
    static const char* SavingLockWarning(GameState gameState, bool gameplayDuringConversations,
                                         bool conversationActive, bool conversationTimed,
                                         bool conversationOverridesList, bool listsBlockGameplay,
                                         bool manualLock, bool& blocked);
    // The menu locks, visibility, element visibility and journal pages of the main record.
    void SaveMainData(MainData& mainData);
    void LoadMainData(const MainData& mainData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    // What deciding whether a menu's slots are interactive needs, gathered once per menu.
    struct SlotContext {
        GameState state = GameState::Normal;
        engine::Vector2 pointer{0.0f, 0.0f};
        engine::Rect menuRect;
        bool keysMayDrive = false;
        bool keyDriven = false;
    };
    SlotContext MakeSlotContext(Menu* menu, GameState state) const;
    bool SlotIsInteractive(Menu* menu, int elementIndex, int slot,
                           const SlotContext& context) const;

    // Every menu the frame walks, in one of two orders.
    template <class F>
    void ForEachMenu(F&& visit);
    void UpdateMenu(Menu* menu, int languageNumber, bool justPosition, bool updateElements);
    void UpdateHotspotLabelRecord(Menu* menu);
    void UpdateByAppearType(Menu* menu, const engine::Vector2& pointer, GameState state,
                            bool inGameplay);
    void PointerCheck(Menu* menu, const engine::Vector2& pointer, bool condition);
    // One update a way of appearing.
    void UpdateOnMouseOver(Menu* menu, const engine::Vector2& pointer, bool paused,
                           bool inGameplay);
    void UpdateDuringConversation(Menu* menu, const engine::Vector2& pointer, GameState state);
    void UpdateDuringGameplay(Menu* menu, const engine::Vector2& pointer, GameState state,
                              bool inGameplay, bool blocked);
    void UpdateOnContainer(Menu* menu, const engine::Vector2& pointer, bool paused,
                           bool inGameplay);
    void UpdateWhileLoading(Menu* menu);
    void UpdateDuringCutscene(Menu* menu, const engine::Vector2& pointer, GameState state,
                              bool blocked);
    void UpdateWhileInventorySelected(Menu* menu);
    void UpdateExceptWhenPaused(Menu* menu, const engine::Vector2& pointer, bool paused);
    void UpdateDuringGameplayAndConversations(Menu* menu, const engine::Vector2& pointer,
                                              GameState state, bool blocked);
    void UpdateOnViewDocument(Menu* menu, const engine::Vector2& pointer, bool paused);
    void UpdateOnInputKey(Menu* menu);
    void UpdateOnHotspot(Menu* menu, const engine::Vector2& pointer, GameState state);
    void UpdateWhenSpeechPlays(Menu* menu, GameState state);
    void UpdateInteractionMenu(Menu* menu, const engine::Vector2& pointer, GameState state);
    bool ShouldCloseInteractionMenu() const;
    void UpdateElements(Menu* menu, int languageNumber, bool justDisplay);
    void UpdateElementSlot(Menu* menu, MenuElement* element, int elementIndex,
                           const SlotContext& context);
    void UpdateCopies(std::vector<std::unique_ptr<Menu>>& copies, int languageNumber,
                      bool isPaused);
    void MakeHotspotCopy(Menu* source);
    void DestroyCanvasOf(Menu* menu);
    void DrawMenu(Menu* menu);
    void SetStyles(MenuElement* element);
    void DrawSlot(Menu* menu, MenuElement* element, int elementIndex, int slot, float zoom,
                  const SlotContext& context, bool cycling);
    bool CheckForInput(Menu* menu);
    bool CheckClicks(Menu* menu);
    void CheckClick(Menu* menu, MenuElement* element, int slot, MouseState mouseState);
    void CheckContinuousClick(Menu* menu, MenuElement* element, int slot, MouseState mouseState);
    bool CanCurrentlyKeyboardControl(Menu* menu) const;
    void OnEnterGameState(GameState state);
    void OnExitGameState(GameState state);
    void OnChangeLanguage(int language);
    void OnMouseOverMenu(Menu* menu, MenuElement* element, int slot);
    void OnAddSubScene();
    void UpdateUIInteractability();
    void CycleMouseOverUIs();
    void StopSwapRoutine();
    void WarnBeforeBuilt(const char* call) const;
    bool BuiltYet(const char* call) const;

    engine::Routine SwapInteractionMenu(InteractionMenuData data);
    engine::Routine CycleMouseOverUIsCo(std::vector<engine::Ref<Menu>> menusToCycle);
    engine::Routine DisableUIInNextFrameCo(engine::Ref<Menu> menu);
    engine::Routine RequestRepositionUpdateCoroutine(engine::Ref<Menu> menu,
                                                     engine::Vector2 position);
    engine::Routine SelectUIElementCoroutine(engine::Ref<engine::GameObject> toSelect);

    std::vector<Menu*> menuList_;
    std::vector<Menu*> allMenus_;
    int swapRoutine_ = -1;
    std::vector<engine::ScopedConnection> connections_;
    // A missing toggle button is warned about once per name.
    std::vector<std::string> missingToggleKeys_;
};

}  // namespace QV
