#pragma once

namespace engine {

// Registers the 2D collider components under their names, so that scene files can name them
// (idempotent).
void RegisterPhysics2DTypes();

}  // namespace engine
