// The character's hand-off to its animation engine, and its sprites.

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

using engine::Quaternion;
using engine::QuaternionMath;
using engine::Vector3;
using engine::VectorMath;

using namespace CharHelpers;

// ---- Animation hand-off ----

void Char::AnimUpdate() {
    // Lips and head come first because they go on during a character animation shot, which then
    // cuts the method short before the body's state picks a clip. The engine's vertical and IK
    // work runs last, whichever clip was chosen.
    AnimEngine* engine = animEngine.get();
    if (!engine) return;
    const bool speechAnimates = activeSpeech && activeSpeech->IsAnimating();
    if (speechAnimates) ProcessLipSync();
    // IsMovingHead turns false once both head angles are within 0.01 of their targets, so a
    // resting head costs nothing unless the engine asks to be updated regardless.
    if (IsMovingHead() || engine->updateHeadAlways()) AnimateHeadTurn();
    if (activeCharacterAnimationShot) return;

    // Jumping outranks charState: a character in the air while in Move plays its jump and has its
    // standard audio stopped.
    if (isJumping) {
        engine->PlayJump();
        StopStandardAudio();
    } else {
        switch (charState) {
            case CharState::Idle:
            case CharState::Decelerate:
                // Turning on the spot beats talking, and talking beats idling. Decelerate shares
                // this branch, so a character that is slowing down no longer shows its walk or run
                // clip. A negative turnFloat means left; zero or above plays the right turn.
                if (IsTurning()) {
                    if (turnFloat < 0.0f) {
                        engine->PlayTurnLeft();
                    } else {
                        engine->PlayTurnRight();
                    }
                } else if (speechAnimates && (talkingAnimation == TalkingAnimation::Standard ||
                                              animationEngine == AnimationEngine::Custom)) {
                    // With TalkingAnimation::CustomFace the body keeps idling during speech,
                    // except under the Custom engine, which gets PlayTalk whatever
                    // talkingAnimation says.
                    engine->PlayTalk();
                } else {
                    engine->PlayIdle();
                }
                StopStandardAudio();
                break;
            case CharState::Move:
                if (isRunning) {
                    engine->PlayRun();
                } else {
                    engine->PlayWalk();
                }
                PlayStandardAudio();
                break;
            case CharState::Custom:
                // No clip is started for Custom, so the one already playing on the body is left
                // alone; only the movement audio is silenced.
                StopStandardAudio();
                break;
        }
    }

    // Fetched again because the calls above run engine code: had one of them replaced or reset
    // animEngine, the pointer taken at the top would be stale.
    engine = animEngine.get();
    if (!engine) return;
    engine->PlayVertical();
    if (engine->IKEnabled()) {
        const float dt = engine::Time::deltaTime();
        leftHandIKController.OnUpdate(dt);
        rightHandIKController.OnUpdate(dt);
        // Checked on each update, so that a changed Animator is picked up; ListenToIK returns
        // early while its subscription still stands.
        ListenToIK();
    }
}

engine::Animation* Char::GetAnimation() {
    // The search is made once. After a miss animationLooked_ stays set, so characters without the
    // component don't repeat the lookup, and one added later is not found here.
    if (!_animation && !animationLooked_) {
        animationLooked_ = true;
        _animation = GetComponent<engine::Animation>();
    }
    return _animation.get();
}

// Strips both the character's own Animation and the sprite child's down to the idle, walk and run
// clips. States whose clip is missing count as unused and go too.
void Char::ResetBaseClips() {
    auto reset = [this](engine::Animation* clips) {
        if (!clips) return;
        // Names are gathered first and removed afterwards, since removing a clip inside the loop
        // would change the list of states being walked.
        std::vector<std::string> unused;
        for (const auto& state : clips->states()) {
            const engine::AnimationClip* clip = state->clip.get();
            const bool standard =
                clip && (clip == idleAnim.get() || clip == walkAnim.get() || clip == runAnim.get());
            if (!standard) unused.push_back(state->name);
        }
        for (const std::string& n : unused) clips->RemoveClip(n);
    };
    reset(GetAnimation());
    if (engine::Transform* child = spriteChild.get()) {
        reset(child->gameObject()->GetComponent<engine::Animation>());
    }
}

Shapeable* Char::GetShapeable() {
    if (Shapeable* own = GetComponent<Shapeable>()) return own;
    return GetComponentInChildren<Shapeable>(true);
}

// ---- Sprites ----

std::string Char::GetSpriteDirectionSuffix(bool ignoreFrameFlipping) const {
    // Undoes the mirroring for callers that want the way the character faces rather than the
    // frames it uses. With LeftMirrorsRight, facing DL is stored as DR with flipFrames set, and
    // passing true gives DL back.
    if (ignoreFrameFlipping && flipFrames) {
        if (frameFlipping == QV_2DFrameFlipping::LeftMirrorsRight) {
            return Swapped(spriteDirection, 'R', 'L');
        }
        if (frameFlipping == QV_2DFrameFlipping::RightMirrorsLeft) {
            return Swapped(spriteDirection, 'L', 'R');
        }
    }
    return spriteDirection;
}

