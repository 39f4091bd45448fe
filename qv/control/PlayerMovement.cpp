#include "qv/control/PlayerMovement.h"

namespace QV {

void PlayerMovement::UpdatePlayerMovement() {}

}  // namespace QV
