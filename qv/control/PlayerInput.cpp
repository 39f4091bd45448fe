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

MouseState PlayerInput::GetMouseState(bool /*forScene*/) const { return MouseState::Normal; }

void PlayerInput::ResetMouseClick() {}

void PlayerInput::EnforcePreInventoryDragState() {}

}  // namespace QV
