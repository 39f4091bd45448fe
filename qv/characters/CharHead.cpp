// The character's head turning (with IK) and the objects it holds.

#include "qv/characters/Char.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/CharHelpers.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/save/Options.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/FacialAnimationIntegration.h"
#include "qv/speech/LipSyncKitIntegration.h"
#include "qv/speech/LipSyncTexture.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

using engine::Vector2;
using engine::Vector3;
using engine::VectorMath;

using namespace CharHelpers;

// ---- Head turning ----

Vector3 Char::HeadBasePoint() const {
    // The neck bone is the best answer. Without it the point is put at 80 percent of the
    // collider's height, so a height of 2 at scale 1 gives 1.6 above the character's position, and
    // with no collider the position itself is used.
    if (const engine::Transform* neck = neckBone.get()) return neck->position();
    const Vector3 position = Transform()->position();
    float height = 0.0f;
    if (const engine::CharacterController* controller = _characterController.get()) {
        height = controller->height;
    } else if (const engine::CapsuleCollider* capsule = _capsuleCollider.get()) {
        height = capsule->height;
    }
    if (height <= 0.0f) return position;
    return position + upDirection * height * Transform()->localScale().y * 0.8f;
}

// Returns yaw in x and pitch in y, positive to the right and upwards. With IK they are degrees;
// otherwise they are scaled down for the engine's TurnHead, so the two forms must not be mixed.
Vector2 Char::HeadAnglesToTarget(const Vector3& target) {
    const Vector3 position = Transform()->position();
    const Vector3& offset = headTurnTargetOffset;
    // In a 2D scene the screen's y becomes depth: a target 3 to the right and 2 up, with no
    // offset, gives (3, 0, 2). Only the offset's y counts as height there.
    const Vector3 v =
        SceneSettings::IsNative2D()
            ? Vector3(target.x - position.x + offset.x, offset.y, target.y - position.y + offset.z)
            : target + offset - position;
    const Vector3 f = Flatten3D(v);
    const Vector3 forward = TransformForward();
    // Limits the size of the angle before its sign is applied, so the range is the same on both
    // sides.
    const float maxYaw = animEngine && animEngine->isSpriteBased ? 100.0f : 70.0f;
    float yaw = 0.0f;
    // A zero-length vector has no angle to measure, for instance when the target is straight above
    // the character; yaw then stays 0.
    if (glm::length(f) * glm::length(forward) >= 1e-15f) {
        yaw = std::min(VectorMath::Angle(forward, f), maxYaw);
    }
    // The cross product points up when the target is to the right, so a downward one means left.
    if (glm::dot(glm::cross(forward, f), kWorldUp) < 0.0f) yaw = -yaw;

    // Pitch is measured from the head rather than from the character's position, so a target at
    // head height needs no tilt.
    const Vector3 w = target + offset - HeadBasePoint();
    float pitch = 0.0f;
    if (glm::length(f) > 0.0f && glm::length(w) > 0.0f) {
        pitch = std::min(VectorMath::Angle(f, w), 50.0f);
    }
    if (w.y < f.y) pitch = -pitch;

    if (!ikHeadTurning) {
        // Yaw of 30 degrees becomes 0.5, and the limit of 70 becomes about 1.17. Pitch also fades
        // as the target leaves the front: 30 degrees gives 1 straight ahead, 0.5 at the side and 0
        // directly behind.
        yaw /= 60.0f;
        pitch = pitch * (0.5f + 0.5f * glm::dot(forward, VectorMath::Normalized(f))) / 30.0f;
    }
    return {yaw, pitch};
}

void Char::CalculateHeadTurn() {
    // The angles are worked out afresh on each call, so a target that moves is followed. They are
    // not eased here; AnimateHeadTurn smooths the actual angles towards them.
    if (headFacing != HeadFacing::None && headTurnTarget) {
        headTurnWeight = headTurnWeightLerp.Update(headTurnWeight, 1.0f, headTurnSpeed);
        targetHeadAngles = HeadAnglesToTarget(headTurnTarget->position());
        return;
    }
    // Also reached when the target object is gone while headFacing is still set, so the head
    // returns to the front instead of freezing.
    targetHeadAngles = targetHeadAngleLerp.Update(targetHeadAngles, Vector2(0.0f), headTurnSpeed);
    headTurnWeight = headTurnWeightLerp.Update(headTurnWeight, 0.0f, headTurnSpeed);
}

