#include "qv/control/PlayerCursor.h"

namespace QV {

void PlayerCursor::UpdateCursor() {}

void PlayerCursor::DrawCursor() {}

void PlayerCursor::ResetSelectedCursor() {}

}  // namespace QV
