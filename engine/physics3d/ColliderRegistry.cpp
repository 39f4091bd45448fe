#include "engine/physics3d/ColliderRegistry.h"

#include <algorithm>

#include "engine/physics3d/Collider.h"

namespace engine {

namespace {
std::vector<Ref<Collider>>& List() {
    // Never freed, so that what a host kept in a static destroys at exit still unregisters.
    static auto* colliders = new std::vector<Ref<Collider>>();
    return *colliders;
}
}  // namespace

// Adding a collider twice lists it twice; one Remove drops both entries.
void ColliderRegistry::Add(Collider* collider) {
    auto& list = List();
    std::erase_if(list, [](const Ref<Collider>& c) { return !c; });
    list.emplace_back(collider);
}

void ColliderRegistry::Remove(Collider* collider) {
    std::erase_if(List(), [collider](const Ref<Collider>& c) { return !c || c.get() == collider; });
}

const std::vector<Ref<Collider>>& ColliderRegistry::All() { return List(); }

}  // namespace engine
