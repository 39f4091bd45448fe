#pragma once

namespace Game {

// Registers the game's own component types with the engine's type registry.
void RegisterGameTypes();

}  // namespace Game
