/*
 * Start picks the first frame to show, Update advances when NextFrameDue reports one due from the
 * timer, and Show puts the current frame on the image.
 */
#include "game/UIImageAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/FrameStepper.h"

namespace Game {

void UIImageAnimator::Start() {
    image_ = gameObject()->GetComponent<engine::Image>();
    // The empty test keeps Range from being asked for an index into nothing; the 0 used instead is
    // never read while frames is empty.
    currentFrameIndex = startOnRandomFrame && !frames.empty()
                            ? engine::Random::Range(0, static_cast<int>(frames.size()))
                            : 0;
    Show();
}

void UIImageAnimator::Update() {
    if (frames.empty() || !NextFrameDue(timer, engine::Time::deltaTime(), frameRate)) return;
    currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(frames.size());
    Show();
}

void UIImageAnimator::Show() {
    if (image_ && !frames.empty()) image_->sprite = frames[static_cast<size_t>(currentFrameIndex)];
}

}  // namespace Game
