#pragma once
// Sample script: reports what the story's action lists do to characters and the player's
// hands: objects taken and put down, characters handed to a timeline and back, each
// quick-time event with its outcome, the inventory item selected, objectives changing state
// and documents added and opened.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"

namespace qvplay {

class DemoStoryLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::ScopedConnection hold_;
    engine::ScopedConnection drop_;
    engine::ScopedConnection enterTimeline_;
    engine::ScopedConnection exitTimeline_;
    engine::ScopedConnection qteBegin_;
    engine::ScopedConnection qteWin_;
    engine::ScopedConnection qteLose_;
    engine::ScopedConnection select_;
    engine::ScopedConnection objective_;
    engine::ScopedConnection documentAdd_;
    engine::ScopedConnection documentOpen_;
};

}  // namespace qvplay
