#pragma once
// Sample script: fades its canvas group in when it starts and gives its rectangle a punch.

#include "engine/core/Behaviour.h"

namespace qvplay {

class DemoFadeIn : public engine::Behaviour {
public:
    float duration = 1.0f;
    float punch = 0.15f;

    void Start() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(duration);
        QV_FIELD(punch);
    }
};

}  // namespace qvplay
