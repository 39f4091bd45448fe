/*
 * Runs one menu through its life: getting its canvas, turning on and off, fading, laying out
 * elements, testing points and moving the selection. TurnOn and TurnOff set the state and may
 * start a fade; HandleTransition, called repeatedly, then moves transitionProgress between 0 (off)
 * and 1 (on), and UpdateTransition turns it into alpha, pan or zoom. Menus of the Quelvane source
 * are drawn from rect, in pixels with y downward, while the two engine UI sources work on
 * runtimeCanvas. Layout and selection read visibleElements, which is as fresh as the last
 * Recalculate.
 */
#include "qv/menus/Menu.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ReflectCopy.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QVScreen.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/menus/MenuManager.h"
#include "qv/menus/MenuScreen.h"
#include "qv/menus/MenuSystem.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Fades are timed in real time, so they do not depend on how game time runs.
float Now() {
    return engine::Time::realtimeSinceStartup();
}

GameState CurrentState() {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler ? handler->gameState() : GameState::Normal;
}

// Conversations count as gameplay when the settings allow play to go on during them.
bool InGameplay(GameState state) {
    if (state == GameState::Normal) return true;
    const SettingsManager* settings = KickStarter::settingsManager();
    return state == GameState::DialogOptions && settings &&
           settings->allowGameplayDuringConversations;
}

bool IsTouchScreen() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->inputMethod == InputMethod::TouchScreen;
}

// The column (0, 1, 2) and row (0 upper, 1 middle, 2 lower) of an anchor.
int AnchorColumn(engine::TextAnchor anchor) {
    // Anchors count row by row from the upper left: value 5 gives column 2 here and row 1 in
    // AnchorRow.
    return static_cast<int>(anchor) % 3;
}
int AnchorRow(engine::TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

// Canvas scale factors as the scaler derives them (a constant pixel size counts as 1).
float ScalerFactor(const engine::CanvasScaler* scaler) {
    if (!scaler || scaler->uiScaleMode != engine::CanvasScaler::ScaleMode::ScaleWithScreenSize)
        return 1.0f;
    const float factor = scaler->ComputeScaleFactor(static_cast<float>(QVScreen::width()),
                                                    static_cast<float>(QVScreen::height()));
    // SetCentreOnCanvas divides by this factor, so it must stay above zero.
    return factor > 0.0f ? factor : 1.0f;
}

}  // namespace

Menu::Menu() = default;
Menu::~Menu() = default;

// ---- State ----

bool Menu::IsEnabled() const {
    // Locking does not cut a fade-out short: until it ends, a locked menu still counts as enabled.
    if (isLocked) return isEnabled && IsFadingOut();
    return isEnabled;
}

// A menu that is fading, in either direction, is not on yet; TurnOn relies on this to turn a
// fade-out round.
bool Menu::IsOn() const {
    return !isLocked && isEnabled && !isFading;
}

// Not the opposite of IsOn: a menu fading in is neither on nor off, and a locked one fading out is
// off here while IsEnabled still holds.
bool Menu::IsOff() const {
    return isLocked || !isEnabled;
}

bool Menu::IsVisible() const {
    return transitionProgress >= 1.0f && IsEnabled();
}

// The source decides which of the two transition settings counts; the other one is ignored.
bool Menu::SourceHasTransition() const {
    if (IsEngineUI()) return uiTransitionType != UITransition::None;
    return transitionType != MenuTransition::None;
}

// fadeSpeed is the length of the fade in seconds, not a rate, so 0 means no fade.
bool Menu::HasTransition() const {
    return fadeSpeed > 0.0f && SourceHasTransition();
}

// Besides pausing, TurnOff uses this to choose between hiding the canvas at once and hiding it in
// the next frame.
bool Menu::CanPause() const {
    switch (appearType) {
        case AppearType::Manual:
        case AppearType::MouseOver:
        case AppearType::OnInputKey:
        case AppearType::OnInteraction:
        case AppearType::OnContainer:
        case AppearType::OnViewDocument:
            return true;
        default:
            return false;
    }
}

bool Menu::IsBlocking() const {
    return pauseWhenEnabled && CanPause();
}

bool Menu::IsManualControlled() const {
    return appearType == AppearType::Manual || appearType == AppearType::OnInputKey ||
           appearType == AppearType::OnContainer || appearType == AppearType::OnViewDocument;
}

// For a prefab menu this makes the original a template: EnableUI leaves it hidden, and Copy does
// not pass on its canvas.
bool Menu::GetsDuplicated() const {
    return menuSource != MenuSource::EngineUiInScene && oneMenuPerSpeech &&
           (appearType == AppearType::OnHotspot || appearType == AppearType::WhenSpeechPlays);
}

bool Menu::CanClickInCutscenes() const {
    switch (appearType) {
        case AppearType::Manual:
        case AppearType::DuringConversation:
        case AppearType::WhenSpeechPlays:
        case AppearType::DuringCutscene:
        case AppearType::ExceptWhenPaused:
            return true;
        default:
            return false;
    }
}

// In a cutscene both the menu's own flag and its appear type must allow clicks.
bool Menu::IsClickable() const {
    if (ignoreMouseClicks) return false;
    const PlayerMenus* menus = KickStarter::playerMenus();
    if (menus && menus->isInCutscene) return canClickInCutscene && CanClickInCutscenes();
    return true;
}

// Tests the situations in turn, each with its own switch in the menu manager: paused,
// conversation, cutscene. What is left is plain gameplay, where the player input's flag decides.
bool Menu::CanCurrentlyKeyboardControl(GameState gameState) const {
    if (ignoreMouseClicks) return false;
    if (menuSource == MenuSource::Quelvane && IsTouchScreen()) return false;
    const MenuManager* manager = KickStarter::menuManager();
    if (!manager) return false;
    // A menu that pauses the game counts as paused even before the game state says so.
    const bool pausedKind = gameState == GameState::Paused ||
                            (appearType == AppearType::WhenSpeechPlays && showWhenPaused) ||
                            IsBlocking();
    if (pausedKind && manager->keyboardControlWhenPaused) return true;
    if (gameState == GameState::DialogOptions && appearType == AppearType::DuringConversation &&
        manager->keyboardControlWhenDialogOptions) {
        return true;
    }
    if (gameState == GameState::Cutscene && CanClickInCutscenes() && canClickInCutscene &&
        manager->keyboardControlWhenCutscene) {
        return true;
    }
    const PlayerInput* input = KickStarter::playerInput();
    // During gameplay this covers menus of a kind that could pause but are not set to.
    return InGameplay(gameState) && input && input->canKeyboardControlMenusDuringGameplay &&
           CanPause() && !pauseWhenEnabled;
}

bool Menu::IsEngineUI() const {
    return menuSource == MenuSource::EngineUiPrefab || menuSource == MenuSource::EngineUiInScene;
}

// True for a manually controlled menu with at least one element that lists saves.
bool Menu::ShouldTurnOffWhenLoading() const {
    if (!IsManualControlled()) return false;
    return std::any_of(elements.begin(), elements.end(),
                       [](const auto& e) { return e && e->ListsSaves(); });
}

