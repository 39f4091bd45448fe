#include "engine/physics3d/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/ColliderRegistry.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

void Collider::OnEnable() { ColliderRegistry::Add(this); }
void Collider::OnDisable() { ColliderRegistry::Remove(this); }

int Collider::layer() const {
    return gameObject() ? gameObject()->layer : 0;
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

}  // namespace engine
