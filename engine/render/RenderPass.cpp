/*
 * Projects world points into frame pixels in steps: view matrix, projection matrix, division by w,
 * then scaling into the camera's pixel rectangle.
 */
#include "engine/render/RenderPass.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

Vector3 RenderPass::ToFrame(const Camera& camera, const Vector3& world, int frameHeight) {
    return Projector(camera, frameHeight)(world);
}

RenderPass::Projector::Projector(const Camera& camera, int frameHeight)
    : view_(camera.worldToCameraMatrix()),
      projection_(camera.projectionMatrix()),
      pixels_(camera.pixelRect()),
      frameHeight_(static_cast<float>(frameHeight)) {}

// As Camera::WorldToScreenPoint, with Y turned to run from the top of the frame.
Vector3 RenderPass::Projector::operator()(const Vector3& world) const {
    const glm::vec4 eye = view_ * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projection_ * eye;
    // A w near zero would blow up the division, so such a point lands at the viewport's centre.
    const Vector2 ndc = std::abs(clip.w) > 1e-20f ? Vector2(clip.x, clip.y) / clip.w : Vector2(0);
    // With x = 0, width = 800 and ndc.x = 0.5, this gives 0.75 * 800 = 600.
    const float x = pixels_.x + (ndc.x * 0.5f + 0.5f) * pixels_.width;
    const float y = pixels_.y + (ndc.y * 0.5f + 0.5f) * pixels_.height;
    // Eye space looks down negative z, so points behind the camera come out with negative z.
    return {x, frameHeight_ - y, -eye.z};
}

}  // namespace engine
