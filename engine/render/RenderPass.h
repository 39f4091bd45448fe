#pragma once
// A stage of drawing a frame. The renderer runs every pass for each camera (by depth, after
// the camera cleared its viewport), then every pass's overlay over all cameras, then the
// immediate-mode GUI. The scene's sprite and mesh renderers draw through a camera pass of
// their own; screen-space canvases draw as an overlay.

#include <glm/mat4x4.hpp>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;
class DrawList;

class RenderPass {
public:
    virtual ~RenderPass() = default;

    // What this pass shows through the camera (the list's clip is the camera's viewport).
    virtual void DrawCamera(const Camera&, DrawList&) {}
    // Drawn over every camera, before the GUI.
    virtual void DrawOverlay(DrawList&) {}

    // A world point through the camera into frame pixels (Y from the top); z is the distance
    // in front of the camera.
    static Vector3 ToFrame(const Camera& camera, const Vector3& world, int frameHeight);

    // ToFrame for many points: the camera's matrices are worked out once.
    class Projector {
    public:
        Projector(const Camera& camera, int frameHeight);
        Vector3 operator()(const Vector3& world) const;

    private:
        glm::mat4 view_;
        glm::mat4 projection_;
        Rect pixels_;
        float frameHeight_;
    };
};

}  // namespace engine
