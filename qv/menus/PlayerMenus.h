#pragma once
// The menus in play, kept on the persistent engine object. Inert until menus land: no menu
// exists, so none is on, drawn or clicked.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/core/GameState.h"
#include "qv/save/MainData.h"

namespace QV {

class Action;
class Hotspot;
class InvInstance;
class Menu;
class Speech;
enum class SpeechMenuLimit;

class PlayerMenus : public engine::Behaviour {
public:
    PlayerMenus();
    ~PlayerMenus() override;

    // The pointer is over an on-screen, clickable menu.
    bool isMouseOverMenu = false;
    bool isMouseOverInteractionMenu = false;
    bool interactionMenuIsOn = false;
    bool interactionMenuPauses = false;
    // Saving has been locked by script.
    bool lockSave = false;
    // The run-time menus.
    std::vector<std::unique_ptr<Menu>> menus;

    // Rebuilds the run-time menus from the MenuManager.
    void OnInitPersistentEngine();
    // Creates the UI event system the engine-UI menus use.
    void CreateEventSystem();
    void RecalculateAll();
    void ShowEnabledOnStartMenus();

    void CheckForInput();
    void UpdateAllMenus();
    void UpdateLoadingMenus();
    void DrawMenus();
    void DrawLoadingMenus();

    // True while a menu that pauses the game is on, leaving excludingMenu out.
    bool ArePauseMenusOn(Menu* excludingMenu = nullptr) const;
    void ResetInventoryBoxes();
    // Every crafting element makes the output its ingredients allow, or only the named one.
    // No menu holds crafting elements yet.
    void CreateRecipe() {}
    void CreateRecipe(const std::string& /*menuName*/, const std::string& /*elementName*/) {}
    void ClearParents();
    void CloseInteractionMenus();
    void DisableHotspotMenus();
    void EnableInteractionMenus(Hotspot* hotspot);
    void EnableInteractionMenus(InvInstance* invInstance);
    void SetInteractionMenus(bool turnOn, Hotspot* hotspot, InvInstance* invInstance);
    bool IsCyclingInteractionMenu() const;
    // The cursor icon the element under the pointer asks for, or -1.
    virtual int GetElementOverCursorID() const;
    std::string GetHotspotLabel() const;
    std::vector<Menu*> GetMenus(bool includeDuplicatesAndCustom = false) const;
    // The first menu of the scene's menus with that title, or none.
    static Menu* GetMenuWithName(const std::string& menuName);
    // Rebuilds the dialogue lists of every menu after options changed; no menu lists them yet.
    void RefreshDialogueOptions();
    bool DeselectEventSystemMenu(Menu* menu);
    // The subtitle menus: a new line is handed to them and taken away again; forcing them off
    // hides them at once.
    void AssignSpeechToMenu(Speech* speech);
    void RemoveSpeechFromMenu(Speech* speech);
    void ForceOffSubtitles(SpeechMenuLimit speechMenuLimit);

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
    MainData SaveMainData(MainData mainData);
    void LoadMainData(const MainData& mainData);

    // Called by the scene start process.
    void OnInitialiseScene() {}
    // Hide the menus that must not show in a save screenshot, and bring them back.
    void PreScreenshotBackup() {}
    void PostScreenshotBackup() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(isMouseOverMenu);
        QV_FIELD(isMouseOverInteractionMenu);
        QV_FIELD(interactionMenuIsOn);
        QV_FIELD(interactionMenuPauses);
    }
};

}  // namespace QV
