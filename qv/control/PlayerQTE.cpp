#include "qv/control/PlayerQTE.h"

namespace QV {

void PlayerQTE::UpdateQTE() {}

}  // namespace QV
