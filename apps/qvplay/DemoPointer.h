#pragma once
// The sample game's pointer: until the framework reads input itself, the framework's pointer
// follows the engine's mouse (or the input script), and each tap is noted in the log.

#include "engine/core/Behaviour.h"

namespace qvplay {

class DemoPointer : public engine::Behaviour {
public:
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace qvplay
