#pragma once
// Global variables, presets, pop-up label sets and timers.

#include <vector>

#include "engine/core/ScriptableObject.h"
#include "qv/variables/Timer.h"

namespace QV {

class VariablesManager : public engine::ScriptableObject {
public:
    std::vector<Timer> timers;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(timers);
    }
};

}  // namespace QV
