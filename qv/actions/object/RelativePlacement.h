#pragma once
// Where the teleport and add actions put an object: a start position and rotation moved into
// the frame of a reference transform, or offset by an entered vector or a Vector3 variable.

#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace QV {

class GVar;
enum class PositionRelativeTo;

class RelativePlacement {
public:
    RelativePlacement() = delete;

    // The transform the mode places relative to: the active camera, the player (none when the
    // player itself is placed) or the object; none for the other modes.
    static const engine::Transform* Reference(PositionRelativeTo mode, bool placesPlayer,
                                              const engine::GameObject* relativeObject);
    // reference is the camera, player or object the mode names (none for the other modes).
    static void Apply(PositionRelativeTo mode, const engine::Transform* reference,
                      const engine::Vector3& relativeVector, const GVar* vectorVariable,
                      engine::Vector3& position, engine::Quaternion& rotation);
};

}  // namespace QV