// Gives the part of the transition still to go, 1 when off and 0 when fully on. At a progress of
// 0.25, Linear gives 0.75 and Smooth 0.75 squared, 0.5625.
float Menu::GetFadeProgress() const {
    const float p = transitionProgress;
    switch (panMovement) {
        case PanMovement::Smooth:
            return (1.0f - p) * (1.0f - p);
        case PanMovement::CustomCurve: {
            // Read between the first and the last key, whatever time the first key has.
            if (timeCurve.keys.empty()) return 0.0f;
            float first = timeCurve.keys.front().time;
            float last = first;
            for (const auto& key : timeCurve.keys) {
                first = std::min(first, key.time);
                last = std::max(last, key.time);
            }
            // With keys from time 2 to 4, a progress of 0.5 reads the curve at 3. The curve
            // describes how far on the menu is, hence the subtraction.
            return 1.0f - timeCurve.Evaluate(first + p * (last - first));
        }
        case PanMovement::Linear:
        default:
            return 1.0f - p;
    }
}

float Menu::GetZoom() const {
    if (menuSource == MenuSource::Quelvane && transitionType == MenuTransition::Zoom &&
        zoomElements) {
        return zoomAmount;
    }
    return 1.0f;
}

engine::Canvas* Menu::RuntimeCanvas() const {
    return runtimeCanvas.get();
}

engine::Canvas* Menu::PrefabCanvas() const {
    return canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
}

// ---- Copies ----

void Menu::Copy(const Menu& source, bool fromEditor, bool ignoreEngineUI) {
    engine::CopyReflected(source, *this);
    // The elements are duplicated one by one, so that the two menus do not share them. Null
    // entries are kept, which leaves the indices matching the source.
    elements.clear();
    for (const auto& element : source.elements) {
        elements.push_back(element ? element->DuplicateSelf(fromEditor, ignoreEngineUI) : nullptr);
    }
    if (!fromEditor && !ignoreEngineUI) {
        // Run-time copies keep the canvas the source already made or found.
        if (source.menuSource == MenuSource::EngineUiInScene || !source.GetsDuplicated()) {
            runtimeCanvas = source.runtimeCanvas;
        }
    }
    name = source.name;
}

void Menu::DuplicateInGame(const Menu& source) {
    isDuplicate = true;
    Copy(source, false, true);
}

// Copy passes on no canvas for a duplicated prefab menu, so LoadEngineUI then makes one for this
// copy.
void Menu::CreateDuplicate(const Menu& source) {
    Copy(source, false, false);
    LoadEngineUI(true);
    Recalculate();
}

std::string Menu::ToString() const {
    std::string text = "Menu ID " + std::to_string(id);
    if (!title.empty()) text += "; " + title;
    return text;
}

void Menu::Declare(const std::vector<int>& idsInUse) {
    id = 0;
    // One pass finds the lowest free ID in a list that is in ascending order: {0, 1, 3} gives ID 2
    // and the title "Menu 3".
    for (int used : idsInUse) {
        if (used == id) ++id;
    }
    title = "Menu " + std::to_string(id + 1);
    spacing = 0.5f;
    orientation = MenuOrientation::Vertical;
    fitWithinScreen = true;
    moveWithCharacter = true;
    elements.clear();
}

// ---- Turning on and off ----

engine::Vector2 Menu::PointerInGUI() const {
    const PlayerInput* input = KickStarter::playerInput();
    return input ? input->GetInvertedMouse() : engine::Vector2(0.0f, 0.0f);
}

// Places a menu that appears at the cursor and then stays there; returns false when the menu's
// position type is another one or there is no player input.
bool Menu::TurnedOnAtCursor() {
    const PlayerInput* input = KickStarter::playerInput();
    if (!input) return false;
    const engine::Vector2 pointer = input->GetInvertedMouse();
    if (menuSource == MenuSource::Quelvane) {
        if (positionType != QV_PositionType::AppearAtCursorAndFreeze) return false;
        // manualPosition is a percentage with 50 as neutral, so an x of 60 puts the centre a tenth
        // of the screen to the right of the pointer.
        SetCentre(MenuScreen::ConvertToMenuSpace(pointer) +
                      (manualPosition - engine::Vector2(50.0f, 50.0f)) / 100.0f,
                  false);
        return true;
    }
    if (uiPositionType != UIPositionType::AppearAtCursorAndFreeze) return false;
    EnableUI();
    // Turns the pointer's downward y back into the canvas's upward one: at height 1080, a y of 300
    // becomes 781.
    const engine::Vector2 place{input->mousePosition.x, static_cast<float>(QVScreen::height()) +
                                                            1.0f - input->GetInvertedMouse().y};
    PlayerMenus* menus = KickStarter::playerMenus();
    // Without a transition the placing is left to PlayerMenus; otherwise it happens here and now.
    if (runtimeCanvas && uiTransitionType == UITransition::None && menus) {
        menus->RequestRepositionUpdate(this, place);
    } else {
        SetCentre(place, false);
    }
    return true;
}

// Returns false when locked, already on or waiting for a canvas. A menu that is off or fading out
// goes through the full sequence: place, notify elements, lay out, show the canvas, raise the
// event, then start the fade or jump to the end. One that is fading in just has its
// interactability and the pause record refreshed, and returns true.
bool Menu::TurnOn(bool doFade) {
    // A locked menu stays as it is: nothing turns it on, so nothing reports it did.
    if (isLocked) return false;
    if (IsOn()) return false;

    PlayerMenus* menus = KickStarter::playerMenus();
    if (IsEngineUI() && !runtimeCanvas) {
        const MenuManager* manager = KickStarter::menuManager();
        if (manager && manager->useAssetKeys && !canvasAssetKey.empty()) {
            // 0 means no load is pending, 1 a turn-on without a fade and 2 one with a fade. While
            // it is set, LoadEngineUI does not warn about a missing canvas.
            if (awaitingAddressedLoad > 0) return false;
            awaitingAddressedLoad = doFade ? 2 : 1;
        }
        LoadEngineUI(true);
    }

    gameStateWhenTurnedOn = CurrentState();
    if (menus) menus->UpdateMenuPosition(this, PointerInGUI(), true);

    if (fadeSpeed <= 0.0f || !SourceHasTransition()) doFade = false;

    // False for a menu that is still fading in; its events, action list and fade timer must not
    // start a second time.
    if (!(isEnabled && !IsFadingOut())) {
        selected_element = nullptr;
        selected_slot = 0;
        TurnedOnAtCursor();

        MenuSystem::OnMenuEnable(this);
        // Elements are told before Recalculate, so the layout takes in whatever they change about
        // themselves.
        for (auto& element : elements) {
            if (element) element->OnMenuTurnOn(this);
        }
        ChangeGameState();
        Recalculate();
        InitUIElements();

        dragOffset = {0.0f, 0.0f};
        // Both flags are set before EnableUI, which makes a duplicate's canvas group transparent
        // unless IsOn holds; without a fade it must stay visible.
        isEnabled = true;
        isFading = doFade;
        // The menu has to jump to its place here. With smoothing it would glide in from wherever
        // it last stood.
        canDoSmoothing = false;
        if (actionListOnTurnOn) QuelGame::RunActionListAsset(actionListOnTurnOn.get());
        EnableUI();
        if (menus) {
            menus->UpdatePauseMenusRecord();
            // Placed a second time, because the first call came before the elements were laid out
            // and the canvas was shown.
            menus->UpdateMenuPosition(this, PointerInGUI(), true);
        }
        canDoSmoothing = true;
        EventManager::Call_OnMenuTurnOn(this, !doFade);

        // Something that is already selected keeps the selection.
        if (menus && CanCurrentlyKeyboardControl(CurrentState()) && IsClickable() &&
            !menus->IsEventSystemSelectingAnything()) {
            menus->FindFirstSelectedElement(nullptr);
        }

        if (doFade) {
            fadeType = FadeType::fadeIn;
            // The start is dated back by the progress already made. Turning round a fade-out at
            // 0.4 with a length of 2 seconds puts it 0.8 seconds ago, so the menu goes on from 0.4
            // without a jump.
            fadeStartTime = Now() - transitionProgress * fadeSpeed;
        } else {
            transitionProgress = 1.0f;
            isEnabled = true;
            isFading = false;
            // At full progress this brings a fading canvas group to an alpha of 1.
            if (IsEngineUI()) UpdateTransition();
        }
        SetAnimState();
    }

    UpdateInteractability();
    if (menus) menus->UpdatePauseMenusRecord();
    return true;
}

