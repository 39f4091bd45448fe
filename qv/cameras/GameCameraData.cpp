/*
 * Captures a camera's pose and lens as plain values and blends two such captures. The constructor
 * for a game camera also works the cursor lean into the view, as a turn, a move or a lens shift
 * depending on the kind of camera. CreateMix then interpolates between two finished captures, so
 * leans are already part of what it blends.
 */
#include "qv/cameras/GameCameraData.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"

namespace QV {

namespace {

// Without a camera the lens fields keep their defaults, a field of view of 0 among them.
void TakeLens(GameCameraData& data, const engine::Camera* camera) {
    if (!camera) return;
    data.fieldOfView = camera->fieldOfView;
    data.isOrthographic = camera->orthographic;
    data.orthographicSize = camera->orthographicSize;
    data.usePhysicalProperties = camera->usePhysicalProperties;
    data.sensorSize = camera->sensorSize;
    data.lensShift = camera->lensShift;
}

}  // namespace

GameCameraData::GameCameraData(MainCamera* mainCamera) {
    if (!mainCamera) return;
    const engine::Transform* t = mainCamera->transform();
    position = t->position();
    rotation = t->rotation();
    TakeLens(*this, mainCamera->Camera());
    focalDistance = mainCamera->focalDistance;
}

GameCameraData::GameCameraData(_Camera* camera) {
    if (!camera) return;
    if (const engine::Transform* t = camera->CameraTransform()) {
        position = t->position();
        rotation = t->rotation();
    }
    is2D = camera->Is2D();
    const engine::Vector2 o = camera->CreateRotationOffset();
    const engine::Camera* lens = camera->Camera();
    const bool orthographic = lens && lens->orthographic;
    if (!is2D) {
        if (orthographic || camera->CursorOffsetForcesTranslation()) {
            const engine::Transform* own = camera->Transform();
            // The lean follows the axes of the camera's own transform, while the position it is
            // added to comes from CameraTransform.
            position += o.x * own->right() + o.y * own->up();
        } else {
            // Multiplied on the right, so the lean turns about the view's own axes. A lean of
            // (0.5, 0.2) gives a pitch of -1 and a yaw of 2.5 degrees.
            rotation = rotation * engine::QuaternionFromEuler({-5.0f * o.y, 5.0f * o.x, 0.0f});
        }
    } else if (orthographic) {
        position.x += o.x;
        position.y += o.y;
    }
    TakeLens(*this, lens);
    focalDistance = camera->focalDistance;
    if (is2D) {
        perspectiveOffset = camera->GetPerspectiveOffset();
        // A perspective 2D view leans through its lens shift; an orthographic one has already been
        // moved above, and adding the lean here too would count it twice.
        if (!orthographic) perspectiveOffset += o;
    }
}

GameCameraData GameCameraData::CreateMix(const GameCameraData& otherData, float otherDataWeight,
                                         bool curvedRotation) const {
    const float w = otherDataWeight;
    if (w <= 0.0f) return *this;
    if (w >= 1.0f) return otherData;
    GameCameraData mix;
    // Flags have no halfway state, so they switch to the other view as soon as the weight is above
    // 0.
    mix.is2D = otherData.is2D;
    mix.isOrthographic = otherData.isOrthographic;
    mix.usePhysicalProperties = otherData.usePhysicalProperties;
    // Toward a view that is not 2D the offset stays at zero instead of fading out.
    if (otherData.is2D)
        mix.perspectiveOffset = glm::mix(perspectiveOffset, otherData.perspectiveOffset, w);
    mix.position = glm::mix(position, otherData.position, w);
    mix.fieldOfView = glm::mix(fieldOfView, otherData.fieldOfView, w);
    mix.orthographicSize = glm::mix(orthographicSize, otherData.orthographicSize, w);
    mix.focalDistance = glm::mix(focalDistance, otherData.focalDistance, w);
    mix.sensorSize = glm::mix(sensorSize, otherData.sensorSize, w);
    mix.lensShift = glm::mix(lensShift, otherData.lensShift, w);
    // A quaternion and its negative are the same rotation. Flipping one when their dot product is
    // negative keeps the blend from going the long way round.
    if (curvedRotation) {
        // Along the chord of the shorter arc, then back onto the sphere.
        const engine::Quaternion to = glm::dot(rotation, otherData.rotation) < 0.0f
                                          ? -otherData.rotation
                                          : otherData.rotation;
        mix.rotation = glm::normalize(rotation * (1.0f - w) + to * w);
    } else {
        mix.rotation = glm::slerp(rotation, otherData.rotation, w);
    }
    return mix;
}

}  // namespace QV
