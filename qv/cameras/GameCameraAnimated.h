/*
 * Declares a clip-driven camera whose mode decides which settings count. The loop and start flags
 * belong to the play mode, while the path and its length serve the synchronised mode; both need
 * the clip.
 */
#pragma once
// A camera moved by an animation clip: played while the camera is active, or sampled at the
// target's progress along a path.

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/cameras/CursorInfluenceCamera.h"
#include "qv/characters/Paths.h"

namespace QV {

enum class AnimatedCameraType { PlayWhenActive = 0, SyncWithTargetMovement = 1 };
QV_ENUM_TABLE(AnimatedCameraType, {AnimatedCameraType::PlayWhenActive, "PlayWhenActive"},
              {AnimatedCameraType::SyncWithTargetMovement, "SyncWithTargetMovement"})

class GameCameraAnimated : public CursorInfluenceCamera {
public:
    engine::Ref<engine::AnimationClip> clip;
    bool loopClip = false;
    bool playOnStart = false;
    AnimatedCameraType animatedCameraType = AnimatedCameraType::PlayWhenActive;
    engine::Ref<Paths> pathToFollow;
    // Set by Start from the path and therefore left out of Reflect. While it is 0, GetProgress
    // returns 0.
    float pathLength = 0.0f;

    void Start() override;

    void PlayClip();
    bool IsPlaying();
    // The synchronised pose depends on the target's present place alone, with no damping, so the
    // frame update and the instant move can share one method. In the play mode both do nothing.
    void _Update() override { MoveCamera(); }
    void MoveCameraInstant() override { MoveCamera(); }
    // The target's way along the path, 0 to 1.
    float GetProgress();
    static engine::Vector3 GetNearestPointOnSegment(const engine::Vector3& a,
                                                    const engine::Vector3& b,
                                                    const engine::Vector3& point);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(CursorInfluenceCamera);
        QV_FIELD(clip);
        QV_FIELD(loopClip);
        QV_FIELD(playOnStart);
        QV_FIELD(animatedCameraType);
        QV_FIELD(pathToFollow);
    }

private:
    void MoveCamera();
    engine::Animation* AnimationPlayer();
    engine::Ref<engine::Animation> _animation;
    bool warnedNoAnimation_ = false;
};

}  // namespace QV
