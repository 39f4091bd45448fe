/*
 * Late in each frame, tests the object's position against the cameras and switches the renderers
 * on this object, not those of its children, to match.
 */
#include "game/FustrumCulling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Game {

void FustrumCulling::LateUpdate() {
    cameras_.clear();
    engine::Camera::GetAllCameras(cameras_);
    const engine::Vector3 position = transform()->position();
    bool seen = false;
    for (const engine::Camera* camera : cameras_) {
        const engine::Vector3 p = camera->WorldToViewportPoint(position);
        // Viewport coordinates run from 0 to 1 across the view, and a negative z lies behind the
        // camera. A point at (0.5, 1.2, 3) is above the view and does not count.
        if (p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f && p.z >= 0.0f) {
            seen = true;
            break;
        }
    }
    for (const auto& component : gameObject()->components()) {
        if (auto* renderer = dynamic_cast<engine::Renderer*>(component.get()))
            renderer->enabled(seen);
    }
}

}  // namespace Game
