#pragma once
// Animates an object that is not a character: plays or stops a clip, changes an animator
// parameter or state, or moves a blend shape. The action owns an animation engine of the kind
// it names (with no character) and hands its assignment, run and skip to it.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/characters/CharEnums.h"
#include "qv/characters/animation/AnimActionTypes.h"
#include "qv/sceneobjects/Shapeable.h"

namespace QV {

class AnimEngine;

enum class WrapMode2D { Once = 0, Loop = 1, PingPong = 2 };
QV_ENUM_TABLE(WrapMode2D, {WrapMode2D::Once, "Once"}, {WrapMode2D::Loop, "Loop"},
              {WrapMode2D::PingPong, "PingPong"})

class ActionAnim : public Action {
public:
    // The kind of engine made for the object ("AnimEngine_" + the kind, or customClassName).
    AnimationEngine animationEngine = AnimationEngine::Legacy;
    std::string customClassName;

    AnimMethod method = AnimMethod::PlayCustom;
    AnimMethodStateMachine methodStateMachine = AnimMethodStateMachine::ChangeParameterValue;
    // The legacy clip player, and the one in use for this run.
    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Animation> runtimeAnim;
    engine::Ref<engine::AnimationClip> clip;
    int clipParameterID = -1;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> runtimeAnimator;
    // The sprite object a 2D clip plays on, and the clip: an animator state name.
    engine::Ref<engine::GameObject> _anim2D;
    std::string clip2D;
    int clip2DParameterID = -1;
    WrapMode2D wrapMode2D = WrapMode2D::Once;
    int layerInt = 0;
    float fadeTime = 0.0f;
    engine::AnimationBlendMode blendMode = engine::AnimationBlendMode::Blend;
    AnimPlayMode playMode = AnimPlayMode::PlayOnce;
    engine::Ref<Shapeable> shapeObject;
    engine::Ref<Shapeable> runtimeShapeObject;
    int shapeKey = 0;
    float shapeValue = 0.0f;
    std::string parameterName;
    int parameterNameID = -1;
    StateMachineParameterType stateMachineParameterType = StateMachineParameterType::Float;
    float parameterValue = 0.0f;
    int parameterValueParameterID = -1;
    bool enteredCorrectState = false;
    // The player's shapeable takes a blend shape instead of the object.
    bool isPlayer = false;
    // The object's binding: a parameter, else the object with the Constant ID.
    int parameterID = -1;
    int constantID = 0;

    std::unique_ptr<AnimEngine> animEngine;

    ActionAnim();
    ~ActionAnim() override;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Animate"; }
    std::string Description() const override {
        return "Causes a GameObject to play or stop an animation, or modify a Blend Shape. The "
               "available options will differ depending on the chosen animation engine.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;
    // The engine's label for the action.
    std::string Label();
    void ReportWarning(const std::string& message, const engine::Object* context = nullptr) const;
    // A blend shape on the player.
    bool PlayerBlendShape() const;
    // Makes the engine when missing or of another class than the kind names.
    AnimEngine* ResetAnimationEngine();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(animationEngine);
        QV_FIELD(customClassName);
        QV_FIELD(method);
        QV_FIELD(methodStateMachine);
        QV_FIELD(_anim);
        QV_FIELD(clip);
        QV_FIELD(clipParameterID);
        QV_FIELD(animator);
        QV_FIELD(_anim2D);
        QV_FIELD(clip2D);
        QV_FIELD(clip2DParameterID);
        QV_FIELD(wrapMode2D);
        QV_FIELD(layerInt);
        QV_FIELD(fadeTime);
        QV_FIELD(blendMode);
        QV_FIELD(playMode);
        QV_FIELD(shapeObject);
        QV_FIELD(shapeKey);
        QV_FIELD(shapeValue);
        QV_FIELD(parameterName);
        QV_FIELD(parameterNameID);
        QV_FIELD(stateMachineParameterType);
        QV_FIELD(parameterValue);
        QV_FIELD(parameterValueParameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(parameterID);
        QV_FIELD(constantID);
    }
};

}  // namespace QV