// Returns false for a menu that is locked or not enabled. With a fade the menu stays enabled until
// HandleTransition reaches 0 and EndTransitionOff finishes the work; without one it is all done
// here.
bool Menu::TurnOff(bool doFade) {
    if (isLocked || !isEnabled) return false;
    awaitingAddressedLoad = 0;
    const bool wasFadingOut = IsFadingOut();
    const bool runTurnOffHooks = !wasFadingOut;

    const SceneChanger* changer = KickStarter::sceneChanger();
    // While a scene loads, menus go off at once instead of fading.
    if (fadeSpeed <= 0.0f || !SourceHasTransition() || (changer && changer->isLoading)) {
        doFade = false;
    }
    PlayerMenus* menus = KickStarter::playerMenus();

    // Asking a menu that is fading out to fade out again is not announced twice. Cutting that fade
    // short is announced, this time as immediate.
    if (!(wasFadingOut && doFade)) EventManager::Call_OnMenuTurnOff(this, !doFade);

    if (appearType == AppearType::OnContainer) {
        // The container stops being the active one as the menu starts to close, not when its fade
        // ends.
        if (PlayerInput* input = KickStarter::playerInput()) input->activeContainer = nullptr;
    } else if (appearType == AppearType::OnViewDocument) {
        // Closing the reader puts the document away.
        if (RuntimeDocuments* documents = KickStarter::runtimeDocuments()) {
            documents->CloseDocument();
        }
    }

    if (doFade) {
        // A menu already fading out keeps its timer.
        if (!wasFadingOut) {
            isFading = true;
            fadeType = FadeType::fadeOut;
            // Mirrors TurnOn: from a progress of 0.7 with a length of 2 seconds the start lies 0.6
            // seconds back, so the first step gives 0.7 again.
            fadeStartTime = Now() - (1.0f - transitionProgress) * fadeSpeed;
            SetAnimState();
        }
    } else {
        transitionProgress = 0.0f;
        UpdateTransition();
        isFading = false;
        isEnabled = false;
        // Menus of a kind that can pause are hidden now; the other kinds go through PlayerMenus
        // and are hidden a frame later.
        if (CanPause()) {
            DisableUI();
        } else if (menus) {
            menus->DiableUIInNextFrame(this);
        }
        ClearSpeechText();
    }

    // Once for each closing: when a fade is cut short, these already ran as it began.
    if (runTurnOffHooks) {
        if (actionListOnTurnOff) QuelGame::RunActionListAsset(actionListOnTurnOff.get());
        if (menus) menus->OnTurnOffMenu(this);
    }
    if (menus) menus->UpdatePauseMenusRecord();
    return true;
}

// Differs from TurnOff in that it also closes a locked menu, does not fade, and can leave out the
// action list. It does not call PlayerMenus::OnTurnOffMenu, nor does it touch the active container
// or document.
void Menu::ForceOff(bool skipTurnOffList) {
    if (!isEnabled && !isFading) return;
    awaitingAddressedLoad = 0;
    if (!skipTurnOffList && !IsFadingOut() && actionListOnTurnOff) {
        QuelGame::RunActionListAsset(actionListOnTurnOff.get());
    }
    EventManager::Call_OnMenuTurnOff(this, true);
    transitionProgress = 0.0f;
    UpdateTransition();
    isFading = false;
    isEnabled = false;
    DisableUI();
    ClearSpeechText();
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->UpdatePauseMenusRecord();
}

// Progress goes to 1 before the canvas is shown, since nothing is to fade in at the start.
void Menu::EnableOnStart() {
    if (appearType != AppearType::Manual || !enabledOnStart || isLocked) return;
    transitionProgress = 1.0f;
    EnableUI();
    TurnOn(false);
}

// Does not set the game state itself: it drops the hotspot selection when a pausing menu opens. An
// interaction menu is left out, so its hotspot stays selected.
void Menu::ChangeGameState() {
    if (!IsBlocking() || appearType == AppearType::OnInteraction) return;
    if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
        interaction->DeselectHotspot(true);
    }
}

// ---- Transitions ----

void Menu::HandleTransition() {
    if (!isFading || !isEnabled) return;
    // Progress comes from the clock and not from added steps, so uneven frames do not change the
    // length of a fade. A length of 0 counts as finished.
    const float t = fadeSpeed > 0.0f ? (Now() - fadeStartTime) / fadeSpeed : 1.0f;
    if (fadeType == FadeType::fadeOut) {
        transitionProgress = 1.0f - t;
        if (transitionProgress <= 0.0f) {
            // Held at the exact end value for a last update before the closing work, as a late
            // frame overshoots it.
            transitionProgress = 0.0f;
            UpdateTransition();
            EndTransitionOff();
            return;
        }
    } else {
        transitionProgress = t;
        if (transitionProgress >= 1.0f) {
            transitionProgress = 1.0f;
            UpdateTransition();
            EndTransitionOn();
            return;
        }
    }
    UpdateTransition();
}

// The flags are cleared before SetAnimState, so that it plays the "OffInstant" state, and
// DisableUI comes after it, because an inactive canvas is not animated.
void Menu::EndTransitionOff() {
    transitionProgress = 0.0f;
    isFading = false;
    isEnabled = false;
    SetAnimState();
    DisableUI();
    ClearSpeechText();
    if (PlayerMenus* menus = KickStarter::playerMenus()) {
        menus->CheckCrossfade(this);
        menus->UpdatePauseMenusRecord();
    }
}

void Menu::EndTransitionOn() {
    transitionProgress = 1.0f;
    isEnabled = true;
    isFading = false;
}

engine::Vector2 Menu::PlayableSize() const {
    return MenuScreen::GetPlayableScreenArea(false).size();
}

