#pragma once
// The base of navigation meshes, segments and obstacles: hides its mesh renderer when asked,
// keeps its 3D collider from colliding with the scene's others, and registers with the frame
// driver while enabled.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace QV {

class NavMeshBase : public engine::Behaviour {
public:
    bool disableRenderer = true;
    bool ignoreCollisions = true;

    // Registered with the frame driver while enabled (and again when it first runs).
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Caches the object's collider, mesh renderer, mesh collider and mesh filter; hides the
    // renderer when asked.
    void BaseAwake();
    void Hide();
    void Show();
    // Ignores collisions with the given 3D colliders, or with every one in the scene for none.
    virtual void IgnoreNavMeshCollisions(const std::vector<engine::Collider*>* allColliders = nullptr);
    engine::Collider* Collider() const { return _collider.get(); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(disableRenderer);
        QV_FIELD(ignoreCollisions);
    }

protected:
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::MeshCollider> _meshCollider;
    engine::Ref<engine::MeshFilter> _meshFilter;
};

}  // namespace QV
