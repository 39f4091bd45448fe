#pragma once
// A physics joint between the rigid body on its own object and a connected body (or the
// world when none is set). The host's 3D world makes the constraint while both are enabled;
// a joint whose break force is passed in a step breaks: onJointBreak is raised with the force
// and the joint component is destroyed.

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Rigidbody;

class Joint : public Behaviour {
public:
    Ref<Rigidbody> connectedBody;
    // In newtons; infinity never breaks.
    float breakForce = std::numeric_limits<float>::infinity();
    // In the joint's own object's local space.
    Vector3 anchor{0.0f};
    Vector3 axis{1.0f, 0.0f, 0.0f};

    Event<void(float breakForce)> onJointBreak;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(connectedBody);
        QV_FIELD(breakForce);
        QV_FIELD(anchor);
        QV_FIELD(axis);
    }
};

// Holds the two bodies in their relative pose.
class FixedJoint : public Joint {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Joint);
    }
};

// Lets the body turn only about the axis through the anchor.
class HingeJoint : public Joint {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Joint);
    }
};

}  // namespace engine
