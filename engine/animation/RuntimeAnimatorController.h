#pragma once
// A state machine asset: the layers of states an animator plays, each state with whether its
// motion loops.

#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

struct AnimatorStateDefinition {
    std::string name;
    bool loop = false;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(loop);
    }
};

struct AnimatorLayerDefinition {
    std::string name;
    float defaultWeight = 0.0f;
    // The first state is the one a layer starts in.
    std::vector<AnimatorStateDefinition> states;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(defaultWeight);
        QV_FIELD(states);
    }
};

class RuntimeAnimatorController : public ScriptableObject {
public:
    std::vector<AnimatorLayerDefinition> layers;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(layers);
    }
};

}  // namespace engine
