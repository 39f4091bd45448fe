#pragma once
// The small object shown where the player clicked to walk: it shrinks over its life time and
// then goes.

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/routines/Routine.h"

namespace QV {

class ClickMarker : public engine::Behaviour {
public:
    float lifeTime = 0.5f;
    float startTime = 0.0f;
    engine::Vector3 startScale{0.0f};
    engine::Vector3 endScale{0.0f};

    void Start() override;
    void FixedUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(lifeTime);
        QV_FIELD(endScale);
    }

private:
    engine::Routine DestroyAfterCo(float seconds);
    bool scaling_ = false;
};

}  // namespace QV