// Applies the current progress to what is shown. Canvas menus change their alpha or animator
// blend; drawn menus get a panOffset and zoomAmount, which StartDisplay adds to the rectangle.
void Menu::UpdateTransition() {
    if (IsEngineUI()) {
        if (uiTransitionType == UITransition::CanvasGroupFade && canvasGroup && fadeSpeed > 0.0f) {
            canvasGroup->alpha = 1.0f - GetFadeProgress();
        } else if (uiTransitionType == UITransition::CustomAnimationBlend) {
            SetAnimState();
        }
        return;
    }
    if (transitionType == MenuTransition::Pan || transitionType == MenuTransition::FadeAndPan) {
        // A share of the playable size: at a linear progress of 0.25 with a panDistance of 0.5,
        // the menu still stands 0.375 of the screen away. Up is negative because y runs downward.
        const float amount = GetFadeProgress() * panDistance;
        engine::Vector2 direction{0.0f, 0.0f};
        switch (panDirection) {
            case PanDirection::Up:
                direction = {0.0f, -amount};
                break;
            case PanDirection::Down:
                direction = {0.0f, amount};
                break;
            case PanDirection::Left:
                direction = {-amount, 0.0f};
                break;
            case PanDirection::Right:
                direction = {amount, 0.0f};
                break;
        }
        panOffset = direction * PlayableSize();
    } else if (transitionType == MenuTransition::Zoom) {
        zoomAmount = 1.0f - GetFadeProgress();
        const float k = 1.0f - zoomAmount;
        const float column = static_cast<float>(AnchorColumn(zoomAnchor)) / 2.0f;
        const float row = static_cast<float>(AnchorRow(zoomAnchor)) / 2.0f;
        // Shifts the shrunken menu so that its anchor stays put. At a zoom of 0.6, a 500 pixel
        // wide menu is 300 wide, and a middle anchor moves it 100 to the right, leaving 100 on
        // both sides.
        panOffset = {k * rect.width * column, k * rect.height * row};
    }
}

void Menu::SetAnimState() {
    if (!IsEngineUI() || fadeSpeed <= 0.0f || !runtimeCanvas || !canvasAnimator) return;
    const engine::GameObject* object = runtimeCanvas->gameObject();
    // An animator on an inactive object is left alone, so callers set the state while the canvas
    // is still showing.
    if (!object || !object->activeInHierarchy()) return;
    if (uiTransitionType == UITransition::CustomAnimationBlend) {
        canvasAnimator->SetFloat("OnAmount", 1.0f - GetFadeProgress());
        return;
    }
    if (uiTransitionType != UITransition::CustomAnimationStates) return;
    // The states run by the progress, so that a fade turned round mid-way plays on from
    // where it stood.
    if (IsFadingIn()) {
        canvasAnimator->Play("On", -1, transitionProgress);
    } else if (IsFadingOut()) {
        canvasAnimator->Play("Off", -1, 1.0f - transitionProgress);
    } else {
        canvasAnimator->Play(isEnabled ? "OnInstant" : "OffInstant", -1, 0.0f);
    }
}

// ---- Canvases ----

void Menu::LocateLocalCanvas() {
    if (menuSource == MenuSource::EngineUiPrefab) {
        // A prefab's canvas is made once and then kept for later calls.
        if (runtimeCanvas) return;
        engine::Host* host = engine::Host::Current();
        if (!host || !canvas || !canvas->GetComponent<engine::Canvas>()) return;
        engine::GameObject* made = host->Instantiate(*canvas);
        if (!made) return;
        made->name = canvas->name;
        if (!made->parent()) host->scenes().DontDestroyOnLoad(made);
        runtimeCanvas = made->GetComponent<engine::Canvas>();
        return;
    }
    if (menuSource != MenuSource::EngineUiInScene) return;
    // Looked up afresh each time, because a canvas in the scene goes away with its scene.
    runtimeCanvas = Serializer::GetGameObjectComponent<engine::Canvas>(canvasID);
    if (runtimeCanvas || canvasID == 0) return;
    // Canvases of menus that are off are inactive, and so unregistered: look at every object.
    for (ConstantID* constant : engine::FindAll<ConstantID>(false)) {
        if (constant->constantID != canvasID) continue;
        if (auto* found = constant->gameObject()->GetComponent<engine::Canvas>()) {
            runtimeCanvas = found;
            return;
        }
    }
}

// Gets the canvas and reads the components the menu needs from its root. The canvas is shown while
// the elements link up with it and hidden again at the end, except for a duplicate, which stays
// active.
void Menu::LoadEngineUI(bool addEventListeners) {
    if (!IsEngineUI()) return;
    LocateLocalCanvas();
    EnableUI();
    engine::Canvas* found = runtimeCanvas.get();
    if (!found) {
        if (awaitingAddressedLoad == 0) {
            QVDebug::LogWarning("The Menu '" + title + "' has its Source set to " +
                                std::string(engine::EnumName(menuSource)) +
                                ", but no Linked Canvas can be found!");
        }
        return;
    }
    engine::GameObject* root = found->gameObject();
    rectTransform =
        Serializer::GetGameObjectComponent<engine::RectTransform>(rectTransformID, root);
    // Canvases in overlay mode need no camera; the others get the main one when none was assigned.
    if (!found->worldCamera && found->renderMode != engine::RenderMode::ScreenSpaceOverlay) {
        found->worldCamera = engine::Camera::main();
    }
    if (rectTransform && rectTransform->gameObject() == root) {
        QVDebug::LogWarning("The menu '" + title +
                            "' uses its Canvas as its bounding RectTransform - this should "
                            "instead be a child object of the Canvas.");
    }
    canvasGroup = root->GetComponent<engine::CanvasGroup>();
    canvasScaler = root->GetComponent<engine::CanvasScaler>();
    canvasAnimator = root->GetComponent<engine::Animator>();
    if (uiTransitionType == UITransition::CanvasGroupFade && !canvasGroup) {
        QVDebug::LogWarning("The menu '" + title +
                            "' has no CanvasGroup component on its UI template, and so cannot "
                            "perform a fade transition.");
    }
    // Starts transparent, so that the first fade-in does not flash the menu at full strength.
    if (canvasGroup && fadeSpeed > 0.0f && !IsOn()) canvasGroup->alpha = 0.0f;
    for (auto& element : elements) {
        if (element) element->LoadEngineUI(this, found, addEventListeners);
    }
    if (!isDuplicate) DisableUI();
}

void Menu::EnableUI() {
    if (!IsEngineUI()) return;
    // The original of a duplicated prefab menu is a template; its duplicates are shown in its
    // place.
    if (menuSource == MenuSource::EngineUiPrefab && GetsDuplicated() && !isDuplicate) return;
    engine::Canvas* found = runtimeCanvas.get();
    if (!found || !found->gameObject()) return;
    if (!found->gameObject()->activeSelf()) found->gameObject()->SetActive(true);
    if (!found->enabled()) found->enabled(true);
    // A duplicate that is not fully on starts transparent and leaves it to the fade to bring it
    // up.
    if (isDuplicate && uiTransitionType == UITransition::CanvasGroupFade && fadeSpeed > 0.0f &&
        canvasGroup && !IsOn()) {
        canvasGroup->alpha = 0.0f;
    }
}

