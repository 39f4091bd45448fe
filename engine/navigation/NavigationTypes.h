#pragma once

namespace engine {

// Registers the navigation-mesh surface and agent under their names (idempotent).
void RegisterNavigationTypes();

}  // namespace engine
