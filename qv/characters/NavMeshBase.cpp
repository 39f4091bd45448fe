/*
 * Caches an object's collider and mesh components, through which the navigation pieces switch
 * their drawing and their collisions. BaseAwake has to run first, since Hide, Show and
 * IgnoreNavMeshCollisions work from the cached references and do nothing while these are empty.
 * Registration with the state handler is separate and follows the enable, start and disable calls.
 */
#include "qv/characters/NavMeshBase.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void NavMeshBase::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void NavMeshBase::Start() {
    // If no handler existed at OnEnable, that call did nothing and this one does the registering.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void NavMeshBase::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

void NavMeshBase::BaseAwake() {
    _collider = GetComponent<engine::Collider>();
    _meshRenderer = GetComponent<engine::MeshRenderer>();
    _meshCollider = GetComponent<engine::MeshCollider>();
    _meshFilter = GetComponent<engine::MeshFilter>();
    if (disableRenderer) Hide();
}

void NavMeshBase::Hide() {
    if (_meshRenderer) _meshRenderer->enabled(false);
}

void NavMeshBase::Show() {
    if (_meshRenderer) _meshRenderer->enabled(true);
    // The filter takes the collider's mesh, so the shape drawn is the shape that collides.
    if (_meshFilter && _meshCollider && _meshCollider->sharedMesh) {
        _meshFilter->mesh(_meshCollider->sharedMesh.get());
    }
}

void NavMeshBase::IgnoreNavMeshCollisions(const std::vector<engine::Collider*>* allColliders) {
    engine::Collider* own = _collider.get();
    if (!ignoreCollisions || !own || !own->enabled() || !own->gameObject()->activeInHierarchy()) {
        return;
    }
    // Declared outside the if, because allColliders may point to it for the whole loop below.
    std::vector<engine::Collider*> found;
    if (!allColliders) {
        found = engine::FindAll<engine::Collider>();
        allColliders = &found;
    }
    for (engine::Collider* other : *allColliders) {
        if (!other || other == own || !other->enabled() ||
            !other->gameObject()->activeInHierarchy()) {
            continue;
        }
        if (other->isTrigger || own->isTrigger) continue;
        engine::Physics::IgnoreCollision(own, other);
    }
}

}  // namespace QV
