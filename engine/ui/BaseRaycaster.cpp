#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<BaseRaycaster*>& Registry() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::All() {
    return Registry();
}

void BaseRaycaster::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase(Registry(), this);
}

}  // namespace engine
