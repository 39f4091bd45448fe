/*
 * Feeds the engine's UI events from the framework's own input. UpdateModule decides once per
 * update whether the pointer may act, and Process then sends keyboard navigation first and pointer
 * events after it. When the pointer is processed, GetMousePointerEventData builds the three
 * buttons' data from the framework's cursor, unless the input method is mouse and keyboard, where
 * the base class does it.
 */
#include "qv/menus/OptionalMouseInputModule.h"

#include "engine/ui/EventSystem.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/MenuManager.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

using Press = engine::PointerEventData::FramePressState;
using engine::PointerEventData;

// Missing settings count as no touch screen.
bool IsTouchScreen(const SettingsManager* settings) {
    return settings && settings->inputMethod == InputMethod::TouchScreen;
}

}  // namespace

void OptionalMouseInputModule::UpdateModule() {
    engine::StandaloneInputModule::UpdateModule();
    const SettingsManager* settings = KickStarter::settingsManager();
    // The pointer gives way only when settings exist, the method is not touch and keys drive the
    // menus; otherwise it is allowed. This overwrites any value set through AllowMouseInput at the
    // next update.
    allowMouseInput = settings && !IsTouchScreen(settings) ? !CanDirectlyControlMenus() : true;
}

bool OptionalMouseInputModule::CanDirectlyControlMenus() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (IsTouchScreen(settings)) return false;
    const StateHandler* handler = KickStarter::stateHandler();
    const MenuManager* menuManager = KickStarter::menuManager();
    if (!handler) return false;
    const GameState state = handler->gameState();
    if (menuManager) {
        // Pauses and dialogue options have their own switches in the menu manager. A state whose
        // switch is off falls through to the gameplay test below.
        if (state == GameState::Paused && menuManager->keyboardControlWhenPaused) return true;
        if (state == GameState::DialogOptions && menuManager->keyboardControlWhenDialogOptions)
            return true;
    }
    const PlayerInput* input = KickStarter::playerInput();
    return handler->IsInGameplay() && input && input->canKeyboardControlMenusDuringGameplay;
}

void OptionalMouseInputModule::Process() {
    const bool usedEvent = SendUpdateEventToSelectedObject();
    const engine::EventSystem* es = eventSystem();
    if (es && es->sendNavigationEvents && !usedEvent) {
        // A move that was handled takes the place of a submit in the same pass.
        if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
    }
    if (!allowMouseInput) return;
    // Touches come first, and the mouse is read only if no touch was processed.
    if (!ProcessTouchEvents() && input()->mousePresent()) ProcessMouseEvent(0);
}

OptionalMouseInputModule::MouseState& OptionalMouseInputModule::GetMousePointerEventData(int id) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->inputMethod == InputMethod::MouseAndKeyboard) {
        return engine::StandaloneInputModule::GetMousePointerEventData(id);
    }
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    const PlayerInput* playerInput = KickStarter::playerInput();
    // Without a PlayerInput the pointer stays where it last was, so its delta is zero.
    const engine::Vector2 position = playerInput ? playerInput->mousePosition : left->position;
    // New pointer data has no earlier position, so it starts at the current one and its first
    // delta is zero instead of a jump.
    if (created) left->position = position;
    // Taken before the position is overwritten: from (100, 50) to (110, 45) it is (10, -5).
    left->delta = position - left->position;
    left->position = position;
    left->scrollDelta = input()->mouseScrollDelta();
    left->button = PointerEventData::InputButton::Left;

    m_RaycastResultCache.clear();
    engine::EventSystem* es = eventSystem();
    if (es) es->RaycastAll(*left, m_RaycastResultCache);
    const engine::RaycastResult hit = FindFirstRaycast(m_RaycastResultCache);
    left->pointerCurrentRaycast = hit;
    m_RaycastResultCache.clear();
    const MenuManager* menuManager = KickStarter::menuManager();
    // The selection follows the pointer only while keys do not drive the menus, as it would
    // otherwise pull the selection away from them.
    if (hit.isValid() && menuManager && menuManager->autoSelectValidRaycasts &&
        !CanDirectlyControlMenus()) {
        const PlayerMenus* menus = KickStarter::playerMenus();
        if (engine::EventSystem* target = menus ? menus->EventSystem() : es) {
            target->SetSelectedGameObject(hit.gameObject.get());
        }
    }

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    // The right and middle buttons share the left one's position and raycast, so the scene is cast
    // against once.
    CopyFromTo(*left, *right);
    right->button = PointerEventData::InputButton::Right;
    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = PointerEventData::InputButton::Middle;

    m_MouseState.SetButtonState(PointerEventData::InputButton::Left, LeftButtonState(), left);
    m_MouseState.SetButtonState(PointerEventData::InputButton::Right, ButtonStateOf("InteractionB"),
                                right);
    m_MouseState.SetButtonState(PointerEventData::InputButton::Middle, StateForMouseButton(2),
                                middle);
    return m_MouseState;
}

Press OptionalMouseInputModule::LeftButtonState() const {
    if (!IsTouchScreen(KickStarter::settingsManager())) return ButtonStateOf("InteractionA");
    // No finger, or more than one, is not taken as a press.
    if (input()->touchCount() != 1) return Press::NotChanged;
    switch (input()->GetTouch(0).phase) {
        case engine::UITouchPhase::Began:
            return Press::Pressed;
        case engine::UITouchPhase::Ended:
            // A lifted finger reports press and release together, while a cancelled one below
            // reports just the release.
            return Press::PressedAndReleased;
        case engine::UITouchPhase::Canceled:
            return Press::Released;
        case engine::UITouchPhase::Moved:
        case engine::UITouchPhase::Stationary:
            break;
    }
    return Press::NotChanged;
}

Press OptionalMouseInputModule::ButtonStateOf(const char* buttonName) const {
    const PlayerInput* playerInput = KickStarter::playerInput();
    if (!playerInput) return Press::NotChanged;
    // The press is asked first, so a button that goes down and up in one frame reads as pressed.
    if (playerInput->InputGetButtonDown(buttonName)) return Press::Pressed;
    if (playerInput->InputGetButtonUp(buttonName)) return Press::Released;
    return Press::NotChanged;
}

}  // namespace QV
