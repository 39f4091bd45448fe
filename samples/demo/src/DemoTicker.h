#pragma once
// Sample script: a routine that ticks every few seconds and, after its last tick, puts out
// the object it was given (destroyed at the end of that frame).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace qvplay {

class DemoTicker : public engine::Behaviour {
public:
    float interval = 1.0f;
    int ticks = 3;
    engine::Ref<engine::GameObject> target;

    void Start() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(interval);
        QV_FIELD(ticks);
        QV_FIELD(target);
    }

private:
    engine::Routine TickCo();
};

}  // namespace qvplay
