#pragma once

namespace engine {

// Registers the engine's own component and asset types that authored data may name
// (idempotent; every host calls it).
void RegisterEngineTypes();

}  // namespace engine
