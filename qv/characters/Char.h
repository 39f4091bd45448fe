#pragma once
// The base of every character. Inert until characters land: it neither moves nor animates.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "qv/characters/Hand.h"

namespace QV {

class Char : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The frame driver's per-frame, late and physics-step work.
    virtual void _Update();
    virtual void _LateUpdate();
    virtual void _FixedUpdate();
    virtual bool IsPlayer() const;

    // The bones held objects are parented to.
    engine::Ref<engine::Transform> leftHandBone;
    engine::Ref<engine::Transform> rightHandBone;
    // The hand's bone; none for any other hand value.
    engine::Transform* GetHandTransform(Hand hand) const;
    // The character's facing: the transform's rotation while the body turns with it.
    engine::Quaternion TransformRotation() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(leftHandBone);
        QV_FIELD(rightHandBone);
    }
};

}  // namespace QV
