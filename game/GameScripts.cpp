#include "game/GameScripts.h"

namespace Game {

void RegisterGameTypes() {}

}  // namespace Game
