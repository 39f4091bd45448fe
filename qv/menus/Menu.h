#pragma once
// One menu: which elements it holds, when it appears, who draws it (the framework in the GUI
// pass, or a canvas made from a template or standing in the scene), where and how large it
// is, and how it fades, pans or zooms in and out. The menu runtime works on copies, one per
// authored menu plus the per-line and per-hotspot copies.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "qv/control/HotspotLabelData.h"
#include "qv/core/FadeType.h"
#include "qv/core/GameState.h"
#include "qv/core/MenuOrientation.h"
#include "qv/menus/QV_SizeType.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/speech/SpeechMenuFilters.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class GameObject;
class RectTransform;
class Texture2D;
}  // namespace engine

namespace QV {

class ActionListAsset;
class Button;
class Hotspot;
class InvInstance;
class Speech;
class MenuElement;

enum class AppearType {
    Manual = 0,
    MouseOver = 1,
    DuringConversation = 2,
    OnInputKey = 3,
    OnInteraction = 4,
    OnHotspot = 5,
    WhenSpeechPlays = 6,
    DuringGameplay = 7,
    OnContainer = 8,
    WhileLoading = 9,
    DuringCutscene = 10,
    WhileInventorySelected = 11,
    ExceptWhenPaused = 12,
    DuringGameplayAndConversations = 13,
    OnViewDocument = 14
};
QV_ENUM_TABLE(AppearType, {AppearType::Manual, "Manual"}, {AppearType::MouseOver, "MouseOver"},
              {AppearType::DuringConversation, "DuringConversation"},
              {AppearType::OnInputKey, "OnInputKey"}, {AppearType::OnInteraction, "OnInteraction"},
              {AppearType::OnHotspot, "OnHotspot"},
              {AppearType::WhenSpeechPlays, "WhenSpeechPlays"},
              {AppearType::DuringGameplay, "DuringGameplay"},
              {AppearType::OnContainer, "OnContainer"}, {AppearType::WhileLoading, "WhileLoading"},
              {AppearType::DuringCutscene, "DuringCutscene"},
              {AppearType::WhileInventorySelected, "WhileInventorySelected"},
              {AppearType::ExceptWhenPaused, "ExceptWhenPaused"},
              {AppearType::DuringGameplayAndConversations, "DuringGameplayAndConversations"},
              {AppearType::OnViewDocument, "OnViewDocument"})

// Who draws a menu.
enum class MenuSource { Quelvane = 0, EngineUiPrefab = 1, EngineUiInScene = 2 };
QV_ENUM_TABLE(MenuSource, {MenuSource::Quelvane, "Quelvane"},
              {MenuSource::EngineUiPrefab, "EngineUiPrefab"},
              {MenuSource::EngineUiInScene, "EngineUiInScene"})

enum class MenuTransition { Fade = 0, Pan = 1, FadeAndPan = 2, Zoom = 3, None = 4 };
QV_ENUM_TABLE(MenuTransition, {MenuTransition::Fade, "Fade"}, {MenuTransition::Pan, "Pan"},
              {MenuTransition::FadeAndPan, "FadeAndPan"}, {MenuTransition::Zoom, "Zoom"},
              {MenuTransition::None, "None"})

enum class UITransition {
    None = 0,
    CanvasGroupFade = 1,
    CustomAnimationStates = 2,
    CustomAnimationBlend = 3
};
QV_ENUM_TABLE(UITransition, {UITransition::None, "None"},
              {UITransition::CanvasGroupFade, "CanvasGroupFade"},
              {UITransition::CustomAnimationStates, "CustomAnimationStates"},
              {UITransition::CustomAnimationBlend, "CustomAnimationBlend"})

enum class PanDirection { Up = 0, Down = 1, Left = 2, Right = 3 };
QV_ENUM_TABLE(PanDirection, {PanDirection::Up, "Up"}, {PanDirection::Down, "Down"},
              {PanDirection::Left, "Left"}, {PanDirection::Right, "Right"})

enum class PanMovement { Linear = 0, Smooth = 1, CustomCurve = 2 };
QV_ENUM_TABLE(PanMovement, {PanMovement::Linear, "Linear"}, {PanMovement::Smooth, "Smooth"},
              {PanMovement::CustomCurve, "CustomCurve"})

// Positions of framework-drawn menus. Canvas menus number theirs apart (UIPositionType): the
// two are never converted into each other by value.
enum class QV_PositionType {
    Centred = 0,
    Aligned = 1,
    Manual = 2,
    FollowCursor = 3,
    AppearAtCursorAndFreeze = 4,
    OnHotspot = 5,
    AboveSpeakingCharacter = 6,
    AbovePlayer = 7
};
QV_ENUM_TABLE(QV_PositionType, {QV_PositionType::Centred, "Centred"},
              {QV_PositionType::Aligned, "Aligned"}, {QV_PositionType::Manual, "Manual"},
              {QV_PositionType::FollowCursor, "FollowCursor"},
              {QV_PositionType::AppearAtCursorAndFreeze, "AppearAtCursorAndFreeze"},
              {QV_PositionType::OnHotspot, "OnHotspot"},
              {QV_PositionType::AboveSpeakingCharacter, "AboveSpeakingCharacter"},
              {QV_PositionType::AbovePlayer, "AbovePlayer"})

enum class UIPositionType {
    Manual = 0,
    FollowCursor = 1,
    AppearAtCursorAndFreeze = 2,
    OnHotspot = 3,
    AboveSpeakingCharacter = 4,
    AbovePlayer = 5
};
QV_ENUM_TABLE(UIPositionType, {UIPositionType::Manual, "Manual"},
              {UIPositionType::FollowCursor, "FollowCursor"},
              {UIPositionType::AppearAtCursorAndFreeze, "AppearAtCursorAndFreeze"},
              {UIPositionType::OnHotspot, "OnHotspot"},
              {UIPositionType::AboveSpeakingCharacter, "AboveSpeakingCharacter"},
              {UIPositionType::AbovePlayer, "AbovePlayer"})

class Menu : public engine::ScriptableObject {
public:
    // --- Authored.
    MenuSource menuSource = MenuSource::Quelvane;
    // The UI template instantiated for EngineUiPrefab (an object with a Canvas).
    engine::Ref<engine::GameObject> canvas;
    std::string canvasAssetKey;
    // Persistent identities: the scene's canvas (EngineUiInScene), and the child object whose
    // rectangle bounds the menu.
    int canvasID = 0;
    int rectTransformID = 0;
    UITransition uiTransitionType = UITransition::None;
    UIPositionType uiPositionType = UIPositionType::Manual;
    bool isLocked = false;
    int id = 0;
    std::string title;
    // Percent of the playable screen (pixels for AbsolutePixels).
    engine::Vector2 manualSize{0.0f, 0.0f};
    QV_PositionType positionType = QV_PositionType::Centred;
    // The centre in percent of the playable screen, or an offset in percent for moving
    // positions.
    engine::Vector2 manualPosition{0.0f, 0.0f};
    bool positionSmoothing = false;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    std::string toggleKey;
    bool ignoreMouseClicks = false;
    bool pauseWhenEnabled = false;
    bool showWhenPaused = false;
    bool canClickInCutscene = false;
    bool enabledOnStart = false;
    engine::Ref<ActionListAsset> actionListOnTurnOn;
    engine::Ref<ActionListAsset> actionListOnTurnOff;
    bool updateWhenFadeOut = true;
    bool hideDuringSaveScreenshots = true;
    engine::Vector2 positionOffset{0.0f, 0.0f};
    bool fitWithinScreen = true;
    engine::Ref<engine::Texture2D> backgroundTexture;
    AppearType appearType = AppearType::Manual;
    SpeechMenuType speechMenuType = SpeechMenuType::All;
    SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All;
    // Character names between ";" marks.
    std::string limitToCharacters;
    bool forceSubtitles = false;
    bool moveWithCharacter = true;
    bool autoSelectFirstVisibleElement = false;
    std::string firstSelectedElement;
    std::vector<std::unique_ptr<MenuElement>> elements;
    // Between and around elements, in percent of the playable width.
    float spacing = 0.5f;
    QV_SizeType sizeType = QV_SizeType::Automatic;
    bool autoSizeEveryFrame = false;
    MenuOrientation orientation = MenuOrientation::Vertical;
    MenuTransition transitionType = MenuTransition::None;
    PanDirection panDirection = PanDirection::Up;
    PanMovement panMovement = PanMovement::Linear;
    engine::AnimationCurve timeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // A fraction of the playable screen.
    float panDistance = 0.5f;
    // Seconds of a transition; 0 is instant.
    float fadeSpeed = 0.0f;
    engine::TextAnchor zoomAnchor = engine::TextAnchor::MiddleCenter;
    bool zoomElements = false;
    // An OnHotspot or WhenSpeechPlays menu is copied per hotspot or per line.
    bool oneMenuPerSpeech = false;
    SpeechProximityLimit speechProximityLimit = SpeechProximityLimit::NoLimit;
    float speechProximityDistance = 10.0f;