void Menu::DisableUI() {
    if (!IsEngineUI()) return;
    engine::Canvas* found = runtimeCanvas.get();
    if (!found || !found->gameObject()) return;
    PlayerMenus* menus = KickStarter::playerMenus();
    if (found->gameObject()->activeSelf()) {
        // Comes before SetActive(false), after which SetAnimState would do nothing.
        SetAnimState();
        found->gameObject()->SetActive(false);
        // If the event system's selection was in this menu, another element is looked for, with
        // this menu handed over as the one that is closing.
        if (menus && menus->DeselectEventSystemMenu(this)) menus->FindFirstSelectedElement(this);
    }
    // Such a menu is used once: its canvas is handed over for deletion and the menu itself is
    // unregistered.
    if (deleteUIWhenTurnOff) {
        if (SceneChanger* changer = KickStarter::sceneChanger()) {
            changer->ScheduleForDeletion(found->gameObject());
        }
        if (menus) menus->UnregisterCustomMenu(this, false);
    }
}

void Menu::ClearParent() {
    if (GetsDuplicated() || !runtimeCanvas) return;
    engine::GameObject* ui = engine::GameObject::Find("_UI");
    engine::Transform* t = runtimeCanvas->transform();
    // Moves the canvas to the top level when it sits directly under "_UI"; under another parent it
    // stays where it is.
    if (ui && t && t->parent() == ui->transform()) t->SetParent(nullptr);
}

// A canvas in the scene must be found and set up again, as the old one left with its scene. A
// prefab's canvas survives, but may have lost its camera.
void Menu::AfterSceneChange() {
    if (menuSource == MenuSource::EngineUiInScene) {
        LoadEngineUI(true);
        Initalise();
        EnableOnStart();
    } else if (menuSource == MenuSource::EngineUiPrefab && runtimeCanvas &&
               !runtimeCanvas->worldCamera &&
               runtimeCanvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) {
        runtimeCanvas->worldCamera = engine::Camera::main();
    }
    if (IsOn()) ChangeGameState();
}

// Brings the menu to its off state without a fade. TurnOff raises its event and runs its action
// list just when the menu was still enabled.
void Menu::Initalise() {
    transitionProgress = 0.0f;
    DisableUI();
    TurnOff(false);
    if (transitionType == MenuTransition::Zoom) zoomAmount = 0.0f;
    for (auto& element : elements) {
        if (element) element->Initialise(this);
    }
    SetAnimState();
    UpdateTransition();
}

void Menu::UpdateInteractability() {
    if (!IsEngineUI()) return;
    const bool clickable = IsClickable();
    for (auto& element : elements) {
        if (element) element->SetUIInteractableState(clickable);
    }
}

void Menu::PreScreenshotBackup() {
    if (!IsEngineUI() || !hideDuringSaveScreenshots || !runtimeCanvas) return;
    engine::GameObject* object = runtimeCanvas->gameObject();
    // Remembers whether this call hid the canvas, so PostScreenshotBackup does not show a menu
    // that was off all along.
    isDisabledForScreenshot = object && object->activeSelf();
    if (isDisabledForScreenshot) object->SetActive(false);
}

void Menu::PostScreenshotBackup() {
    if (!isDisabledForScreenshot || !runtimeCanvas) return;
    if (engine::GameObject* object = runtimeCanvas->gameObject()) object->SetActive(true);
    isDisabledForScreenshot = false;
}

void Menu::InitUIElements() {
    if (!IsEngineUI()) return;
    for (auto& element : elements) {
        // Hides slots left active in the canvas for elements that are invisible or have nothing to
        // show.
        if (element && (element->GetNumSlots() == 0 || !element->IsVisible())) {
            element->HideAllUISlots();
        }
    }
}

// ---- Layout ----

void Menu::Recalculate() {
    if (IsEngineUI()) {
        AutoResize();
        return;
    }
    ResetVisibleElements();
    PositionElements();
    switch (sizeType) {
        case QV_SizeType::Automatic:
            AutoResize();
            break;
        case QV_SizeType::Manual:
            // Manual sizes are percentages of the playable area, so 40 x 50 passes 0.4 and 0.5.
            SetManualSize(manualSize / 100.0f);
            break;
        case QV_SizeType::AbsolutePixels:
            rect.width = manualSize.x;
            rect.height = manualSize.y;
            break;
    }
    switch (positionType) {
        case QV_PositionType::Centred:
            Centre();
            manualPosition = GetCentre();
            break;
        case QV_PositionType::Aligned:
            Align(alignment);
            manualPosition = GetCentre();
            break;
        case QV_PositionType::Manual:
            SetCentre(manualPosition / 100.0f, true);
            break;
        default:
            break;
    }
}

void Menu::ResetVisibleElements() {
    visibleElements.clear();
    for (auto& element : elements) {
        if (!element) continue;
        element->RecalculateSize(menuSource);
        // These pointers belong to elements, so the list must be rebuilt once elements are added,
        // removed or replaced.
        if (element->IsVisible()) visibleElements.push_back(element.get());
    }
}

void Menu::AutoResize() {
    if (IsEngineUI()) return;
    biggestElementSize = {0.0f, 0.0f};
    for (const MenuElement* element : visibleElements) {
        const engine::Vector2 corner = element->GetSizeFromCorner();
        biggestElementSize.x = std::max(biggestElementSize.x, corner.x);
        biggestElementSize.y = std::max(biggestElementSize.y, corner.y);
    }
    const engine::Vector2 area = PlayableSize();
    // The same step that PositionElements leaves before the first element, added here past the
    // furthest corner. A spacing of 2 on a 1000 pixel wide area is 20, so content reaching to 300
    // gives a width of 320.
    const float margin = spacing / 100.0f * area.x;
    rect.width = biggestElementSize.x + margin;
    rect.height = biggestElementSize.y + margin;
    if (area.x > 0.0f && area.y > 0.0f) {
        // Keeps the automatic size as percentages too, unless the area is empty and would divide
        // by zero.
        manualSize = {rect.width / area.x * 100.0f, rect.height / area.y * 100.0f};
    }
}

void Menu::PositionElements() {
    // Taken from the width for both directions, so that gaps across and down are equal.
    const float step = spacing / 100.0f * PlayableSize().x;
    float along = step;
    for (auto& element : elements) {
        if (!element) {
            QVDebug::LogWarning("Null element found");
            continue;
        }
        if (!element->IsVisible()) continue;
        if (element->positionType == QV_PositionType2::RelativeToMenuSize) {
            // An automatic menu takes its size from its elements, so an element cannot take its
            // place from the menu's size in turn.
            if (sizeType == QV_SizeType::Automatic) {
                QVDebug::LogError("Menu " + title +
                                  " cannot display because its size is Automatic, while its "
                                  "Element " +
                                  element->title + "'s Position is set to Relative");
            } else {
                element->SetRelativePosition(rect.size() / 100.0f);
            }
            continue;
        }
        if (element->positionType != QV_PositionType2::Aligned) continue;
        const engine::Vector2 size = element->GetSize();
        if (orientation == MenuOrientation::Vertical) {
            element->SetPosition({step, along});
            // With a step of 20, elements 50 and 30 high are placed at 20 and 90, and the next one
            // would go to 140.
            along += size.y + step;
        } else {
            element->SetPosition({along, step});
            along += size.x + step;
        }
    }
}

