#include "qv/control/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "qv/inventory/Container.h"

namespace QV {

void PlayerInput::OnInitGameEngine() {}

// Until input reading lands, the pointer and the primary buttons are read plainly, so that
// menus can be pointed at and clicked; a click read here lasts one frame, and a state set
// from elsewhere is left alone.
void PlayerInput::UpdateInput() {
    mousePosition = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        mouseState = MouseState::SingleClick;
        readClick_ = true;
    } else if (engine::Input::GetMouseButtonDown(1)) {
        mouseState = MouseState::RightClick;
        readClick_ = true;
    } else if (readClick_) {
        mouseState = MouseState::Normal;
        readClick_ = false;
    }
}

engine::Vector2 PlayerInput::GetInvertedMouse() const {
    return {mousePosition.x, static_cast<float>(engine::Screen::height()) - mousePosition.y};
}

void PlayerInput::DetectConversationInputs() {}

void PlayerInput::UpdateDirectInput(bool /*isInGameplay*/) {}

void PlayerInput::DetectConversationNumerics() {}

void PlayerInput::DrawDragLine() {}

void PlayerInput::_FixedUpdate() {}

void PlayerInput::LetGo() {}

bool PlayerInput::IsInConversation(bool /*alsoPendingOption*/) const { return false; }

MouseState PlayerInput::GetMouseState(bool /*forScene*/) const {
    return mouseState;
}

bool PlayerInput::InputGetButtonDown(const std::string& buttonName, bool /*showError*/) const {
    return engine::Input::GetButtonDown(buttonName).value;
}

bool PlayerInput::InputGetButtonUp(const std::string& buttonName) const {
    return engine::Input::GetButtonUp(buttonName).value;
}

void PlayerInput::SimulateInput(SimulateInputType /*simulateInputType*/,
                                const std::string& /*axisName*/, float /*axisValue*/) {}

void PlayerInput::EndConversation() {}

void PlayerInput::EnforcePreInventoryDragState() {}

}  // namespace QV
