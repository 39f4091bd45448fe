#pragma once
// Ends a pick-up's hold when the fixed joint on its own object breaks, then goes itself.

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/Joint.h"

namespace QV {

class JointBreaker : public engine::Behaviour {
public:
    engine::Ref<engine::FixedJoint> fixedJoint;

    void Awake() override;
    void OnDestroy() override { breakConnection_.Disconnect(); }
    void OnJointBreak(float breakForce);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::ScopedConnection breakConnection_;
};

}  // namespace QV
