#pragma once

namespace engine {

// Registers the renderers, mesh and sprite classes under their names (idempotent).
void RegisterRenderTypes();

}  // namespace engine