void Menu::SetManualSize(const engine::Vector2& fraction) {
    const engine::Vector2 area = PlayableSize();
    rect.width = fraction.x * area.x;
    rect.height = fraction.y * area.y;
}

void Menu::Align(engine::TextAnchor anchor) {
    const engine::Vector2 area = PlayableSize();
    const engine::Vector2 offset = MenuScreen::GetMainGameViewOffset();
    const float column = static_cast<float>(AnchorColumn(anchor)) / 2.0f;
    const float row = static_cast<float>(AnchorRow(anchor)) / 2.0f;
    // Shares out the free space: in an area 1000 wide, a menu of 200 goes to 0, 400 or 800 for the
    // left, middle and right columns.
    rect.x = offset.x + (area.x - rect.width) * column;
    rect.y = offset.y + (area.y - rect.height) * row;
}

void Menu::Centre() {
    SetCentre({0.5f, 0.5f}, false);
}

engine::Vector2 Menu::GetCentre() const {
    return rect.center();
}

void Menu::FitMenuInsideScreen() {
    // Compares the enum by number, so the order of QV_PositionType matters: types listed after
    // OnHotspot are not held on screen.
    if (!fitWithinScreen ||
        static_cast<int>(positionType) > static_cast<int>(QV_PositionType::OnHotspot))
        return;
    const engine::Vector2 area = PlayableSize();
    const engine::Vector2 offset = MenuScreen::GetMainGameViewOffset();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A menu wider than the area is held at its left edge.
    rect.x = std::clamp(rect.x, offset.x, std::max(offset.x, offset.x + area.x - rect.width));
    rect.y = std::clamp(rect.y, offset.y, std::max(offset.y, offset.y + area.y - rect.height));
}

// The unit depends on the source: drawn menus take a fraction of the screen, while canvas menus
// take screen pixels or, for a canvas in world space, world units. positionOffset is added in that
// same unit.
void Menu::SetCentre(const engine::Vector2& position, bool applyAspectCorrection) {
    const engine::Vector2 centre = position + positionOffset;
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool correct =
        applyAspectCorrection &&
        (!settings || settings->aspectRatioEnforcement != AspectRatioEnforcement::NoneEnforced ||
         settings->forceAspectRatio);
    if (!IsEngineUI()) {
        const engine::Vector2 size = rect.size();
        engine::Vector2 corner;
        if (correct) {
            corner = centre * PlayableSize() + MenuScreen::GetMainGameViewOffset() - size / 2.0f;
        } else {
            const engine::Rect safe = QVScreen::safeArea();
            // The safe area is measured from the bottom and rect from the top. On a screen 1080
            // high, an area 1000 high starting at 30 leaves 50 above it.
            corner = centre * safe.size() - size / 2.0f +
                     engine::Vector2(safe.x,
                                     static_cast<float>(QVScreen::height()) - safe.height - safe.y);
        }
        rect.x = corner.x;
        rect.y = corner.y;
        FitMenuInsideScreen();
        return;
    }
    SetCentreOnCanvas(centre, correct);
}

void Menu::SetCentreOnCanvas(engine::Vector2 centre, bool applyAspectCorrection) {
    engine::Canvas* found = runtimeCanvas.get();
    engine::RectTransform* bounds = rectTransform.get();
    if (!found || !bounds) return;
    // Smoothing is off during a fade and while TurnOn places the menu.
    const bool smooth = canDoSmoothing && positionSmoothing && !isFading;
    // The share of the remaining way covered this frame: 0.2 at 60 frames a second. A frame of 0.1
    // seconds would give 1.2 and overshoot, hence the limit.
    const float blend = std::min(12.0f * engine::Time::deltaTime(), 1.0f);
    if (found->renderMode == engine::RenderMode::WorldSpace) {
        const engine::Vector3 current = bounds->position();
        // The canvas stands in the world, so the depth of its rectangle is kept.
        engine::Vector3 target{centre.x, centre.y, current.z};
        if (smooth) target = current + (target - current) * blend;
        bounds->position(target);
        UpdateDefaultRectTransformLocalPosition();
        return;
    }
    if (applyAspectCorrection) centre = MenuScreen::CorrectScreenPositionForEngineUI(centre);
    const float factor = ScalerFactor(canvasScaler.get());
    if (fitWithinScreen) {
        const engine::Rect safe = QVScreen::safeArea();
        const engine::Vector2 size = bounds->size();
        const engine::Vector3 scale =
            bounds->transform() ? bounds->transform()->localScale() : engine::Vector3(1.0f);
        // The rectangle's size in screen pixels: 400 units at a factor of 1.5 and a scale of 1
        // cover 600. A pivot of 0.25 then splits them into 150 before the centre and 450 after it.
        const engine::Vector2 extent = size * factor * engine::Vector2(scale.x, scale.y);
        const engine::Vector2 below = extent * bounds->pivot;
        const engine::Vector2 above = extent - below;
        // If the menu is larger than the safe area, the lower bound wins, as the max keeps the
        // range valid for std::clamp.
        centre.x = std::clamp(centre.x, safe.x + below.x,
                              std::max(safe.x + below.x, safe.xMax() - above.x));
        centre.y = std::clamp(centre.y, safe.y + below.y,
                              std::max(safe.y + below.y, safe.yMax() - above.y));
    }
    const engine::Vector2 screen{static_cast<float>(QVScreen::width()),
                                 static_cast<float>(QVScreen::height())};
    // Local positions count from the middle of the screen in canvas units: x = 1440 on a 1920 wide
    // screen at a factor of 1.5 becomes 320.
    const engine::Vector2 local2 = (centre - screen / 2.0f) / factor;
    const engine::Vector3 current = bounds->localPosition();
    engine::Vector3 target{local2.x, local2.y, current.z};
    if (smooth) target = current + (target - current) * blend;
    bounds->localPosition(target);
    UpdateDefaultRectTransformLocalPosition();
}

void Menu::UpdateDefaultRectTransformLocalPosition() {
    if (!rectTransform) return;
    const engine::Vector3 local = rectTransform->localPosition();
    defaultRectTransformLocalPosition = {local.x, local.y};
}

// Places a world-space canvas directly, without smoothing or fitting to the screen; canvases in
// other modes are left as they are. A drawn menu uses x and y as screen fractions.
void Menu::SetCentre3D(const engine::Vector3& position) {
    if (!IsEngineUI()) {
        SetCentre({position.x, position.y}, false);
        return;
    }
    if (!runtimeCanvas || !rectTransform ||
        runtimeCanvas->renderMode != engine::RenderMode::WorldSpace) {
        return;
    }
    rectTransform->position(position + engine::Vector3(positionOffset.x, positionOffset.y, 0.0f));
    UpdateDefaultRectTransformLocalPosition();
}

// Without a running host or a main camera there is no aspect to limit to, so the plain rectangle
// is returned.
engine::Rect Menu::GetRect() const {
    if (engine::Host::Current() && KickStarter::mainCamera()) {
        return MenuScreen::LimitMenuToAspect(rect);
    }
    return rect;
}

engine::Rect Menu::GetRectAbsolute(const engine::Rect& relative) const {
    const engine::Rect r = GetRect();
    return {relative.x + r.x, relative.y + r.y, relative.width, relative.height};
}

