#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {
// Kept as the cameras enable and disable, so finding the main camera never searches scenes.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    for (const auto& c : Enabled()) {
        if (Camera* camera = c.get(); camera && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

int Camera::allCamerasCount() {
    return static_cast<int>(std::count_if(Enabled().begin(), Enabled().end(),
                                          [](const Ref<Camera>& c) { return c.get() != nullptr; }));
}

void Camera::OnEnable() {
    auto& list = Enabled();
    std::erase_if(list, [](const Ref<Camera>& c) { return !c; });
    list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

}  // namespace engine
