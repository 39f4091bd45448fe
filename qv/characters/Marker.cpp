/*
 * Turns a transform's pose into a position and a facing that characters can use. Native 2D scenes
 * measure the facing in the screen plane, so it is rebuilt there as a turn about the y axis.
 */
#include "qv/characters/Marker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/Renderer.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

void Marker::Awake() {
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) renderer->enabled(false);
}

engine::Transform* Marker::Transform() const {
    if (!_transform) _transform = transform();
    return _transform.get();
}

engine::Vector3 Marker::Position() const {
    return Transform()->position();
}

void Marker::Position(const engine::Vector3& value) {
    Transform()->position(value);
}

float Marker::ForwardAngle() const {
    const engine::Vector3 angles = Transform()->eulerAngles();
    return SceneSettings::IsNative2D() ? -angles.z : angles.y;
}

engine::Quaternion Marker::Rotation() const {
    if (SceneSettings::IsNative2D()) {
        // A z angle of 90 gives a ForwardAngle of -90, and turning (0, 0, 1) by that about y gives
        // the forward direction (-1, 0, 0).
        return engine::QuaternionMath::AngleAxis(ForwardAngle(), engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    return Transform()->rotation();
}

engine::Vector3 Marker::ForwardDirection() const {
    if (SceneSettings::IsNative2D()) return Rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    return Transform()->forward();
}

}  // namespace QV
