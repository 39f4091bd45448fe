#pragma once
// Sample script for the loading scene: reports how far the next scene has loaded.

#include "engine/core/Behaviour.h"

namespace qvplay {

class DemoLoadingReporter : public engine::Behaviour {
public:
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    float lastReported_ = -1.0f;
};

}  // namespace qvplay
