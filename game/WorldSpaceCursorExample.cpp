/*
 * Installs a lambda as the player input's pointer source, and that lambda calls GetMousePosition.
 * Each such call casts a camera ray, moves this object along it and projects the new position back
 * to the screen. Asking for the pointer position therefore also moves the object.
 */
#include "game/WorldSpaceCursorExample.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"

namespace QV {

void WorldSpaceCursorExample::OnEnable() {
    PlayerInput* input = KickStarter::playerInput();
    if (!input) return;
    // Held by reference: once this object has gone, the device's pointer answers again.
    input->InputMousePositionDelegate =
        [self = engine::Ref<WorldSpaceCursorExample>(this)](bool cursorIsLocked) {
            const engine::Vector2 device = engine::Input::mousePosition();
            WorldSpaceCursorExample* cursor = self.get();
            return cursor ? cursor->GetMousePosition(device, cursorIsLocked) : device;
        };
}

engine::Vector2 WorldSpaceCursorExample::GetMousePosition(const engine::Vector2& originalPosition,
                                                          bool cursorIsLocked) {
    engine::Camera* camera = KickStarter::CameraMain();
    // Without a camera the object stays where it is and the given position passes through.
    if (!camera) return originalPosition;
    const engine::Vector2 through =
        cursorIsLocked ? engine::Vector2(static_cast<float>(engine::Screen::width()) / 2.0f,
                                         static_cast<float>(engine::Screen::height()) / 2.0f)
                       : originalPosition;
    const engine::Ray ray = camera->ScreenPointToRay({through.x, through.y, 0.0f});
    // std::clamp requires its low bound not to exceed its high one, so the limits are sorted
    // first: 30 and 1 act as 1 and 30.
    const float lo = std::min(minDistance, maxDistance);
    const float hi = std::max(minDistance, maxDistance);
    // A ray that hits nothing within hi leaves the object at the far limit.
    float distance = hi;
    if (auto hit = engine::Physics::Raycast(ray, hi, collisionLayer)) distance = hit->distance;
    transform()->position(ray.GetPoint(std::clamp(distance, lo, hi)));
    const engine::Vector3 screen = camera->WorldToScreenPoint(transform()->position());
    return {screen.x, screen.y};
}

}  // namespace QV
