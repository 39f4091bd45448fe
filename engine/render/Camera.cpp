/*
 * Converts points between world, viewport and screen space for a camera, and keeps the list of
 * enabled cameras. Viewport space is the meeting point: world points reach it through the view and
 * projection matrices, screen points through the pixel rectangle, and the screen-to-world pair is
 * chained from those steps. Matrices and rectangle are worked out afresh on each call from the
 * fields, the transform and the screen size; only an aspect or projection set by hand is stored.
 * Enabling adds to the list, disabling removes from it, and lookups skip references that have gone
 * null.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// Kept as the cameras enable and disable, so finding the main camera never searches scenes.
// Never freed: a host kept in a static (the fuzz targets') goes at exit after the statics
// made later, and what it destroys still unregisters here.
std::vector<Ref<Camera>>& Enabled() {
    static auto* cameras = new std::vector<Ref<Camera>>();
    return *cameras;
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

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (const auto& c : Enabled()) {
        if (Camera* camera = c.get()) out.push_back(camera);
    }
}

void Camera::OnEnable() {
    auto& list = Enabled();
    // Entries whose camera is gone are dropped first, so the list does not grow with them. The
    // append does not look for an earlier entry: a second OnEnable without an OnDisable between
    // would list the camera twice.
    std::erase_if(list, [](const Ref<Camera>& c) { return !c; });
    list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

namespace {

constexpr float kTiny = 1e-20f;

// Camera space to a world point (the camera's pose without scale, Z flipped back).
glm::mat4 CameraToWorld(const Transform* t) {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t ? t->position() : Vector3(0)) *
                           glm::mat4_cast(t ? t->rotation() : Quaternion(1, 0, 0, 0));
    // The flip stands on the right, so it acts on the point before the pose does: camera-space (0,
    // 0, -5) becomes (0, 0, 5), five units ahead, and is then rotated and moved.
    return pose * glm::scale(glm::mat4(1.0f), Vector3(1, 1, -1));
}

}  // namespace

float Camera::aspect() const {
    if (customAspect_) return *customAspect_;
    const Rect r = pixelRect();
    // A viewport without area gives 1 rather than a division by zero.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::aspect(float value) {
    // A zero, negative or non-finite aspect would poison the projection.
    if (std::isfinite(value) && value > 0.0f) customAspect_ = value;
}

void Camera::ResetAspect() {
    customAspect_.reset();
}

glm::mat4 Camera::projectionMatrix() const {
    if (customProjection_) return *customProjection_;
    const float a = aspect();
    float n = nearClipPlane;
    float f = farClipPlane;
    if (!(f - n > 1e-6f)) f = n + 1e-6f;  // keeps the depth terms finite
    if (orthographic) {
        // The size is half the visible height: 5 with an aspect of 2 shows -10..10 across and
        // -5..5 up.
        const float h = orthographicSize;
        return glm::ortho(-h * a, h * a, -h, h, n, f);
    }
    const float fov = std::clamp(fieldOfView, 1e-5f, 179.0f);
    // A perspective needs a near plane above zero. Raising it may pass the far plane, hence the
    // second limit below: near -1 and far -0.5 become 0.00001 and 0.000011.
    if (!(n > 0.0f)) n = 1e-5f;
    glm::mat4 m = glm::perspective(glm::radians(fov), a, n, std::max(f, n + 1e-6f));
    if (usePhysicalProperties && std::isfinite(lensShift.x) && std::isfinite(lensShift.y)) {
        // This column is multiplied by the camera-space z, and the perspective divide is by -z, so
        // the shift is the same at every depth: a lensShift.x of 0.1 moves viewport x by -0.1.
        m[2][0] = 2.0f * lensShift.x;
        m[2][1] = 2.0f * lensShift.y;
    }
    return m;
}

void Camera::projectionMatrix(const glm::mat4& value) {
    customProjection_ = value;
}

void Camera::ResetProjectionMatrix() {
    customProjection_.reset();
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return glm::inverse(CameraToWorld(transform()));
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The edges are clamped, not the size, so a rectangle that hangs off the screen is cut: x
    // -0.25 with width 0.5 leaves 0 to 0.25. A negative width ends as 0.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const glm::vec4 eye = worldToCameraMatrix() * glm::vec4(position, 1.0f);
    const glm::vec4 clip = projectionMatrix() * eye;
    // A point in the camera's own plane has no projection; it is put at the centre.
    const Vector2 ndc = std::abs(clip.w) > kTiny ? Vector2(clip.x, clip.y) / clip.w : Vector2(0);
    // Maps -1..1 to 0..1. Camera space looks down -Z, so the negated z is the distance ahead, and
    // it is negative for points behind the camera.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    // Unproject the viewport point on the near and far planes, then take the point of that
    // line at the wanted depth: this holds for perspective, orthographic and off-centre
    // projections alike.
    const glm::mat4 inverseProjection = glm::inverse(projectionMatrix());
    const Vector2 ndc(position.x * 2.0f - 1.0f, position.y * 2.0f - 1.0f);
    auto unproject = [&inverseProjection](Vector2 xy, float z) {
        const glm::vec4 e = inverseProjection * glm::vec4(xy, z, 1.0f);
        return std::abs(e.w) > kTiny ? Vector3(e) / e.w : Vector3(e);
    };
    const Vector3 nearPoint = unproject(ndc, -1.0f);
    const Vector3 farPoint = unproject(ndc, 1.0f);
    const float span = farPoint.z - nearPoint.z;
    // Camera-space z is minus the depth. With planes at 1 and 11 and a depth of 6, this is (-6 +
    // 1) / -10 = 0.5, halfway. The result is not limited to 0..1, so depths beyond the planes
    // extend the line.
    const float t = std::abs(span) > kTiny ? (-position.z - nearPoint.z) / span : 0.0f;
    const Vector3 eye = nearPoint + (farPoint - nearPoint) * t;
    const glm::vec4 world = CameraToWorld(transform()) * glm::vec4(eye, 1.0f);
    return Vector3(world);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return {(position.x - r.x) / w, (position.y - r.y) / h, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    const Vector3 v = ScreenToViewportPoint(position);
    const Vector3 from = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    const Vector3 to = ViewportToWorldPoint({v.x, v.y, farClipPlane});
    const Vector3 d = to - from;
    const float length = glm::length(d);
    Ray ray;
    ray.origin = from;
    // When both points coincide there is no direction to normalise, so the camera's forward is
    // used, or +Z without a transform.
    ray.direction =
        length > kTiny ? d / length : (transform() ? transform()->forward() : Vector3(0, 0, 1));
    return ray;
}

}  // namespace engine