std::string Char::GetSpriteDirection(bool ignoreFrameFlipping) const {
    return "_" + GetSpriteDirectionSuffix(ignoreFrameFlipping);
}

int Char::GetSpriteDirectionInt(bool ignoreFrameFlipping) const {
    // This order differs from the one in SetSpriteDirection, so the index returned here can't be
    // cast to a CharDirection. For example, L is 1 here and 2 there. A suffix that matches none
    // gives 0, the same as D.
    static constexpr const char* kOrder[] = {"D", "L", "R", "U", "DL", "DR", "UL", "UR"};
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    for (int i = 0; i < 8; ++i) {
        if (suffix == kOrder[i]) return i;
    }
    return 0;
}

void Char::SetSpriteDirection(CharDirection direction) {
    // Must follow the numeric order of CharDirection, as the cast value is used as the index. A
    // value outside 0 to 7 falls back to D.
    static constexpr const char* kSuffix[] = {"U", "D", "L", "R", "UL", "DL", "UR", "DR"};
    const int index = static_cast<int>(direction);
    lockDirection = true;
    spriteDirection = index >= 0 && index < 8 ? kSuffix[index] : "D";
    // Forced, because lockDirection was set just above and an unforced call would return before
    // working out the mirroring.
    UpdateFrameFlipping(true);
}

std::string Char::GetSpriteDirectionToSave() const {
    // Gives a locked direction as it was before mirroring. With LeftMirrorsRight, a lock to L is
    // held as R plus flipFrames; this returns L, which can go through UpdateFrameFlipping again
    // with the same outcome. Saving R would lose the flip.
    if (!lockDirection || !flipFrames) return spriteDirection;
    if (frameFlipping == QV_2DFrameFlipping::LeftMirrorsRight) {
        return Swapped(spriteDirection, 'R', 'L');
    }
    if (frameFlipping == QV_2DFrameFlipping::RightMirrorsLeft) {
        return Swapped(spriteDirection, 'L', 'R');
    }
    return spriteDirection;
}

SpriteDirectionData& Char::spriteDirectionData() {
    // Built on first use from the doDirections and doDiagonals flags when the stored data has not
    // been upgraded. Go through this accessor rather than the field, or such characters seem to
    // have no directions.
    if (!_spriteDirectionData.IsUpgraded()) {
        _spriteDirectionData = SpriteDirectionData(doDirections, doDiagonals);
    }
    return _spriteDirectionData;
}

void Char::SetSorting(int order) {
    // A sorting map in charge gets the order as a lock, so that the map and this call don't
    // compete over the renderer. Only without one is a renderer written to directly.
    if (FollowSortingMap* follower = followSortingMap.get()) {
        follower->LockSortingOrder(order);
    } else if (engine::Renderer* renderer = GetComponentInChildren<engine::Renderer>(true)) {
        renderer->sortingOrder = order;
    }
}

void Char::SetSorting(const std::string& layerName) {
    if (FollowSortingMap* follower = followSortingMap.get()) {
        follower->LockSortingLayer(layerName);
    } else if (engine::Renderer* renderer = GetComponentInChildren<engine::Renderer>(true)) {
        renderer->sortingLayerName = layerName;
    }
}

void Char::ReleaseSorting() {
    // Has an effect only with a sorting map; an order or layer written straight to a renderer
    // stays as it is.
    if (FollowSortingMap* follower = followSortingMap.get()) follower->lockSorting = false;
}

void Char::UpdateFrameFlipping(bool force) {
    // A locked direction keeps its flipFrames too. Recomputing would find the letter already
    // swapped, take the last branch and clear the flip.
    if (lockDirection && !force) return;
    if (!spriteDirectionData().HasDirections()) return;
    if (frameFlipping == QV_2DFrameFlipping::LeftMirrorsRight &&
        spriteDirection.find('L') != std::string::npos) {
        // Swaps the letter wherever it stands, so diagonals work as well: UL becomes UR and is
        // drawn mirrored.
        std::replace(spriteDirection.begin(), spriteDirection.end(), 'L', 'R');
        flipFrames = true;
    } else if (frameFlipping == QV_2DFrameFlipping::RightMirrorsLeft &&
               spriteDirection.find('R') != std::string::npos) {
        std::replace(spriteDirection.begin(), spriteDirection.end(), 'R', 'L');
        flipFrames = true;
    } else {
        flipFrames = false;
    }
}

