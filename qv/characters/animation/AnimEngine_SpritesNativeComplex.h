#pragma once
// Drives a 2D sprite character's animator through parameters, as the state-machine engine does,
// adding its direction and angle: the animator handles every direction itself, so frames are
// never flipped. Turns the character linearly.

#include "qv/characters/animation/AnimEngine_StateMachine.h"

namespace QV {

class AnimEngine_SpritesNativeComplex : public AnimEngine_StateMachine {
public:
    void Declare(Char* _character) override;
    bool IKEnabled() const override { return false; }
    std::string ActionAnimLabel(ActionAnim* action) override;
    void ActionAnimSkip(ActionAnim* action) override;
    float ActionCharRenderRun(ActionCharRender* action) override;
    void PlayVertical() override;
    void PlayJump() override;
    void PlayTurnLeft() override;
    void PlayTurnRight() override;
    void TurnHead(engine::Vector2 angles) override;
    void OnSetExpression() override;
    // Speech plays nothing on this engine.
    void ActionSpeechRun(ActionSpeech* action) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine_StateMachine);
    }

protected:
    // Idle, walk and run: speed, jump, talking, no turn, and the direction.
    void PlayStandard() override;
    void SetStandardParameter(ActionCharAnim& action) override;
    bool PlayObjectState(ActionAnim& action, engine::Animator& animator, int stateHash,
                         bool isSkipping) override;
    float RunObjectBlendShape(ActionAnim& action) override;

private:
    void SetDirection(engine::Animator& animator);
    void PlayTurn(float direction);
    // A player able to jump.
    bool CanJump() const;

    CachedParameter angle_{engine::AnimatorControllerParameterType::Float};
    CachedParameter direction_{engine::AnimatorControllerParameterType::Int};
};

}  // namespace QV
