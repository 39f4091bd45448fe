#pragma once
// Changes the game's time scale at once, or along a curve over seconds, for slow motion.

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "qv/actionlists/Action.h"

namespace QV {

class ActionTimescale : public Action {
public:
    int parameterID = -1;
    float timeScale = 0.0f;
    bool useTimeCurve = false;
    // Time scale over seconds.
    engine::AnimationCurve timeCurve;
    // The fixed physics step follows the scale.
    bool affectFixedDeltaTime = false;

    ActionCategory Category() const override { return ActionCategory::Engine; }
    std::string Title() const override { return "Change timescale"; }
    std::string Description() const override {
        return "Changes the timescale to a value between 0 and 1. This allows for slow-motion "
               "effects.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(parameterID);
        QV_FIELD(timeScale);
        QV_FIELD(useTimeCurve);
        QV_FIELD(timeCurve);
        QV_FIELD(affectFixedDeltaTime);
    }

private:
    float Start();
    void WarnAboveRange() const;
};

}  // namespace QV
