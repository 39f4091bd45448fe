#include "engine/render/RenderPass.h"

#include "engine/render/Camera.h"

namespace engine {

Vector3 RenderPass::ToFrame(const Camera& camera, const Vector3& world, int frameHeight) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, static_cast<float>(frameHeight) - s.y, s.z};
}

}  // namespace engine
