#pragma once
// Attaches the main camera to a game camera, at once or over a transition, and can wait for
// the transition, or for an animated camera's clip, to end.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "qv/actions/camera/LinkedCameraAction.h"
#include "qv/core/MoveMethod.h"

namespace QV {

class GameCameraAnimated;

class ActionCamera : public LinkedCameraAction {
public:
    MoveMethod moveMethod = MoveMethod::Linear;
    engine::AnimationCurve timeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool retainPreviousSpeed = false;
    bool waitForAnimation = false;

    engine::Ref<GameCameraAnimated> runtimeLinkedCameraAnimated;
    // The camera switched to, which a wait follows (the last gameplay camera with returnToLast).
    engine::Ref<_Camera> runtimeTarget;

    std::string Title() const override { return "Switch"; }
    std::string Description() const override {
        return "Moves the MainCamera to the position, rotation and field of view of a specified "
               "GameCamera. Can be instantaneous or transition over time.";
    }

    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(LinkedCameraAction);
        QV_FIELD(moveMethod);
        QV_FIELD(timeCurve);
        QV_FIELD(retainPreviousSpeed);
        QV_FIELD(waitForAnimation);
    }

private:
    // The camera to switch to: the last gameplay camera with returnToLast, else the linked one.
    _Camera* Target() const;
    float Wait();
};

}  // namespace QV