void Char::AnimateHeadTurn() {
    // Sent before the early return, so a head at rest still has its pose applied. The angles eased
    // further down reach the engine on the next call.
    if (!ikHeadTurning && animEngine) animEngine->TurnHead(actualHeadAngles);
    // Already there: no speed to choose (and no game state to work out, every frame).
    if (actualHeadAngles == targetHeadAngles) return;
    // With a headTurnSpeed of 4, the head moves at 5 while it has something to look at, and at 3
    // in gameplay once the weight has faded out.
    float speed = headTurnSpeed * 1.25f;
    const StateHandler* handler = KickStarter::stateHandler();
    if (engine::Mathf::Approximately(headTurnWeight, 0.0f) && handler && handler->IsInGameplay()) {
        speed = headTurnSpeed * 0.75f;
    }
    actualHeadAngles = actualHeadAngleLerp.Update(actualHeadAngles, targetHeadAngles, speed);
}

bool Char::IsMovingHead() const {
    return std::fabs(actualHeadAngles.x - targetHeadAngles.x) >= 0.01f ||
           std::fabs(actualHeadAngles.y - targetHeadAngles.y) >= 0.01f;
}

void Char::SetHeadTurnTarget(engine::Transform* _headTurnTarget,
                             const Vector3& _headTurnTargetOffset, bool isInstant,
                             HeadFacing _headFacing) {
    if (_headFacing == HeadFacing::Hotspot && headFacing == HeadFacing::Manual) return;
    // Worked out before the fields are overwritten, as it compares against the old ones. Offsets
    // closer than about 0.00001 count as equal.
    const bool isNew = _headTurnTarget != headTurnTarget.get() ||
                       SqrDistance(_headTurnTargetOffset, headTurnTargetOffset) >= 1e-10f ||
                       headFacing == HeadFacing::None;
    headTurnTarget = _headTurnTarget;
    headTurnTargetOffset = _headTurnTargetOffset;
    headFacing = _headFacing;
    if (isInstant) {
        // An instant call without a target leaves the angles as they were, and the head jumps to
        // those.
        if (_headTurnTarget) targetHeadAngles = HeadAnglesToTarget(_headTurnTarget->position());
        headTurnWeight = 1.0f;
        // Making both pairs equal has AnimateHeadTurn apply the pose and return without easing.
        actualHeadAngles = targetHeadAngles;
        AnimateHeadTurn();
    }
    // Repeating the same request, as a caller may do each frame, raises no further event unless it
    // is instant.
    if (isNew || isInstant) {
        EventManager::Call_OnSetHeadTurnTarget(this, _headTurnTarget, _headTurnTargetOffset,
                                               isInstant);
    }
}

void Char::ClearHeadTurnTarget(bool isInstant) {
    // Only headFacing is reset. headTurnTarget is kept, so OnAnimatorIK can go on aiming the look
    // while CalculateHeadTurn fades the weight to zero.
    headFacing = HeadFacing::None;
    if (isInstant) {
        targetHeadAngles = Vector2(0.0f);
        headTurnWeight = 1.0f;
        actualHeadAngles = targetHeadAngles;
        AnimateHeadTurn();
        // Full weight was needed only while the pose was applied; zero makes OnAnimatorIK stop
        // aiming the head.
        headTurnWeight = 0.0f;
    }
    EventManager::Call_OnClearHeadTurnTarget(this, isInstant);
}

void Char::ClearHeadTurnTarget(bool isInstant, HeadFacing _headFacing) {
    // Lets one kind of request clear just its own target: clearing Hotspot leaves a Manual one in
    // place.
    if (headFacing == _headFacing) ClearHeadTurnTarget(isInstant);
}

Vector3 Char::GetHeadTurnTarget() const {
    // No target gives the zero vector, which a caller can't tell from a target at the world's
    // origin.
    if (headFacing == HeadFacing::None || !headTurnTarget) return Vector3(0.0f);
    return headTurnTarget->position() + headTurnTargetOffset;
}

void Char::SnapHeadMovement() {
    // Jumps to the angles last worked out; a target that has moved since then is not measured
    // again.
    headTurnWeight = 1.0f;
    actualHeadAngles = targetHeadAngles;
    AnimateHeadTurn();
}

Vector3 Char::CalculateIKHeadTurnPosition() const {
    // Expects degrees, which actualHeadAngles holds only while ikHeadTurning is on. The point lies
    // one unit out from the head: yaw 90 puts it to the right, and pitch 45 raises it by 1.
    const float yaw = actualHeadAngles.x * engine::Mathf::Deg2Rad;
    const float pitch = actualHeadAngles.y * engine::Mathf::Deg2Rad;
    const Vector3 look = TransformForward() * std::cos(yaw) + TransformRight() * std::sin(yaw);
    return HeadBasePoint() + look + upDirection * std::tan(pitch);
}

