#pragma once
// A sample: a cursor that lives in the world. Its object sits on the ray from the camera
// through the pointer (or the screen centre while the cursor is locked), at the distance the
// ray hits the collision layer, kept between a least and a greatest distance; the object's
// screen position is then reported as the pointer.

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace QV {

class WorldSpaceCursorExample : public engine::Behaviour {
public:
    int collisionLayer = 1;
    float minDistance = 1.0f;
    float maxDistance = 30.0f;

    void OnEnable() override;
    // The pointer hook: moves the object onto the ray and answers its screen position.
    engine::Vector2 GetMousePosition(const engine::Vector2& originalPosition, bool cursorIsLocked);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(collisionLayer);
        QV_FIELD(minDistance);
        QV_FIELD(maxDistance);
    }
};

}  // namespace QV
