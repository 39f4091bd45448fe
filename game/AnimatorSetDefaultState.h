#pragma once
// Starts an animator in a chosen state: when the object starts, the named state plays on the
// first layer from its beginning.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Game {

class AnimatorSetDefaultState : public engine::Behaviour {
public:
    std::string defaultStateName = "DefaultState";
    // The object's own animator when unset.
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void Start() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(defaultStateName);
        QV_FIELD(animator);
    }
};

}  // namespace Game
