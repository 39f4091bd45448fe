/*
 * Turns the object to match a camera and, when lockDistance is set, slides it along the line from
 * the camera to a held distance. Align sets the rotation first and then passes the camera's
 * transform to HoldDistance. distanceToCamera and scaleFactor carry over between calls, and zero
 * in either means it has still to be measured from the object's placement.
 */
#include "qv/sceneobjects/AlignToCamera.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "qv/cameras/_Camera.h"

namespace QV {

namespace {

bool IsZero(const engine::Vector2& v) {
    return glm::dot(v, v) < 1e-10f;
}

}  // namespace

void AlignToCamera::Awake() {
    Align();
}

void AlignToCamera::HoldDistance(const engine::Transform& camera) {
    engine::Transform* t = transform();
    if (distanceToCamera > 0.0f) {
        const engine::Vector3 offset = t->position() - camera.position();
        const float d = glm::length(offset);
        if (!engine::Mathf::Approximately(d, distanceToCamera)) {
            // An object 4 units away with a distance of 2 has its offset halved. One exactly at
            // the camera has no direction to keep, so the camera's forward is used and a division
            // by zero avoided.
            t->position(d > 0.0f ? camera.position() + offset * (distanceToCamera / d)
                                 : camera.position() + camera.forward() * distanceToCamera);
        }
        if (lockScale) {
            const engine::Vector3 scale = t->localScale();
            // Scale per unit of distance: 2 at distance 4 gives 0.5, so at distance 10 the scale
            // becomes 5.
            if (IsZero(scaleFactor))
                scaleFactor = {scale.x / distanceToCamera, scale.y / distanceToCamera};
            // The depth scale stays as it is: zero would make the transform singular.
            if (!IsZero(scaleFactor)) {
                t->localScale(
                    {distanceToCamera * scaleFactor.x, distanceToCamera * scaleFactor.y, scale.z});
            }
        }
    } else if (distanceToCamera < 0.0f) {
        // Zero makes the next call measure the distance.
        distanceToCamera = 0.0f;
    } else {
        const float d = glm::length(t->position() - camera.position());
        if (d > 0.0f) distanceToCamera = d;
    }
}

void AlignToCamera::Align() {
    _Camera* camera = cameraToAlignTo.get();
    if (camera) {
        const engine::Transform& cameraTransform = *camera->transform();
        engine::Transform* t = transform();
        if (alignType == AlignType::YAxisOnly) {
            const engine::Vector3 own = t->eulerAngles();
            t->eulerAngles({own.x, cameraTransform.eulerAngles().y, own.z});
        } else {
            t->rotation(cameraTransform.rotation());
        }
        if (lockDistance) HoldDistance(cameraTransform);
    }
    if (!lockScale || !camera) scaleFactor = {0.0f, 0.0f};
}

}  // namespace QV
