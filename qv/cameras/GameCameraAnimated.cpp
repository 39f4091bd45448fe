/*
 * Drives a camera from an animation clip in one of two ways. In the play mode the clip runs by
 * itself once PlayClip starts it; in the sync mode MoveCamera shows the frame of the clip that
 * matches GetProgress, the target's place along a path. Start measures the path before the first
 * such sample, because GetProgress divides by that length. Both ways reach the Animation component
 * through AnimationPlayer.
 */
#include "qv/cameras/GameCameraAnimated.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/Paths.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"

namespace QV {

using engine::Vector3;

// Keeps the component once found. While there is none the search is repeated on each call, but the
// warning is given once.
engine::Animation* GameCameraAnimated::AnimationPlayer() {
    if (_animation) return _animation.get();
    _animation = GetComponent<engine::Animation>();
    if (!_animation && !warnedNoAnimation_) {
        warnedNoAnimation_ = true;
        QVDebug::LogWarning("Cannot play animation on " + gameObject()->name +
                                " - no Animation component is attached.",
                            this);
    }
    return _animation.get();
}

void GameCameraAnimated::Start() {
    CursorInfluenceCamera::Start();
    if (animatedCameraType == AnimatedCameraType::PlayWhenActive) {
        if (playOnStart) PlayClip();
    } else if (Paths* path = pathToFollow.get()) {
        // Measured once, so a path whose nodes move later keeps this length until it is measured
        // again.
        pathLength = path->GetTotalLength();
        ResetTarget();
        if (Target()) MoveCameraInstant();
    }
}

void GameCameraAnimated::PlayClip() {
    if (!clip || animatedCameraType != AnimatedCameraType::PlayWhenActive) return;
    engine::Animation* player = AnimationPlayer();
    if (!player) return;
    QuelGame::PlayAnimClip(player, 0, clip.get(), engine::AnimationBlendMode::Blend,
                           loopClip ? engine::WrapMode::Loop : engine::WrapMode::Once, 0.0f);
}

bool GameCameraAnimated::IsPlaying() {
    // Looks the component up directly, so merely asking does not log the warning of
    // AnimationPlayer.
    engine::Animation* player = _animation ? _animation.get() : GetComponent<engine::Animation>();
    return clip && player && player->IsPlaying(clip->name);
}

void GameCameraAnimated::MoveCamera() {
    if (!Target() || animatedCameraType != AnimatedCameraType::SyncWithTargetMovement || !clip)
        return;
    engine::Animation* player = AnimationPlayer();
    if (!player) return;
    QuelGame::PlayAnimClipFrame(player, 0, clip.get(), engine::AnimationBlendMode::Blend,
                                engine::WrapMode::Once, GetProgress());
}

Vector3 GameCameraAnimated::GetNearestPointOnSegment(const Vector3& a, const Vector3& b,
                                                     const Vector3& point) {
    // Measured in the ground plane: the target's height does not move it along the path.
    const engine::Vector2 start(a.x, a.z);
    const engine::Vector2 along = engine::Vector2(b.x, b.z) - start;
    const float lengthSquared = glm::dot(along, along);
    // Two nodes at the same ground position give no direction and would divide by zero; the first
    // one stands for the segment.
    if (!(lengthSquared > 0.0f)) return a;
    const float t = std::clamp(
        glm::dot(engine::Vector2(point.x, point.z) - start, along) / lengthSquared, 0.0f, 1.0f);
    // The share found on the ground is applied to all three axes, so the result keeps the path's
    // height: from (0,0,0) to (10,4,0), a point at (5,9,3) gives (5,2,0).
    return a + (b - a) * t;
}

float GameCameraAnimated::GetProgress() {
    const Paths* path = pathToFollow.get();
    const engine::Transform* t = Target();
    if (!path || !t || path->nodes.size() < 2) return 0.0f;
    // A path of no length has no way along it.
    if (!(pathLength > 0.0f)) return 0.0f;
    const Vector3 target = t->position();
    float best = std::numeric_limits<float>::infinity();
    int bestSegment = 0;
    Vector3 bestPoint = path->nodes[0];
    for (size_t i = 0; i + 1 < path->nodes.size(); ++i) {
        const Vector3 point = GetNearestPointOnSegment(path->nodes[i], path->nodes[i + 1], target);
        const float distance = glm::distance(point, target);
        // The search ends at the first segment that is no nearer than the one before; distances of
        // 4, 2 and 3 choose the second.
        if (!(distance < best)) break;
        best = distance;
        bestSegment = static_cast<int>(i);
        bestPoint = point;
    }
    // With 10 units of path before the segment's first node and the nearest point 5 units beyond
    // it, a path of 30 gives a progress of 0.5.
    const float along = path->GetLengthToNode(bestSegment) +
                        glm::distance(path->nodes[static_cast<size_t>(bestSegment)], bestPoint);
    return along / pathLength;
}

}  // namespace QV