void Char::PrepareSpriteChild(bool isTopDown, bool isUnity2D) {
    Vector3 referenceForward = kForward;
    Vector3 referenceRight = kRight;
    // Top-down and 2D scenes measure against the fixed world axes; otherwise the camera's axes are
    // used, so the sprite changes as the camera moves round the character. Without a camera the
    // world axes remain.
    if (!isTopDown && !isUnity2D) {
        if (const engine::Camera* camera = KickStarter::CameraMain()) {
            referenceForward = camera->transform()->forward();
            referenceRight = camera->transform()->right();
        }
    }
    const Vector3 forward = VectorMath::Normalized(TransformForward());
    // a tells how far the character faces away from the viewer and b how far to the right. Both
    // are negated below, so facing the viewer (a = -1, b = 0) gives 0 and facing away (a = 1, b =
    // 0) gives 180.
    const float a = glm::dot(VectorMath::Normalized(referenceForward), forward);
    const float b = glm::dot(VectorMath::Normalized(referenceRight), forward);
    // atan2 keeps the quadrant, so facing straight left or right (a = 0) gives 90 or 270.
    float angle = std::fmod(std::atan2(-b, -a) * engine::Mathf::Rad2Deg + 360.0f, 360.0f);
    // Rounding can leave an angle a hair under 360, which is the same direction as 0.
    if (engine::Mathf::Approximately(angle, 360.0f)) angle = 0.0f;
    spriteAngle = angle;

    // A custom animation that must not be flipped also keeps its last spriteDirection, because the
    // suffix is not worked out in this case.
    if (charState == CharState::Custom && !flipCustomAnims) {
        flipFrames = false;
    } else {
        if (!lockDirection)
            spriteDirection = spriteDirectionData().GetDirectionalSuffix(spriteAngle);
        UpdateFrameFlipping(false);
    }
    // Snapped last, so that the suffix above is chosen from the true angle and only later readers
    // of spriteAngle see the rounded one.
    spriteAngle = SnapAngle(spriteAngle, angleSnapping);
}

void Char::UpdateSpriteChild(bool isTopDown, bool isUnity2D) {
    engine::Transform* child = spriteChild.get();
    if (!child) return;
    if (frameFlipping != QV_2DFrameFlipping::None) {
        Vector3 scale = child->localScale();
        // The sign of x alone carries the mirroring, and it changes only when it disagrees with
        // flipFrames. A scale of 1.5 becomes -1.5 and later 1.5 again, so the size is kept.
        if ((flipFrames && scale.x > 0.0f) || (!flipFrames && scale.x < 0.0f)) {
            scale.x = -scale.x;
            child->localScale(scale);
        }
    }
    // Kept through the rotations built from Euler angles below, so a roll given to the sprite
    // itself is not lost.
    const float ownZ = child->localEulerAngles().z;
    if (isTopDown) {
        if (animEngine && !animEngine->isSpriteBased) {
            // Lies flat: the body's rotation turned a quarter about world right, around the
            // character's position.
            const Quaternion tilt = QuaternionMath::AngleAxis(90.0f, kRight);
            const Vector3 pivot = Transform()->position();
            child->rotation(tilt * TransformRotation());
            child->position(pivot + tilt * (child->position() - pivot));
        } else {
            child->rotation(engine::QuaternionFromEuler(Vector3(90.0f, 0.0f, ownZ)));
        }
        return;
    }
    if (isUnity2D) {
        child->rotation(engine::QuaternionFromEuler(Vector3(0.0f, 0.0f, ownZ)));
        return;
    }
    const engine::Camera* camera = KickStarter::CameraMain();
    if (!camera) return;
    const engine::Transform* view = camera->transform();
    switch (rotateSprite3D) {
        case RotateSprite3D::CameraFacingDirection: {
            const Vector3 e = view->eulerAngles();
            child->rotation(engine::QuaternionFromEuler(Vector3(e.x, e.y, ownZ)));
            break;
        }
        case RotateSprite3D::RelativePositionToCamera: {
            const Vector3 d = VectorMath::Normalized(Transform()->position() - view->position());
            // A character exactly at the camera's position has no direction to look along, so the
            // sprite keeps its rotation.
            if (!IsZero(d)) child->rotation(QuaternionMath::LookRotation(d));
            break;
        }
        case RotateSprite3D::FullCameraRotation:
            child->rotation(view->rotation());
            break;
    }
}

void Char::InitSpriteChild() {
    // UpdateSpriteChild asks the engine whether it is sprite based, and reads the flipFrames that
    // PrepareSpriteChild sets, hence this order.
    if (!animEngine) ResetAnimationEngine();
    PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsNative2D());
    UpdateSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsNative2D());
}

void Char::UpdateScale() {
    FollowSortingMap* follower = followSortingMap.get();
    float speed = 1.0f;
    if (follower && !lockScale) follower->GetLocalScaleAndSpeed(spriteScale, speed);
    // A locked scale applies without a map too (the rendering action sets it).
    if ((follower || lockScale) && spriteScale > 0.0f) {
        // Taken from originalScale each time, so repeated updates don't compound: an original of 2
        // at a spriteScale of 0.5 stays at 1. A scale of zero or below is ignored.
        Transform()->localScale(originalScale * spriteScale);
    }
    // Under a lock the map is not asked for a speed, so the locked scale stands in for it.
    if (follower) sortingMapScale = lockScale ? spriteScale : speed;
}

}  // namespace QV
