/*
 * Writes the character's state to animator parameters each time a Play method is called, leaving
 * the transitions to the animator. Idle, walk, run and talk all end in PlayStandard, which a
 * derived engine can replace as a whole. Actions go through ProcessCharAction or
 * ProcessObjectAction, shared by running and skipping: the first call starts, and while isRunning
 * is set later calls wait. The AssignValues methods must come before the object actions, because
 * they resolve the animator or shape object those use. The save records carry parameter names and
 * not animation names.
 */
#include "qv/characters/animation/AnimEngine_StateMachine.h"

#include "engine/core/GameObject.h"
#include "qv/actions/character/ActionCharAnim.h"
#include "qv/actions/character/ActionCharRender.h"
#include "qv/actions/dialogue/ActionSpeech.h"
#include "qv/actions/object/ActionAnim.h"
#include "qv/characters/Char.h"
#include "qv/characters/NPCData.h"
#include "qv/characters/Player.h"
#include "qv/save/records/PlayerData.h"
#include "qv/variables/GVar.h"

namespace QV {

void AnimEngine_StateMachine::Declare(Char* _character) {
    character = _character;
    turningStyle = TurningStyle::RootMotion;
    // The head is updated constantly only when IK turns it; a null character gives false.
    updateHeadAlways(_character && _character->ikHeadTurning);
}

engine::Animator* AnimEngine_StateMachine::CharacterAnimator() const {
    Char* c = character.get();
    return c ? c->GetAnimator() : nullptr;
}

// ---- Save records: the names of the three standard parameters ----

PlayerData& AnimEngine_StateMachine::SavePlayerData(PlayerData& playerData, Player* player) {
    if (!player) return playerData;
    // The record's fields are reused: the walk field holds the move-speed parameter and the run
    // field the turn parameter. LoadPlayerData has to keep the same pairing, or the names would
    // come back swapped.
    playerData.playerWalkAnim = player->moveSpeedParameter;
    playerData.playerTalkAnim = player->talkParameter;
    playerData.playerRunAnim = player->turnParameter;
    return playerData;
}

void AnimEngine_StateMachine::LoadPlayerData(PlayerData& playerData, Player* player) {
    if (!player) return;
    // Names are copied as they stand, so an empty one in the record clears the character's
    // parameter.
    player->moveSpeedParameter = playerData.playerWalkAnim;
    player->talkParameter = playerData.playerTalkAnim;
    player->turnParameter = playerData.playerRunAnim;
}

NPCData& AnimEngine_StateMachine::SaveNPCData(NPCData& npcData, NPC* npc) {
    if (!npc) return npcData;
    // The same pairing as for the player, walk for move speed and run for turn, and LoadNPCData
    // relies on it.
    npcData.walkAnim = npc->moveSpeedParameter;
    npcData.talkAnim = npc->talkParameter;
    npcData.runAnim = npc->turnParameter;
    return npcData;
}

void AnimEngine_StateMachine::LoadNPCData(NPCData& npcData, NPC* npc) {
    if (!npc) return;
    npc->moveSpeedParameter = npcData.walkAnim;
    npc->talkParameter = npcData.talkAnim;
    npc->turnParameter = npcData.runAnim;
}

// ---- Per frame ----

void AnimEngine_StateMachine::AnimTalk(engine::Animator& animator) {
    // Needs a character; callers get here only with an animator from CharacterAnimator, which
    // returns one only when character is set.
    Char& c = *character;
    talk_.SetBool(animator, c.talkParameter, c.isTalking());
    // Without a lip-sync object the phoneme parameters are not written and keep their last values.
    if (c.LipSyncGameObject()) {
        phoneme_.SetInteger(animator, c.phonemeParameter, c.GetLipSyncFrame());
        phonemeNormalised_.SetFloat(animator, c.phonemeNormalisedParameter,
                                    c.GetLipSyncNormalised());
    }
    if (c.useExpressions)
        expression_.SetInteger(animator, c.expressionParameter, c.GetExpressionID());
}

void AnimEngine_StateMachine::PlayStandard() {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    Char& c = *character;
    moveSpeed_.SetFloat(*animator, c.moveSpeedParameter, c.GetMoveSpeed(true));
    AnimTalk(*animator);
    turn_.SetFloat(*animator, c.turnParameter, c.GetTurnFloat());
    // Writing isJumping on each call also takes back the true set by PlayJump once the jump is
    // over. For characters other than the player the parameter is not touched.
    if (c.IsPlayer()) jump_.SetBool(*animator, c.jumpParameter, c.isJumping);
}

void AnimEngine_StateMachine::PlayIdle() {
    PlayStandard();
}

void AnimEngine_StateMachine::PlayWalk() {
    PlayStandard();
}

void AnimEngine_StateMachine::PlayRun() {
    PlayStandard();
}

void AnimEngine_StateMachine::PlayTalk() {
    // Talking is a parameter that AnimTalk writes on each call, so no separate talk state has to
    // be started.
    PlayIdle();
}

void AnimEngine_StateMachine::PlayVertical() {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    Char& c = *character;
    vertical_.SetFloat(*animator, c.verticalMovementParameter, c.heightChange);
    // Characters with no grounded parameter skip the IsGrounded query altogether.
    if (!c.isGroundedParameter.empty()) {
        grounded_.SetBool(*animator, c.isGroundedParameter, c.IsGrounded(true));
    }
}

void AnimEngine_StateMachine::PlayJump() {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    Char& c = *character;
    // Sets true outright without looking at isJumping, then refreshes the talk values so that
    // speech goes on during the jump.
    if (c.IsPlayer()) jump_.SetBool(*animator, c.jumpParameter, true);
    AnimTalk(*animator);
}

void AnimEngine_StateMachine::TurnHead(engine::Vector2 angles) {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    headYaw_.SetFloat(*animator, character->headYawParameter, angles.x);
    headPitch_.SetFloat(*animator, character->headPitchParameter, angles.y);
}

void AnimEngine_StateMachine::OnSetExpression() {
    MapExpressionToShapeable();
}

// ---- Actions ----

float AnimEngine_StateMachine::AssignParameterValue(std::vector<ActionParameter>* parameters,
                                                    int parameterID, StateMachineParameterType type,
                                                    float value) {
    // Every kind of value travels as a float. An Int is converted before the lookup and back after
    // it; a Bool counts as true above 0, so 0.3 goes in as true, and a true result comes back as
    // 1. A Trigger carries no value and returns what it was given.
    switch (type) {
        case StateMachineParameterType::Float:
            return Action::AssignFloat(parameters, parameterID, value);
        case StateMachineParameterType::Int:
            return static_cast<float>(
                Action::AssignInteger(parameters, parameterID, GVar::FloatToInt(value)));
        case StateMachineParameterType::Bool:
            return Action::AssignBoolean(parameters, parameterID, value > 0.0f) ? 1.0f : 0.0f;
        case StateMachineParameterType::Trigger:
            break;
    }
    return value;
}

void AnimEngine_StateMachine::ActionCharAnimAssignValues(ActionCharAnim* action,
                                                         std::vector<ActionParameter>* parameters) {
    if (!action) return;
    if (action->methodStateMachine == AnimMethodCharStateMachine::ChangeParameterValue) {
        action->parameterValue =
            AssignParameterValue(parameters, action->parameterValueParameterID,
                                 action->stateMachineParameterType, action->parameterValue);
    }
    // A negative fade time counts as 0 from here on, so the fades below never receive one.
    if (action->fadeTime < 0.0f) action->fadeTime = 0.0f;
}

float AnimEngine_StateMachine::ProcessCharAction(ActionCharAnim& action, bool isSkipping) {
    Char* c = character.get();
    if (!c) return 0.0f;
    engine::Animator* animator = c->GetAnimator();
    switch (action.methodStateMachine) {
        case AnimMethodCharStateMachine::ChangeParameterValue:
            // An empty parameter name or a missing animator makes this a step without effect, and
            // the action still finishes.
            if (animator && !action.parameterName.empty()) {
                SetParameterValue(*animator, action.parameterName, action.stateMachineParameterType,
                                  action.parameterValue, isSkipping);
            }
            return 0.0f;
        case AnimMethodCharStateMachine::SetStandard:
            SetStandardParameter(action);
            return 0.0f;
        case AnimMethodCharStateMachine::PlayCustom:
            if (!animator) return 0.0f;
            // Only the call that starts the clip fades to it. Later calls go to WaitForState,
            // since fading again on each poll would keep restarting the clip.
            if (!action.isRunning) {
                if (action.clip2D.empty()) return 0.0f;
                animator->CrossFade(action.clip2D, action.fadeTime, action.layerInt);
                // A skipped action still starts its fade but must not become running, because
                // nobody will come back to poll it.
                if (!action.willWait || isSkipping) return 0.0f;
                action.isRunning = true;
                action.enteredCorrectState = false;
                return Action::defaultPauseTime;
            }
            return WaitForState(action, *animator, action.layerInt,
                                engine::Animator::StringToHash(action.clip2D),
                                action.enteredCorrectState);
    }
    return 0.0f;
}

void AnimEngine_StateMachine::SetStandardParameter(ActionCharAnim& action) {
    Char& c = *character;
    switch (action.stateMachineCharParameter) {
        case StateMachineCharParameter::MoveSpeedFloat:
            c.moveSpeedParameter = action.parameterName;
            // Both scales are set together, whichever standard is chosen: walk takes newSpeed and
            // run takes parameterValue. With 0.5 and 2, walking is scaled by 0.5 and running by 2.
            // The sound below does follow the chosen standard.
            if (action.changeSpeed) {
                c.walkSpeedScale = action.newSpeed;
                c.runSpeedScale = action.parameterValue;
            }
            if (action.changeSound) {
                if (action.standard == AnimStandard::Walk) c.walkSound = action.newSound.get();
                if (action.standard == AnimStandard::Run) c.runSound = action.newSound.get();
            }
            break;
        case StateMachineCharParameter::TalkBool:
            c.talkParameter = action.parameterName;
            break;
        case StateMachineCharParameter::TurnFloat:
            c.turnParameter = action.parameterName;
            break;
    }
}

float AnimEngine_StateMachine::ActionCharAnimRun(ActionCharAnim* action) {
    return action ? ProcessCharAction(*action, false) : 0.0f;
}

void AnimEngine_StateMachine::ActionCharAnimSkip(ActionCharAnim* action) {
    if (action) ProcessCharAction(*action, true);
}

void AnimEngine_StateMachine::ActionSpeechRun(ActionSpeech* action) {
    Char* speaker = action ? action->runtimeSpeaker.get() : nullptr;
    // The clips play on the speaker's animator, who may be another character than this engine's,
    // and on the speaker's own head and mouth layers. An empty clip leaves its layer alone.
    engine::Animator* animator = speaker ? speaker->GetAnimator() : nullptr;
    if (!animator) return;
    if (!action->headClip2D.empty())
        animator->CrossFade(action->headClip2D, 0.1f, speaker->headLayer);
    if (!action->mouthClip2D.empty()) {
        animator->CrossFade(action->mouthClip2D, 0.1f, speaker->mouthLayer);
    }
}

void AnimEngine_StateMachine::ActionSpeechSkip(ActionSpeech*) {}

std::string AnimEngine_StateMachine::ActionAnimLabel(ActionAnim* action) {
    if (!action || !action->animator) return {};
    std::string label = action->animator->gameObject()->name;
    if (action->methodStateMachine == AnimMethodStateMachine::ChangeParameterValue &&
        !action->parameterName.empty()) {
        label += " - " + action->parameterName;
    } else if (action->methodStateMachine == AnimMethodStateMachine::BlendShape) {
        label += " - Shapekey";
    }
    return label;
}

void AnimEngine_StateMachine::ActionAnimAssignValues(ActionAnim* action,
                                                     std::vector<ActionParameter>* parameters) {
    if (!action) return;
    // A blend shape works on a Shapeable and the other methods on an animator, so only the one
    // that will be used is resolved.
    if (action->methodStateMachine == AnimMethodStateMachine::BlendShape) {
        action->runtimeShapeObject = Action::AssignFile<Shapeable>(
            parameters, action->parameterID, action->constantID, action->shapeObject.get());
    } else {
        action->runtimeAnimator = Action::AssignFile<engine::Animator>(
            parameters, action->parameterID, action->constantID, action->animator.get());
    }
    if (action->methodStateMachine == AnimMethodStateMachine::ChangeParameterValue) {
        action->parameterValue =
            AssignParameterValue(parameters, action->parameterValueParameterID,
                                 action->stateMachineParameterType, action->parameterValue);
    }
    if (action->fadeTime < 0.0f) action->fadeTime = 0.0f;
}

float AnimEngine_StateMachine::ProcessObjectAction(ActionAnim& action, bool isSkipping) {
    engine::Animator* animator = action.runtimeAnimator.get();
    switch (action.methodStateMachine) {
        case AnimMethodStateMachine::ChangeParameterValue:
            if (animator && !action.parameterName.empty()) {
                SetParameterValue(*animator, action.parameterName, action.stateMachineParameterType,
                                  action.parameterValue, isSkipping);
            }
            return 0.0f;
        case AnimMethodStateMachine::PlayCustom: {
            if (!animator || action.clip2D.empty()) return 0.0f;
            const int hash = engine::Animator::StringToHash(action.clip2D);
            if (!action.isRunning) {
                // Derived engines replace only this step; the waiting around it stays the same for
                // them.
                const bool played = PlayObjectState(action, *animator, hash, isSkipping);
                // When the state could not be played the action ends here, as waiting would look
                // for a state that is never entered.
                if (!played || !action.willWait || isSkipping) return 0.0f;
                action.isRunning = true;
                action.enteredCorrectState = false;
                return Action::defaultPauseTime;
            }
            return WaitForState(action, *animator, action.layerInt, hash,
                                action.enteredCorrectState);
        }
        case AnimMethodStateMachine::BlendShape:
            return RunObjectBlendShape(action);
    }
    return 0.0f;
}

bool AnimEngine_StateMachine::PlayObjectState(ActionAnim& action, engine::Animator& animator,
                                              int stateHash, bool) {
    // False makes ProcessObjectAction finish without waiting, after the warning has been reported.
    if (!animator.HasState(action.layerInt, stateHash)) {
        action.ReportWarning(
            "Cannot play clip " + action.clip2D + " on " + animator.gameObject()->name,
            animator.gameObject());
        return false;
    }
    animator.CrossFade(stateHash, action.fadeTime, action.layerInt);
    return true;
}

float AnimEngine_StateMachine::RunObjectBlendShape(ActionAnim& action) {
    // The second call comes after the fade time returned below has passed, so it only closes the
    // action and must not apply the shape again.
    if (action.isRunning) {
        action.isRunning = false;
        return 0.0f;
    }
    Shapeable* shapes = action.runtimeShapeObject.get();
    // A negative key means no shape is selected.
    if (action.shapeKey < 0 || !shapes) return 0.0f;
    shapes->Change(action.shapeKey, action.shapeValue, action.fadeTime);
    if (!action.willWait) return 0.0f;
    action.isRunning = true;
    // The length of the fade is known, so it is returned as one wait instead of being polled: a
    // fade of 2 returns 2, and the next call ends the action.
    return action.fadeTime;
}

float AnimEngine_StateMachine::ActionAnimRun(ActionAnim* action) {
    return action ? ProcessObjectAction(*action, false) : 0.0f;
}

void AnimEngine_StateMachine::ActionAnimSkip(ActionAnim* action) {
    if (!action) return;
    // Handled apart from ProcessObjectAction because RunObjectBlendShape would mark a waiting
    // action as running, and a skip has no later call to clear that.
    if (action->methodStateMachine == AnimMethodStateMachine::BlendShape) {
        if (Shapeable* shapes = action->runtimeShapeObject.get()) {
            shapes->Change(action->shapeKey, action->shapeValue, action->fadeTime);
        }
        return;
    }
    ProcessObjectAction(*action, true);
}

float AnimEngine_StateMachine::ActionCharRenderRun(ActionCharRender* action) {
    // Applies the scale lock alone, where the sprite engines call ApplySpriteRenderLocks instead.
    if (action) ApplyScaleLock(*action);
    return 0.0f;
}

}  // namespace QV
