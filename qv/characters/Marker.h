#pragma once
// A named point with a facing: characters walk to markers, objects are moved to them, and
// hotspots take one as the place to walk to. Invisible in play.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

namespace QV {

class Marker : public engine::Behaviour {
public:
    void Awake() override;

    virtual engine::Vector3 Position() const;
    virtual void Position(const engine::Vector3& value);

    engine::Transform* Transform() const;
    // Degrees about the up axis; in native 2D scenes the turn in the screen plane.
    float ForwardAngle() const;
    engine::Quaternion Rotation() const;
    engine::Vector3 ForwardDirection() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

protected:
    mutable engine::Ref<engine::Transform> _transform;
};

}  // namespace QV
