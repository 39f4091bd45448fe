#pragma once
// Sample script: reports every character's path events (set, each node reached, end), so the
// demo shows the characters walking.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"

namespace qvplay {

class DemoPathLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::ScopedConnection set_;
    engine::ScopedConnection reach_;
    engine::ScopedConnection end_;
};

}  // namespace qvplay
