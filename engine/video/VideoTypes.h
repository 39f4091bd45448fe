#pragma once

namespace engine {

// The video classes: the player and the clip.
void RegisterVideoTypes();

}  // namespace engine