    // --- Run time.
    engine::Ref<engine::Canvas> runtimeCanvas;
    // A turn-on waiting for its canvas to load by key: 1 without fade, 2 with.
    int awaitingAddressedLoad = 0;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::Animator> canvasAnimator;
    std::vector<MenuElement*> visibleElements;
    float transitionProgress = 0.0f;
    bool isEnabled = false;
    bool isFading = false;
    FadeType fadeType = FadeType::fadeIn;
    // Real seconds since start-up.
    float fadeStartTime = 0.0f;
    // Pixels.
    engine::Vector2 panOffset{0.0f, 0.0f};
    engine::Vector2 dragOffset{0.0f, 0.0f};
    float zoomAmount = 1.0f;
    GameState gameStateWhenTurnedOn = GameState::Normal;
    MenuElement* selected_element = nullptr;
    int selected_slot = 0;
    bool isDuplicate = false;
    bool hasMoved = false;
    bool deleteUIWhenTurnOff = false;
    bool isDisabledForScreenshot = false;
    bool canDoSmoothing = false;
    engine::Vector2 defaultRectTransformLocalPosition{0.0f, 0.0f};
    // The line a per-line copy shows (the speech hub keeps lines alive until they are taken
    // away from their menus).
    Speech* speech = nullptr;
    std::shared_ptr<InvInstance> forInvInstance;
    engine::Ref<QV::Hotspot> forHotspot;
    QV::HotspotLabelData hotspotLabelData;
    engine::Vector2 biggestElementSize{0.0f, 0.0f};
    // Screen pixels, y downwards.
    engine::Rect rect;

