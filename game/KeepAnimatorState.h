#pragma once
// Makes the object's animator keep its state while the object is switched off.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Game {

class KeepAnimatorState : public engine::Behaviour {
public:
    // The object's own animator when unset.
    engine::Ref<engine::Animator> animator;

    void Awake() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(animator);
    }
};

}  // namespace Game
