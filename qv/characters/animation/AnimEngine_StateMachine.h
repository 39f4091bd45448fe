#pragma once
// Drives an animator state machine through its parameters: every frame the character's speed,
// talking, turning, jumping, grounding, head angles, lip-sync frame and expression go into the
// parameters the character names, and the designer's state machine does the rest. Actions
// change parameters, rename the standard ones or play a state and wait for it. Root motion
// turns the body.

#include "engine/animation/Animator.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/characters/animation/CachedParameter.h"

namespace QV {

class AnimEngine_StateMachine : public AnimEngine {
public:
    void Declare(Char* _character) override;
    bool IKEnabled() const override { return true; }
    PlayerData& SavePlayerData(PlayerData& playerData, Player* player) override;
    void LoadPlayerData(PlayerData& playerData, Player* player) override;
    NPCData& SaveNPCData(NPCData& npcData, NPC* npc) override;
    void LoadNPCData(NPCData& npcData, NPC* npc) override;
    void ActionCharAnimAssignValues(ActionCharAnim* action,
                                    std::vector<ActionParameter>* parameters) override;
    float ActionCharAnimRun(ActionCharAnim* action) override;
    void ActionCharAnimSkip(ActionCharAnim* action) override;
    std::string ActionAnimLabel(ActionAnim* action) override;
    void ActionAnimAssignValues(ActionAnim* action,
                                std::vector<ActionParameter>* parameters) override;
    float ActionAnimRun(ActionAnim* action) override;
    void ActionAnimSkip(ActionAnim* action) override;
    float ActionCharRenderRun(ActionCharRender* action) override;
    void PlayIdle() override;
    void PlayWalk() override;
    void PlayRun() override;
    void PlayTalk() override;
    void PlayVertical() override;
    void PlayJump() override;
    void TurnHead(engine::Vector2 angles) override;
    void OnSetExpression() override;
    void ActionSpeechRun(ActionSpeech* action) override;
    void ActionSpeechSkip(ActionSpeech* action) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine);
    }

protected:
    engine::Animator* CharacterAnimator() const;
    // Speed, talking, turn and jump: the per-frame parameters of idle, walk and run.
    virtual void PlayStandard();
    void AnimTalk(engine::Animator& animator);
    // The character action's work, run (isSkipping false) or skipped.
    float ProcessCharAction(ActionCharAnim& action, bool isSkipping);
    // The object action's work for all but a skipped blend shape.
    float ProcessObjectAction(ActionAnim& action, bool isSkipping);
    // SetStandard: renames the standard parameter, with the speed and sound changes.
    virtual void SetStandardParameter(ActionCharAnim& action);
    // The object action's state: cross-faded to when the animator has it, else a warning and
    // false (there is nothing to wait for).
    virtual bool PlayObjectState(ActionAnim& action, engine::Animator& animator, int stateHash,
                                 bool isSkipping);
    // The object action's blend shape, run.
    virtual float RunObjectBlendShape(ActionAnim& action);
    // An action's parameter value from its list parameter, kept as a float by the type.
    static float AssignParameterValue(std::vector<ActionParameter>* parameters, int parameterID,
                                      StateMachineParameterType type, float value);

    CachedParameter moveSpeed_{engine::AnimatorControllerParameterType::Float};
    CachedParameter talk_{engine::AnimatorControllerParameterType::Bool};
    CachedParameter turn_{engine::AnimatorControllerParameterType::Float};
    CachedParameter jump_{engine::AnimatorControllerParameterType::Bool};
    CachedParameter vertical_{engine::AnimatorControllerParameterType::Float};
    CachedParameter grounded_{engine::AnimatorControllerParameterType::Bool};
    CachedParameter headYaw_{engine::AnimatorControllerParameterType::Float};
    CachedParameter headPitch_{engine::AnimatorControllerParameterType::Float};
    CachedParameter expression_{engine::AnimatorControllerParameterType::Int};
    CachedParameter phoneme_{engine::AnimatorControllerParameterType::Int};
    CachedParameter phonemeNormalised_{engine::AnimatorControllerParameterType::Float};
};

}  // namespace QV
