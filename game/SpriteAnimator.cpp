/*
 * Steps through the frames by index: Start caches the renderer and shows frame 0, and Update moves
 * on one frame whenever NextFrameDue says so.
 */
#include "game/SpriteAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/FrameStepper.h"

namespace Game {

void SpriteAnimator::Start() {
    renderer_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    currentFrameIndex = 0;
    Show();
}

void SpriteAnimator::Update() {
    if (frames.empty() || !NextFrameDue(timer, engine::Time::deltaTime(), frameRate)) return;
    // Wraps at the end: with 4 frames, index 3 becomes 4 % 4 = 0.
    currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(frames.size());
    Show();
}

void SpriteAnimator::Show() {
    if (renderer_ && !frames.empty())
        renderer_->sprite = frames[static_cast<size_t>(currentFrameIndex)];
}

}  // namespace Game
