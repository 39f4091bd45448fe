#pragma once

namespace engine {

// Registers the canvas components for authored data (idempotent).
void RegisterUITypes();

}  // namespace engine
