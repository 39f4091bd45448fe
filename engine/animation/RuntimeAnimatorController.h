#pragma once
// A state machine asset that animators can share: the layers of states an animator with it plays.

#include <vector>

#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/core/Reflect.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class RuntimeAnimatorController : public ScriptableObject {
public:
    std::vector<AnimatorControllerLayer> layers;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(layers);
    }
};

}  // namespace engine
