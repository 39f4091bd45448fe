#include "qv/control/PlayerInput.h"

namespace QV {

void PlayerInput::OnInitGameEngine() {}

void PlayerInput::UpdateInput() {}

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

bool PlayerInput::InputGetButtonDown(const std::string& /*buttonName*/, bool /*showError*/) const {
    return false;
}

void PlayerInput::EndConversation() {}

void PlayerInput::EnforcePreInventoryDragState() {}

MainData PlayerInput::SaveMainData(MainData mainData) {
    mainData.timeScale = timeScale;
    return mainData;
}

void PlayerInput::LoadMainData(const MainData& mainData) {
    timeScale = mainData.timeScale;
    if (mainData.toggleCursorState > 0) toggleCursorOn = mainData.toggleCursorState == 1;
}

}  // namespace QV