void Char::ListenToIK() {
    engine::Animator* animator = GetAnimator();
    // Nothing to do while the same Animator is still subscribed, or while there is still none.
    // Without this check each update would subscribe anew.
    if (animator == ikAnimator_.get() && (!animator || ikConnection_.Connected())) return;
    ikAnimator_ = animator;
    if (!animator) {
        ikConnection_.Disconnect();
        return;
    }
    ikConnection_ = animator->onAnimatorIK.Subscribe([this](int) {
        // Asks ikAnimator_ at the time of the call instead of capturing the raw pointer, so an
        // Animator that has gone is not used.
        if (engine::Animator* listened = ikAnimator_.get()) OnAnimatorIK(*listened);
    });
}

void Char::OnAnimatorIK(engine::Animator& animator) {
    if (!animEngine || !animEngine->IKEnabled()) return;
    // A timeline replaces the character's own head turn completely: if its target is missing, no
    // look is set here at all. The hands are handled in either case.
    if (timelineHeadTurnOverride) {
        if (const engine::Transform* target = timelineHeadTurnTarget.get()) {
            // This offset is in the target's own space and turns with it, whereas
            // headTurnTargetOffset is added in world space.
            animator.SetLookAtPosition(target->TransformPoint(timelineHeadTurnTargetOffset));
            animator.SetLookAtWeight(timelineHeadTurnWeight, bodyIKTurnFactor, headIKTurnFactor,
                                     eyesIKTurnFactor);
        }
    } else if (ikHeadTurning && headTurnWeight > 0.0f && headTurnTarget) {
        animator.SetLookAtPosition(CalculateIKHeadTurnPosition());
        animator.SetLookAtWeight(headTurnWeight, bodyIKTurnFactor, headIKTurnFactor,
                                 eyesIKTurnFactor);
    }
    leftHandIKController.OnAnimatorIK(animator, engine::AvatarIKGoal::LeftHand);
    rightHandIKController.OnAnimatorIK(animator, engine::AvatarIKGoal::RightHand);
}

// ---- Held objects ----

engine::Transform* Char::GetHandTransform(Hand hand) const {
    if (hand == Hand::Left) return leftHandBone.get();
    if (hand == Hand::Right) return rightHandBone.get();
    return nullptr;
}

bool Char::HoldObject(engine::GameObject* objectToHold, Hand hand) {
    if (!objectToHold) return false;
    // Any value other than Left is treated as Right, and the event below reports the side used.
    const Hand side = hand == Hand::Left ? Hand::Left : Hand::Right;
    (side == Hand::Left ? leftHandHeldObject : rightHandHeldObject) = objectToHold;
    engine::Transform* bone = GetHandTransform(side);
    if (!bone) {
        QVDebug::LogWarning("Character " + GetName() + " cannot hold object " + objectToHold->name +
                                " - no hand bone found.",
                            gameObject());
        return false;
    }
    // The parent comes first, since a local position of zero means the hand only once the bone is
    // the parent.
    objectToHold->transform()->SetParent(bone);
    objectToHold->transform()->localPosition(Vector3(0.0f));
    EventManager::Call_OnCharacterHoldObject(this, objectToHold, side);
    return true;
}

engine::GameObject* Char::ReleaseHeldObject(Hand hand, bool destroy) {
    engine::Ref<engine::GameObject>& held =
        hand == Hand::Left ? leftHandHeldObject : rightHandHeldObject;
    engine::GameObject* object = held.get();
    // An object that has since been moved out of this character's hierarchy is not taken back, and
    // the slot is left untouched.
    if (!object || !object->transform()->IsChildOf(Transform())) return nullptr;
    // The slot is emptied before the event, so listeners see a free hand while the object itself
    // still exists, even when it is about to be destroyed.
    held = nullptr;
    EventManager::Call_OnCharacterDropObject(this, object, hand);
    if (destroy) {
        if (engine::Host* host = engine::Host::Current()) host->Destroy(object);
        // The caller gets no pointer to an object that is being destroyed, so null can mean
        // destroyed as well as nothing released.
        return nullptr;
    }
    object->transform()->SetParent(nullptr);
    return object;
}

void Char::ReleaseHeldObjects(bool destroy) {
    ReleaseHeldObject(Hand::Left, destroy);
    ReleaseHeldObject(Hand::Right, destroy);
}

}  // namespace QV