engine::Rect Menu::GetElementRect(const MenuElement* element) const {
    if (!element) return {};
    return GetRectAbsolute(element->relativeRect);
}

// Takes a point in GUI coordinates, with y downward.
bool Menu::IsPointInside(const engine::Vector2& point) const {
    if (!IsEngineUI()) {
        const engine::Rect r = GetRect();
        // The right and bottom edges are outside, so two menus that touch do not both claim a
        // point on their shared border.
        return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y &&
               point.y < r.y + r.height;
    }
    engine::Canvas* found = runtimeCanvas.get();
    if (!found || !rectTransform) return false;
    if (ignoreMouseClicks && canvasGroup && !canvasGroup->interactable) return false;
    // Rectangles answer for inactive canvases too; a canvas that is off keeps the layout it
    // last had, so lay it out for this screen first.
    found->rootCanvas()->UpdateLayout();
    // Canvas tests count y upward: on a screen 1080 high, 300 becomes 780.
    const engine::Vector2 screenPoint{point.x, static_cast<float>(QVScreen::height()) - point.y};
    return rectTransform->ContainsScreenPoint(screenPoint, found->eventCamera());
}

bool Menu::IsPointerOverSlot(const MenuElement* element, int slot,
                             const engine::Vector2& point) const {
    if (!element) return false;
    if (!IsEngineUI()) {
        return GetRectAbsolute(element->GetSlotRectRelative(slot)).Contains(point);
    }
    engine::Canvas* found = runtimeCanvas.get();
    if (!found) return false;
    // GetRectTransform is not const; the rectangle it gives is just read here.
    auto* self = const_cast<MenuElement*>(element);
    const engine::RectTransform* slotRect = self->GetRectTransform(slot);
    if (!slotRect) return false;
    found->rootCanvas()->UpdateLayout();
    const engine::Vector2 screenPoint{point.x, static_cast<float>(QVScreen::height()) - point.y};
    return slotRect->ContainsScreenPoint(screenPoint, found->eventCamera());
}

engine::Vector2 Menu::GetSlotCentre(const MenuElement* element, int slot) const {
    // An element of another menu, or none, gives the zero point.
    const bool ours = std::any_of(elements.begin(), elements.end(),
                                  [element](const auto& e) { return e.get() == element; });
    if (!element || !ours) return {0.0f, 0.0f};
    if (IsEngineUI()) {
        auto* self = const_cast<MenuElement*>(element);
        const engine::RectTransform* slotRect = self->GetRectTransform(slot);
        if (!slotRect) return {0.0f, 0.0f};
        const engine::Vector3 world = slotRect->position();
        if (runtimeCanvas && runtimeCanvas->renderMode == engine::RenderMode::WorldSpace) {
            const engine::Camera* camera = engine::Camera::main();
            const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
            return {screen.x, screen.y};
        }
        return {world.x, static_cast<float>(QVScreen::height()) - world.y};
    }
    const engine::Rect r = element->GetSlotRectRelative(slot);
    const engine::Rect menuRect = GetRect();
    // Slot rectangles are relative to the menu, so the menu's own position is added.
    return r.center() + menuRect.position();
}

void Menu::SetDragOffset(const engine::Vector2& offset, const engine::Rect& dragRect) {
    dragOffset = offset;
    const engine::Rect r = GetRect();
    // The menu stays within the area it may be dragged in.
    if (dragRect.width > 0.0f && dragRect.height > 0.0f) {
        // Limits the final position and turns it back into an offset. A menu 200 wide at 100,
        // dragged by 300 inside an area from 0 to 500, may go no further than 300, so the offset
        // becomes 200.
        dragOffset.x = std::clamp(r.x + dragOffset.x, dragRect.x,
                                  std::max(dragRect.x, dragRect.xMax() - r.width)) -
                       r.x;
        dragOffset.y = std::clamp(r.y + dragOffset.y, dragRect.y,
                                  std::max(dragRect.y, dragRect.yMax() - r.height)) -
                       r.y;
    }
}

engine::Vector2 Menu::GetDragStart() const {
    return GetRect().position() + dragOffset;
}

// Opens a GUI group that EndDisplay must close; what is drawn in between is placed relative to the
// menu. Pan, drag and zoom are applied to a local copy, so the stored rectangle keeps its resting
// place.
void Menu::StartDisplay() {
    engine::Rect r = GetRect();
    r.x += panOffset.x + dragOffset.x;
    r.y += panOffset.y + dragOffset.y;
    if (transitionType == MenuTransition::Zoom) {
        r.width *= zoomAmount;
        r.height *= zoomAmount;
    }
    if (backgroundTexture) engine::GUI::DrawTexture(r, backgroundTexture.get());
    engine::GUI::BeginGroup(r);
}

void Menu::EndDisplay() {
    engine::GUI::EndGroup();
}

void Menu::DrawOutline(MenuElement* selectedElement) {
    for (auto& element : elements) {
        if (element) element->DrawOutline(element.get() == selectedElement, this);
    }
}

// ---- Elements and content ----

MenuElement* Menu::GetElementWithName(const std::string& elementName) const {
    for (const auto& element : elements) {
        if (element && element->title == elementName) return element.get();
    }
    return nullptr;
}

MenuElement* Menu::GetElementWithID(int elementID) const {
    for (const auto& element : elements) {
        if (element && element->ID == elementID) return element.get();
    }
    return nullptr;
}

MenuElement* Menu::GetElementWithGameObject(const engine::GameObject* gameObject) const {
    for (const auto& element : elements) {
        if (element && element->ReferencesObjectOrID(gameObject, 0)) return element.get();
    }
    return nullptr;
}

// Reads the list from the last Recalculate, so an element shown since then is not found.
MenuElement* Menu::GetFirstVisibleElement() const {
    for (MenuElement* element : visibleElements) {
        if (element) return element;
    }
    return nullptr;
}

void Menu::SetSpeech(Speech* line) {
    speech = line;
    for (auto& element : elements) {
        if (element) element->SetSpeech(line);
    }
}

void Menu::ClearSpeechText() {
    for (auto& element : elements) {
        if (element) element->ClearSpeech();
    }
}

void Menu::SetHotspot(QV::Hotspot* hotspot, const std::shared_ptr<InvInstance>& item) {
    forHotspot = hotspot;
    forInvInstance = item;
}

// A menu is matched to a hotspot or an item, not both, so the other one is cleared. Matching may
// change which elements are visible, which is why the layout is redone.
void Menu::MatchInteractions(QV::Hotspot* hotspot, bool includeInventory) {
    forHotspot = hotspot;
    forInvInstance.reset();
    for (auto& element : elements) {
        if (element) element->MatchInteractions(hotspot, includeInventory);
    }
    Recalculate();
}

void Menu::MatchInteractions(const std::shared_ptr<InvInstance>& item, bool includeInventory) {
    forHotspot = nullptr;
    forInvInstance = item;
    for (auto& element : elements) {
        if (element) element->MatchInteractions(item, includeInventory);
    }
    Recalculate();
}