    Menu();
    ~Menu() override;

    // --- State.
    bool IsEnabled() const;
    bool IsOn() const;
    bool IsOff() const;
    bool IsVisible() const;
    bool IsFading() const { return isFading; }
    bool IsFadingIn() const { return isFading && fadeType == FadeType::fadeIn; }
    bool IsFadingOut() const { return isFading && fadeType == FadeType::fadeOut; }
    bool HasTransition() const;
    bool IsBlocking() const;
    bool CanPause() const;
    bool IsManualControlled() const;
    bool GetsDuplicated() const;
    bool IsClickable() const;
    bool CanClickInCutscenes() const;
    bool ShowClickInCutscenesOption() const { return CanClickInCutscenes(); }
    bool CanCurrentlyKeyboardControl(GameState gameState) const;
    bool IsEngineUI() const;
    bool ShouldTurnOffWhenLoading() const;
    GameState GetGameStateWhenTurnedOn() const { return gameStateWhenTurnedOn; }
    // How much the transition hides the menu: 0 fully shown, 1 fully hidden.
    float GetFadeProgress() const;
    float GetZoom() const;
    int NumElements() const { return static_cast<int>(elements.size()); }
    int ID() const { return id; }
    bool IsDuplicate() const { return isDuplicate; }
    bool HasMoved() const { return hasMoved; }
    engine::Canvas* RuntimeCanvas() const;
    engine::Canvas* PrefabCanvas() const;
    QV::Hotspot* TargetHotspot() const { return forHotspot.get(); }
    const std::shared_ptr<InvInstance>& TargetInvInstance() const { return forInvInstance; }
    QV::HotspotLabelData& HotspotLabelData() { return hotspotLabelData; }
    float OnAmount() const { return 1.0f - GetFadeProgress(); }

    // --- Lifecycle and state changes.
    void Copy(const Menu& source, bool fromEditor, bool ignoreEngineUI);
    void DuplicateInGame(const Menu& source);
    void CreateDuplicate(const Menu& source);
    void Initalise();
    void LoadEngineUI(bool addEventListeners);
    void EnableUI();
    void DisableUI();
    void ClearParent();
    void AfterSceneChange();
    void EnableOnStart();
    bool TurnOn(bool doFade = true);
    bool TurnOff(bool doFade = true);
    void ForceOff(bool skipTurnOffList = false);
    void HandleTransition();
    void UpdateTransition();
    void SetAnimState();
    void EndTransitionOn();
    void EndTransitionOff();
    void ChangeGameState();
    void UpdateInteractability();
    void PreScreenshotBackup();
    void PostScreenshotBackup();

    // --- Layout and hit tests.
    void Recalculate();
    void ResetVisibleElements();
    void AutoResize();
    void PositionElements();
    void SetManualSize(const engine::Vector2& fraction);
    void Align(engine::TextAnchor anchor);
    void SetCentre(const engine::Vector2& position, bool applyAspectCorrection = false);
    void SetCentre3D(const engine::Vector3& position);
    void Centre();
    engine::Vector2 GetCentre() const;
    void FitMenuInsideScreen();
    engine::Rect GetRect() const;
    engine::Rect GetRectAbsolute(const engine::Rect& relativeRect) const;
    engine::Rect GetElementRect(const MenuElement* element) const;
    engine::Vector2 GetSlotCentre(const MenuElement* element, int slot) const;
    bool IsPointInside(const engine::Vector2& point) const;
    bool IsPointerOverSlot(const MenuElement* element, int slot,
                           const engine::Vector2& point) const;
    void SetDragOffset(const engine::Vector2& offset, const engine::Rect& dragRect);
    engine::Vector2 GetDragStart() const;
    void StartDisplay();
    void EndDisplay();
    void DrawOutline(MenuElement* selectedElement);

