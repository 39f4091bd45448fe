#include "engine/physics2d/Collider2DRegistry.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

namespace {
std::vector<Ref<Collider2D>>& List() {
    static std::vector<Ref<Collider2D>> colliders;
    return colliders;
}
}  // namespace

void Collider2DRegistry::Add(Collider2D* collider) {
    auto& list = List();
    std::erase_if(list, [collider](const Ref<Collider2D>& c) { return !c || c.get() == collider; });
    list.emplace_back(collider);
}

void Collider2DRegistry::Remove(Collider2D* collider) {
    std::erase_if(List(),
                  [collider](const Ref<Collider2D>& c) { return !c || c.get() == collider; });
}

const std::vector<Ref<Collider2D>>& Collider2DRegistry::All() {
    return List();
}

}  // namespace engine
