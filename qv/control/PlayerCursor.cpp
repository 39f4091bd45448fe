#include "qv/control/PlayerCursor.h"

namespace QV {

void PlayerCursor::UpdateCursor() {}

void PlayerCursor::DrawCursor() {}

}  // namespace QV
