/*
 * Writes the sprite character's speed, turn, jump, talk, angle and direction to animator
 * parameters and leaves the choice of state to the animator. The idle, walk and run calls arrive
 * from the base class through PlayStandard, while the turn, jump, vertical and head calls have
 * their own versions here. Object actions still run through the base class's ProcessObjectAction,
 * with PlayObjectState and RunObjectBlendShape replaced. CharacterAnimator is checked first in
 * each per-frame method; a non-null result also proves that character is set.
 */
#include "qv/characters/animation/AnimEngine_SpritesNativeComplex.h"

#include "engine/core/GameObject.h"
#include "qv/actions/character/ActionCharAnim.h"
#include "qv/actions/character/ActionCharRender.h"
#include "qv/actions/object/ActionAnim.h"
#include "qv/characters/Char.h"

namespace QV {

namespace {

// A head yaw (the character's scaled units) as a sprite angle in degrees, snapped like the
// body's.
float HeadYawAngle(float yaw, float spriteAngle, AngleSnapping snapping) {
    float a = yaw * 57.29578f + spriteAngle;
    // One correction is enough for sums from -360 to 720. A yaw of 0.5 with a sprite angle of 350
    // gives 378.65, which becomes 18.65 before snapping; exactly 360 is left as it is.
    if (a > 360.0f) a -= 360.0f;
    if (a < 0.0f) a += 360.0f;
    return Char::SnapAngle(a, snapping);
}

}  // namespace

void AnimEngine_SpritesNativeComplex::Declare(Char* _character) {
    character = _character;
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
    updateHeadAlways(true);
    // Its animator handles every direction itself.
    if (_character) _character->frameFlipping = QV_2DFrameFlipping::None;
}

bool AnimEngine_SpritesNativeComplex::CanJump() const {
    const Char* c = character.get();
    return c && c->IsPlayer() && c->IsCapableOfJumping();
}

void AnimEngine_SpritesNativeComplex::SetDirection(engine::Animator& animator) {
    Char& c = *character;
    angle_.SetFloat(animator, c.angleParameter, c.spriteAngle);
    // The angle is written for every character, the direction number only for one that has
    // directions; for others that parameter keeps its value.
    if (c.spriteDirectionData().HasDirections()) {
        direction_.SetInteger(animator, c.directionParameter, c.GetSpriteDirectionInt());
    }
}

void AnimEngine_SpritesNativeComplex::PlayStandard() {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    Char& c = *character;
    moveSpeed_.SetFloat(*animator, c.moveSpeedParameter, c.GetMoveSpeed(false));
    if (CanJump()) jump_.SetBool(*animator, c.jumpParameter, c.isJumping);
    AnimTalk(*animator);
    // Clears what PlayTurn wrote, which would otherwise stay in the animator after the turn has
    // ended.
    turn_.SetFloat(*animator, c.turnParameter, 0.0f);
    SetDirection(*animator);
}

void AnimEngine_SpritesNativeComplex::PlayTurn(float direction) {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    Char& c = *character;
    // -1 stands for left and 1 for right. The move speed is set to 0 as well, so the animator does
    // not see a walk and a turn on the spot together.
    turn_.SetFloat(*animator, c.turnParameter, direction);
    AnimTalk(*animator);
    moveSpeed_.SetFloat(*animator, c.moveSpeedParameter, 0.0f);
    SetDirection(*animator);
}

void AnimEngine_SpritesNativeComplex::PlayTurnLeft() {
    PlayTurn(-1.0f);
}

void AnimEngine_SpritesNativeComplex::PlayTurnRight() {
    PlayTurn(1.0f);
}

void AnimEngine_SpritesNativeComplex::PlayVertical() {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    Char& c = *character;
    vertical_.SetFloat(*animator, c.verticalMovementParameter, c.heightChange);
    // Stricter than the base class, which asks only for a parameter name: a character that cannot
    // jump has its grounded parameter left alone.
    if (CanJump() && !c.isGroundedParameter.empty()) {
        grounded_.SetBool(*animator, c.isGroundedParameter, c.IsGrounded(true));
    }
}

void AnimEngine_SpritesNativeComplex::PlayJump() {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    if (CanJump()) jump_.SetBool(*animator, character->jumpParameter, true);
    AnimTalk(*animator);
}

void AnimEngine_SpritesNativeComplex::TurnHead(engine::Vector2 angles) {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    Char& c = *character;
    // Adding the body's angle makes this the direction the head faces and not its offset from the
    // body, unlike the base class, which writes the raw yaw and also the pitch.
    headYaw_.SetFloat(*animator, c.headYawParameter,
                      HeadYawAngle(angles.x, c.spriteAngle, c.angleSnapping));
}

void AnimEngine_SpritesNativeComplex::OnSetExpression() {
    // Calls AnimEngine directly and so passes over the state-machine version, which maps
    // expressions to shapes.
    AnimEngine::OnSetExpression();
}

void AnimEngine_SpritesNativeComplex::ActionSpeechRun(ActionSpeech* action) {
    AnimEngine::ActionSpeechRun(action);
}

void AnimEngine_SpritesNativeComplex::SetStandardParameter(ActionCharAnim& action) {
    Char& c = *character;
    // An empty name keeps the present parameter, so an action can change just the speed or sound.
    if (!action.parameterName.empty()) {
        switch (action.stateMachineCharParameter) {
            case StateMachineCharParameter::MoveSpeedFloat:
                c.moveSpeedParameter = action.parameterName;
                break;
            case StateMachineCharParameter::TalkBool:
                c.talkParameter = action.parameterName;
                break;
            case StateMachineCharParameter::TurnFloat:
                c.turnParameter = action.parameterName;
                break;
        }
    }
    if (action.stateMachineCharParameter != StateMachineCharParameter::MoveSpeedFloat) return;
    // Walk and Run each take newSpeed for their own scale, so one action changes one of them; the
    // base class sets both at once.
    if (action.standard == AnimStandard::Walk) {
        if (action.changeSpeed) c.walkSpeedScale = action.newSpeed;
        if (action.changeSound) c.walkSound = action.newSound.get();
    } else if (action.standard == AnimStandard::Run) {
        if (action.changeSpeed) c.runSpeedScale = action.newSpeed;
        if (action.changeSound) c.runSound = action.newSound.get();
    }
}

bool AnimEngine_SpritesNativeComplex::PlayObjectState(ActionAnim& action,
                                                      engine::Animator& animator, int stateHash,
                                                      bool isSkipping) {
    // Skipping uses a fade of 0 so the state shows at once. The constant true lets
    // ProcessObjectAction go on to wait when the action asks for it.
    animator.CrossFade(stateHash, isSkipping ? 0.0f : action.fadeTime, action.layerInt);
    return true;
}

float AnimEngine_SpritesNativeComplex::RunObjectBlendShape(ActionAnim&) {
    // Zero tells the caller there is nothing to wait for, so a blend-shape action finishes at
    // once.
    return 0.0f;
}

std::string AnimEngine_SpritesNativeComplex::ActionAnimLabel(ActionAnim* action) {
    if (!action || !action->animator) return {};
    std::string label = action->animator->gameObject()->name;
    if (action->methodStateMachine == AnimMethodStateMachine::ChangeParameterValue &&
        !action->parameterName.empty()) {
        label += " - " + action->parameterName;
    }
    return label;
}

void AnimEngine_SpritesNativeComplex::ActionAnimSkip(ActionAnim* action) {
    if (action) ProcessObjectAction(*action, true);
}

float AnimEngine_SpritesNativeComplex::ActionCharRenderRun(ActionCharRender* action) {
    if (action) ApplySpriteRenderLocks(*action);
    return 0.0f;
}

}  // namespace QV
