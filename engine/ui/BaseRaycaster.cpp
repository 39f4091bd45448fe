#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace engine {

namespace {
// Never freed: a host kept in a static (the fuzz targets') goes at exit after the statics
// made later, and what it destroys still unregisters here.
std::vector<BaseRaycaster*>& Registry() {
    static auto* raycasters = new std::vector<BaseRaycaster*>();
    return *raycasters;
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
