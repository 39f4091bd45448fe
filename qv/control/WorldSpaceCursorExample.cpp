/*
 * Places this object in the world along the camera ray through the pointer, or through the screen
 * centre while the cursor is locked, and hands back the screen point where the object then
 * appears.
 */
#include "qv/control/WorldSpaceCursorExample.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "qv/core/KickStarter.h"

namespace QV {

void WorldSpaceCursorExample::OnEnable() {
    // CALL SITE (input): PlayerInput::InputMousePositionDelegate = GetMousePosition; the
    // pointer hooks come with input reading.
}

engine::Vector2 WorldSpaceCursorExample::GetMousePosition(const engine::Vector2& originalPosition,
                                                          bool cursorIsLocked) {
    engine::Camera* camera = KickStarter::CameraMain();
    if (!camera) return originalPosition;
    const engine::Vector2 through =
        cursorIsLocked ? engine::Vector2(static_cast<float>(engine::Screen::width()) / 2.0f,
                                         static_cast<float>(engine::Screen::height()) / 2.0f)
                       : originalPosition;
    const engine::Ray ray = camera->ScreenPointToRay({through.x, through.y, 0.0f});
    // The two limits may be set in either order; std::clamp needs the lower one first.
    const float lo = std::min(minDistance, maxDistance);
    const float hi = std::max(minDistance, maxDistance);
    // A miss keeps the far limit. With limits 2 and 10, a hit at 1 is pushed out to 2 and a miss
    // gives 10.
    float distance = hi;
    if (auto hit = engine::Physics::Raycast(ray, hi, collisionLayer)) distance = hit->distance;
    transform()->position(ray.GetPoint(std::clamp(distance, lo, hi)));
    const engine::Vector3 screen = camera->WorldToScreenPoint(transform()->position());
    return {screen.x, screen.y};
}

}  // namespace QV
