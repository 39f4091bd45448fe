/*
 * Describes an action with two uses, chosen by unlock: hold the player to a path, or let them go.
 * The entered path stays untouched, while AssignValues keeps the one to use in a separate runtime
 * reference that Run reads.
 */
#pragma once
// Holds the player to a path under direct or first-person control, or releases it.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/characters/Player.h"

namespace QV {

class Paths;

class ActionPlayerLockPath : public Action {
public:
    // When true, the path, snapping and node settings have no effect.
    bool unlock = false;
    engine::Ref<Paths> movePath;
    int movePathConstantID = 0;
    int movePathParameterID = -1;
    // Passed to the player together with pathSnapping; a parameter's value is written back here.
    int snapNodeIndex = 0;
    int snapNodeIndexParameterID = -1;
    bool lockedPathCanReverse = false;
    PathSnapping pathSnapping = PathSnapping::None;

    // Empty when unlocking, or when no path could be resolved; Run then locks nothing. Not part of
    // Reflect.
    engine::Ref<Paths> runtimeMovePath;

    ActionCategory Category() const override { return ActionCategory::Player; }
    std::string Title() const override { return "Lock to Path"; }
    std::string Description() const override {
        return "Locks the Player to a Path object, or releases them from one. Only works with "
               "Direct or First Person movement.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(unlock);
        QV_FIELD(movePath);
        QV_FIELD(movePathConstantID);
        QV_FIELD(movePathParameterID);
        QV_FIELD(snapNodeIndex);
        QV_FIELD(snapNodeIndexParameterID);
        QV_FIELD(lockedPathCanReverse);
        QV_FIELD(pathSnapping);
    }
};

}  // namespace QV