void Menu::MatchUseInteraction(Button* button) {
    for (auto& element : elements) {
        if (element) element->MatchUseInteraction(button);
    }
}

void Menu::MatchLookInteraction() {
    for (auto& element : elements) {
        if (element) element->MatchLookInteraction();
    }
}

void Menu::HideInteractions() {
    for (auto& element : elements) {
        if (element) element->HideInteractions();
    }
}

// A new layout is worth doing just for a menu that is open and holds an element with dialogue
// options.
void Menu::RefreshDialogueOptions() {
    if (!IsEnabled() || isLocked) return;
    const bool holdsList = std::any_of(elements.begin(), elements.end(), [](const auto& e) {
        return e && e->ShowsDialogueOptions();
    });
    if (holdsList) Recalculate();
}

bool Menu::IsElementSelectedByEventSystem(int element, int slot) const {
    // Indices outside the list and null entries answer false instead of being read.
    if (element < 0 || element >= NumElements() || !elements[static_cast<size_t>(element)])
        return false;
    return elements[static_cast<size_t>(element)]->IsSelectedByEventSystem(slot);
}

bool Menu::IsElementSelectableInteractable(int element, int slot) const {
    if (element < 0 || element >= NumElements() || !elements[static_cast<size_t>(element)])
        return false;
    return elements[static_cast<size_t>(element)]->IsSelectableInteractable(slot);
}

// ---- Keyboard and controller selection ----

void Menu::Select(const std::string& elementName, int slot) {
    MenuElement* element = GetElementWithName(elementName);
    if (!element) {
        QVDebug::LogWarning("Cannot find element '" + elementName + "' inside Menu '" + title +
                            "'");
        return;
    }
    Select(element, slot);
}

// An invisible element is refused with a warning, and the former selection stays. For canvas menus
// the event system is told as well, since it holds the selection there.
void Menu::Select(MenuElement* element, int slot) {
    if (!element) return;
    if (!element->IsVisible()) {
        QVDebug::LogWarning("Cannot select element '" + element->title + "' inside Menu '" + title +
                            "' because it is not visible!");
        return;
    }
    selected_element = element;
    selected_slot = slot;
    if (IsEngineUI()) {
        if (PlayerMenus* menus = KickStarter::playerMenus()) {
            menus->SelectUIElement(element->GetObjectToSelect(slot));
        }
    }
}

// Makes sure a drawn menu has a sensible selection: a visible one is kept, one that has vanished
// moves to the nearest visible slot, and with none the first clickable element is taken.
void Menu::AutoSelect() {
    if (IsEngineUI() || visibleElements.empty()) return;
    if (selected_element) {
        const bool stillVisible = std::find(visibleElements.begin(), visibleElements.end(),
                                            selected_element) != visibleElements.end();
        if (stillVisible) return;
        GetNearestSlot(GetSlotCentre(selected_element, selected_slot));
        return;
    }
    for (MenuElement* element : visibleElements) {
        if (element->isClickable) {
            selected_element = element;
            selected_slot = 0;
            return;
        }
    }
}

void Menu::GetNearestSlot(const engine::Vector2& position) {
    // A negative value means nothing has been measured yet. Squared distances are enough for
    // comparing.
    float best = -1.0f;
    MenuElement* bestElement = nullptr;
    int bestSlot = 0;
    for (MenuElement* element : visibleElements) {
        for (int i = 0; i < element->GetNumSlots(); ++i) {
            const engine::Vector2 d = GetSlotCentre(element, i) - position;
            const float distance = d.x * d.x + d.y * d.y;
            if (best < 0.0f || distance < best) {
                best = distance;
                bestElement = element;
                bestSlot = i;
            }
        }
    }
    // With no visible slot the selection ends up empty, at slot 0.
    selected_element = bestElement;
    selected_slot = bestSlot;
}

// Moves the selection to the best slot in a direction, and returns true when it changed or a first
// one was made.
bool Menu::GetNextSlot(const engine::Vector2& direction, bool scrollingLocked) {
    if (scrollingLocked) return false;
    // The selected element may use the input itself; then the selection stays on it.
    if (selected_element && selected_element->KeyboardControl(direction)) return false;
    if (!selected_element) {
        AutoSelect();
        return selected_element != nullptr;
    }
    const engine::Vector2 from = GetSlotCentre(selected_element, selected_slot);
    // The direction turned by a right angle, to measure how far a slot lies to the side.
    const engine::Vector2 across{-direction.y, direction.x};
    float bestScore = 0.0f;
    MenuElement* bestElement = nullptr;
    int bestSlot = 0;
    for (MenuElement* element : visibleElements) {
        for (int i = 0; i < element->GetNumSlots(); ++i) {
            const engine::Vector2 d = GetSlotCentre(element, i) - from;
            const float lengthSquared = d.x * d.x + d.y * d.y;
            const float a = direction.x * d.x + direction.y * d.y;
            // Halving the sideways part widens the accepted cone. Moving right, a slot at (10, 15)
            // passes with 10 against 7.5, while one at (10, 25) fails with 10 against 12.5.
            const float c = (across.x * d.x + across.y * d.y) * 0.5f;
            // Drops slots that are behind, too far to the side or in the same place; the last case
            // also leaves out the current slot and avoids a division by zero.
            if (a <= 0.0f || std::abs(a) <= std::abs(c) || lengthSquared < 1e-6f) continue;
            // Prefers slots that are near and straight ahead: (10, 0) scores 0.1, while (20, 0)
            // and (10, 10) both score 0.05.
            const float score = a / lengthSquared;
            if (!bestElement || score > bestScore) {
                bestScore = score;
                bestElement = element;
                bestSlot = i;
            }
        }
    }
    if (!bestElement || (bestElement == selected_element && bestSlot == selected_slot)) {
        return false;
    }
    selected_element = bestElement;
    selected_slot = bestSlot;
    if (SceneSettings* scene = KickStarter::sceneSettings()) {
        scene->PlayDefaultSound(bestElement->GetHoverSound(bestSlot), false);
    }
    return true;
}

// Returns whether there was input, not whether the selection moved. Values below 0.05 on both axes
// count as a stick at rest.
bool Menu::GetNextSlot(float horizontal, float vertical, bool scrollingLocked) {
    if (std::abs(horizontal) < 0.05f && std::abs(vertical) < 0.05f) return false;
    // Locked scrolling still counts as input, although nothing moves.
    if (scrollingLocked) return true;
    // Up on the stick is up the screen: against the GUI's downward y.
    GetNextSlot(engine::Vector2(horizontal, -vertical), false);
    return true;
}

// The element named in firstSelectedElement comes first. If that name is not found, a warning is
// logged and the search falls through to the first visible element, when that option is on.
engine::GameObject* Menu::GetObjectToSelect() const {
    if (!firstSelectedElement.empty()) {
        if (MenuElement* element = GetElementWithName(firstSelectedElement)) {
            return element->GetObjectToSelect(0);
        }
        QVDebug::LogWarning("Could not find element " + firstSelectedElement + " in Menu " + title);
    }
    if (autoSelectFirstVisibleElement) {
        for (const auto& element : elements) {
            if (element && element->IsVisible()) return element->GetObjectToSelect(0);
        }
    }
    return nullptr;
}

}  // namespace QV
