#pragma once
// The scene's pathfinding service: it owns the navigation engine that the scene settings
// name, made afresh at every scene initialisation.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace QV {

class NavigationEngine;
class NavigationMesh;

class NavigationManager : public engine::Behaviour {
public:
    NavigationManager();
    ~NavigationManager() override;

    // None until the scene is initialised, or when the method names no registered class.
    std::unique_ptr<NavigationEngine> navigationEngine;

    // The scene's initialisation: a new engine, every other mesh off, the default one on.
    void OnAwake(NavigationMesh* defaultNavMesh);
    void ResetEngine();
    bool Is2D() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
