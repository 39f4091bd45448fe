#include "engine/physics3d/Collider.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics3d/ColliderRegistry.h"

namespace engine {

void Collider::OnEnable() { ColliderRegistry::Add(this); }
void Collider::OnDisable() { ColliderRegistry::Remove(this); }

}  // namespace engine
