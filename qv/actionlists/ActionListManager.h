#pragma once
// The scene's registry of running action lists. Inert until the action-list engine lands:
// nothing runs, so nothing blocks gameplay.

#include "engine/core/Behaviour.h"

namespace QV {

class Action;

class ActionListManager : public engine::Behaviour {
public:
    // Stops every running list.
    void KillAllLists();
    // Whether a running list blocks gameplay; a list holding actionToIgnore does not count.
    bool IsGameplayBlocked(Action* actionToIgnore = nullptr, bool showSaveDebug = false) const;
    // Whether a blocking list runs on while pause menus are on.
    bool IsGameplayBlockedAndUnfrozen() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
