#pragma once
// Sample script: reports the players (which one is active, with its ID, each one spawned and
// the start each is placed at) and the gait of the characters that follow another.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"

namespace QV {
class NPC;
}

namespace qvplay {

class DemoPlayerLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    struct Follower {
        engine::Ref<QV::NPC> npc;
        bool following = false;
        bool running = false;
    };
    std::vector<Follower> followers_;
    engine::ScopedConnection set_;
    engine::ScopedConnection spawn_;
    engine::ScopedConnection start_;
};

}  // namespace qvplay
