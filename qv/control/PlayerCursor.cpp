#include "qv/control/PlayerCursor.h"

namespace QV {

void PlayerCursor::UpdateCursor() {}

void PlayerCursor::DrawCursor() {}

void PlayerCursor::ResetSelectedCursor() {}

int PlayerCursor::GetSelectedCursorID() const { return -1; }

}  // namespace QV