    // --- Elements and content.
    MenuElement* GetElementWithName(const std::string& elementName) const;
    MenuElement* GetElementWithID(int elementID) const;
    MenuElement* GetElementWithGameObject(const engine::GameObject* gameObject) const;
    MenuElement* GetFirstVisibleElement() const;
    void SetSpeech(Speech* speech);
    void ClearSpeechText();
    void SetHotspot(QV::Hotspot* hotspot, const std::shared_ptr<InvInstance>& item);
    void MatchInteractions(QV::Hotspot* hotspot, bool includeInventory);
    void MatchInteractions(const std::shared_ptr<InvInstance>& item, bool includeInventory);
    void MatchUseInteraction(Button* button);
    void MatchLookInteraction();
    void HideInteractions();
    void RefreshDialogueOptions();
    bool IsElementSelectedByEventSystem(int element, int slot) const;
    bool IsElementSelectableInteractable(int element, int slot) const;
    void InitUIElements();

    // --- Keyboard and controller selection (framework-drawn menus).
    void Select(const std::string& elementName, int slot);
    void Select(MenuElement* element, int slot);
    void AutoSelect();
    // The slot nearest to the given centre (screen pixels), or the first one.
    void GetNearestSlot(const engine::Vector2& position);
    // Steps the selection to the best slot in that direction (y downwards), unless the
    // scrolling lock is set; false when the selection stays.
    bool GetNextSlot(const engine::Vector2& direction, bool scrollingLocked = false);
    // From input axes (vertical up the screen); returns the scrolling lock afterwards: set
    // while an axis is held, so that one push steps once.
    bool GetNextSlot(float horizontal, float vertical, bool scrollingLocked);
    engine::GameObject* GetObjectToSelect() const;

    // "Menu ID N; Title".
    std::string ToString() const;
    // Editor defaults: the first free ID walking the IDs in use, "Menu N".
    void Declare(const std::vector<int>& idsInUse);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(menuSource);
        QV_FIELD(canvas);
        QV_FIELD(canvasAssetKey);
        QV_FIELD(canvasID);
        QV_FIELD(rectTransformID);
        QV_FIELD(uiTransitionType);
        QV_FIELD(uiPositionType);
        QV_FIELD(isLocked);
        QV_FIELD(id);
        QV_FIELD(title);
        QV_FIELD(manualSize);
        QV_FIELD(positionType);
        QV_FIELD(manualPosition);
        QV_FIELD(positionSmoothing);
        QV_FIELD(alignment);
        QV_FIELD(toggleKey);
        QV_FIELD(ignoreMouseClicks);
        QV_FIELD(pauseWhenEnabled);
        QV_FIELD(showWhenPaused);
        QV_FIELD(canClickInCutscene);
        QV_FIELD(enabledOnStart);
        QV_FIELD(actionListOnTurnOn);
        QV_FIELD(actionListOnTurnOff);
        QV_FIELD(updateWhenFadeOut);
        QV_FIELD(hideDuringSaveScreenshots);
        QV_FIELD(positionOffset);
        QV_FIELD(fitWithinScreen);
        QV_FIELD(backgroundTexture);
        QV_FIELD(appearType);
        QV_FIELD(speechMenuType);
        QV_FIELD(speechMenuLimit);
        QV_FIELD(limitToCharacters);
        QV_FIELD(forceSubtitles);
        QV_FIELD(moveWithCharacter);
        QV_FIELD(autoSelectFirstVisibleElement);
        QV_FIELD(firstSelectedElement);
        QV_FIELD(elements);
        QV_FIELD(spacing);
        QV_FIELD(sizeType);
        QV_FIELD(autoSizeEveryFrame);
        QV_FIELD(orientation);
        QV_FIELD(transitionType);
        QV_FIELD(panDirection);
        QV_FIELD(panMovement);
        QV_FIELD(timeCurve);
        QV_FIELD(panDistance);
        QV_FIELD(fadeSpeed);
        QV_FIELD(zoomAnchor);
        QV_FIELD(zoomElements);
        QV_FIELD(oneMenuPerSpeech);
        QV_FIELD(speechProximityLimit);
        QV_FIELD(speechProximityDistance);
    }

private:
    // The transition kind of the menu's source is not None.
    bool SourceHasTransition() const;
    void LocateLocalCanvas();
    void UpdateDefaultRectTransformLocalPosition();
    void SetCentreOnCanvas(engine::Vector2 centre, bool applyAspectCorrection);
    engine::Vector2 PlayableSize() const;
    engine::Vector2 PointerInGUI() const;
    bool TurnedOnAtCursor();
};

}  // namespace QV
