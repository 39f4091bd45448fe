/*
 * Shifts a layer by a fraction, depth, of an offset read from the camera, the cursor or another
 * transform. Initialise records the local start position, and UpdateOffset reads the offset,
 * limits it, works out the desired position and writes it back. With a background constraint, a
 * limited axis follows the background's edge instead of the start position. Registration with the
 * state handler follows enabling and disabling.
 */
#include "qv/sceneobjects/Parallax2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "qv/cameras/GameCamera2D.h"
#include "qv/cameras/MainCamera.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QVScreen.h"
#include "qv/core/StateHandler.h"

namespace QV {

engine::Transform* Parallax2D::Transform() {
    if (!_transform) _transform = transform();
    return _transform.get();
}

void Parallax2D::Awake() {
    Initialise();
}

// Takes the current local position as the new base, so a call after the layer has scrolled makes
// the scrolled position its start.
void Parallax2D::Initialise() {
    const engine::Vector3 local = Transform()->localPosition();
    xStart = xDesired = local.x;
    yStart = yDesired = local.y;
}

void Parallax2D::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

// A second attempt, for a state handler that was not yet there in OnEnable; Register can therefore
// be called twice for one object.
void Parallax2D::Start() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Parallax2D::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

// When its source is absent, perspectiveOffset keeps its last value, and the layer holds its place
// without jumping to zero.
void Parallax2D::ReadOffset() {
    switch (reactsTo) {
        case ParallaxReactsTo::Camera: {
            MainCamera* mainCamera = KickStarter::mainCamera();
            if (!mainCamera) return;
            auto* camera2D = dynamic_cast<GameCamera2D*>(mainCamera->attachedCamera());
            engine::Camera* camera = camera2D ? camera2D->Camera() : nullptr;
            // Only a perspective GameCamera2D supplies its own offset; for other attached cameras,
            // or none, the main camera's position is used.
            if (camera && !camera->orthographic) {
                perspectiveOffset = mainCamera->GetPerspectiveOffset();
            } else {
                const engine::Vector3 position = mainCamera->transform()->position();
                perspectiveOffset = {position.x, position.y};
            }
            break;
        }
        case ParallaxReactsTo::Cursor: {
            const PlayerInput* input = KickStarter::playerInput();
            if (!input) return;
            const engine::Rect area = QVScreen::safeArea();
            const engine::Vector2 pointer = input->mousePosition;
            // Maps the pointer to about 1 at the low edge and -1 at the high one. For a width of
            // 800, x = 1 gives 1, x = 401 gives 0 and x = 801 gives -1, so with a positive depth
            // the layer moves against the pointer.
            perspectiveOffset = {(1.0f - pointer.x) / (area.width * 0.5f) + 1.0f,
                                 (1.0f - pointer.y) / (area.height * 0.5f) + 1.0f};
            break;
        }
        case ParallaxReactsTo::Transform:
            if (transformToReactTo) {
                const engine::Vector3 position = transformToReactTo->position();
                perspectiveOffset = {position.x, position.y};
            }
            break;
    }
}

engine::Camera* Parallax2D::OrthographicMainCamera() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    engine::Camera* camera = mainCamera ? mainCamera->Camera() : nullptr;
    if (camera && camera->orthographic) return camera;
    QVDebug::LogWarning(gameObject()->name +
                            " cannot use background for parallax constraint unless the Main "
                            "Camera uses Orthographic projection.",
                        this);
    return nullptr;
}

// Needs a background, which UpdateOffset checks. On the left, with the background's edge at -10,
// the camera's at -6 and a depth of 0.5, the result is -10 + 4 * 0.5 = -8, plus xOffset. A camera
// edge beyond the background counts as no gap.
float Parallax2D::HorizontalEdgePosition() {
    engine::Camera* camera = OrthographicMainCamera();
    if (!camera) return 0.0f;
    const engine::Bounds bounds = backgroundConstraint->bounds();
    const float near = camera->nearClipPlane;
    if (horizontalConstraint == HorizontalParallaxConstraint::Left) {
        const float edge = bounds.center.x - bounds.extents.x;
        const float cameraEdge = camera->ViewportToWorldPoint({0.0f, 0.0f, near}).x;
        return xOffset + edge + std::max(cameraEdge - edge, 0.0f) * depth;
    }
    const float edge = bounds.center.x + bounds.extents.x;
    const float cameraEdge = camera->ViewportToWorldPoint({1.0f, 1.0f, near}).x;
    return xOffset + edge + std::min(cameraEdge - edge, 0.0f) * depth;
}

float Parallax2D::VerticalEdgePosition() {
    engine::Camera* camera = OrthographicMainCamera();
    if (!camera) return 0.0f;
    const engine::Bounds bounds = backgroundConstraint->bounds();
    const float near = camera->nearClipPlane;
    if (verticalConstraint == VerticalParallaxConstraint::Top) {
        const float edge = bounds.center.y + bounds.extents.y;
        const float cameraEdge = camera->ViewportToWorldPoint({0.0f, 1.0f, near}).y;
        return yOffset + edge - std::min(cameraEdge - edge, 0.0f) * depth;
    }
    const float edge = bounds.center.y - bounds.extents.y;
    const float cameraEdge = camera->ViewportToWorldPoint({1.0f, 0.0f, near}).y;
    return yOffset + edge - std::max(cameraEdge - edge, 0.0f) * depth;
}

void Parallax2D::UpdateOffset() {
    ReadOffset();
    // The limits act on the offset before depth scales it: a maxX of 4 with a depth of 0.5 lets
    // the layer move 2 units from its start, plus xOffset. std::clamp requires minX not to exceed
    // maxX.
    if (limitX) perspectiveOffset.x = std::clamp(perspectiveOffset.x, minX, maxX);
    if (limitY) perspectiveOffset.y = std::clamp(perspectiveOffset.y, minY, maxY);
    // The edge constraints hold the layer to a background seen by the camera.
    const bool edges = reactsTo == ParallaxReactsTo::Camera && backgroundConstraint;

    xDesired = xStart;
    if (xScroll) {
        xDesired = limitX && edges ? HorizontalEdgePosition()
                                   : xStart + perspectiveOffset.x * depth + xOffset;
    }
    yDesired = yStart;
    if (yScroll) {
        yDesired = limitY && edges ? VerticalEdgePosition()
                                   : yStart + perspectiveOffset.y * depth + yOffset;
    }
    if (!xScroll && !yScroll) return;
    engine::Transform* t = Transform();
    const engine::Vector3 local = t->localPosition();
    // An axis that does not scroll keeps its current value, not its start value, so other code may
    // move it; z is left alone.
    t->localPosition({xScroll ? xDesired : local.x, yScroll ? yDesired : local.y, local.z});
}

}  // namespace QV
