#pragma once
// Affects a character's animation through its animation engine: plays or stops a custom
// animation, changes a standard animation, speed or sound, changes an animator parameter, or
// returns the character to idle. What each choice does is the engine's; the action binds the
// character and hands its assignment, run and skip to it.

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/characters/animation/AnimActionTypes.h"
#include "qv/core/AnimLayer.h"

namespace QV {

class AnimEngine;
class Char;

class ActionCharAnim : public Action {
public:
    // The character: the player by playerID (or an Integer parameter), else the parameter's
    // object, the object with the Constant ID, or animChar.
    engine::Ref<Char> animChar;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    engine::Ref<Char> runtimeAnimChar;

    AnimMethodChar method = AnimMethodChar::PlayCustom;
    AnimMethodCharStateMachine methodStateMachine =
        AnimMethodCharStateMachine::ChangeParameterValue;
    engine::Ref<engine::AnimationClip> clip;
    int clipParameterID = -1;
    // An animator state name.
    std::string clip2D;
    int clip2DParameterID = -1;
    bool includeDirection = false;
    AnimLayer layer = AnimLayer::Base;
    int layerInt = 0;
    engine::AnimationBlendMode blendMode = engine::AnimationBlendMode::Blend;
    AnimPlayMode playMode = AnimPlayMode::PlayOnce;
    AnimPlayModeBase playModeBase = AnimPlayModeBase::PlayOnceAndClamp;
    float fadeTime = 0.0f;
    AnimStandard standard = AnimStandard::Idle;
    bool changeSpeed = false;
    float newSpeed = 0.0f;
    int newSpeedParameterID = -1;
    bool changeSound = false;
    engine::Ref<engine::AudioClip> newSound;
    int newSoundParameterID = -1;
    bool idleAfter = true;
    bool idleAfterCustom = false;
    bool hideHead = false;
    bool doLoop = false;
    StateMachineCharParameter stateMachineCharParameter = StateMachineCharParameter::MoveSpeedFloat;
    StateMachineParameterType stateMachineParameterType = StateMachineParameterType::Float;
    std::string parameterName;
    int parameterNameID = -1;
    float parameterValue = 0.0f;
    int parameterValueParameterID = -1;

    // Run state for the engines.
    std::string runtimeClip2D;
    bool enteredCorrectState = false;
    int startingIdleHash = 0;

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "Animate"; }
    std::string Description() const override {
        return "Affects a Character's animation. Can play or stop a custom animation, change a "
               "standard animation (idle, walk or run), change a footstep sound, or revert the "
               "Character to idle.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;
    // A warning that names the action.
    void ReportWarning(const std::string& message) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(animChar);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(method);
        QV_FIELD(methodStateMachine);
        QV_FIELD(clip);
        QV_FIELD(clipParameterID);
        QV_FIELD(clip2D);
        QV_FIELD(clip2DParameterID);
        QV_FIELD(includeDirection);
        QV_FIELD(layer);
        QV_FIELD(layerInt);
        QV_FIELD(blendMode);
        QV_FIELD(playMode);
        QV_FIELD(playModeBase);
        QV_FIELD(fadeTime);
        QV_FIELD(standard);
        QV_FIELD(changeSpeed);
        QV_FIELD(newSpeed);
        QV_FIELD(newSpeedParameterID);
        QV_FIELD(changeSound);
        QV_FIELD(newSound);
        QV_FIELD(newSoundParameterID);
        QV_FIELD(idleAfter);
        QV_FIELD(idleAfterCustom);
        QV_FIELD(hideHead);
        QV_FIELD(doLoop);
        QV_FIELD(stateMachineCharParameter);
        QV_FIELD(stateMachineParameterType);
        QV_FIELD(parameterName);
        QV_FIELD(parameterNameID);
        QV_FIELD(parameterValue);
        QV_FIELD(parameterValueParameterID);
    }

private:
    AnimEngine* Engine() const;
};

}  // namespace QV
