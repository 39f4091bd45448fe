#pragma once

namespace engine {

// Registers the 3D colliders, rigid body and character controller under their names
// (idempotent).
void RegisterPhysics3DTypes();

}  // namespace engine
