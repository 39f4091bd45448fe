/*
 * Runs two sprite sequences as a chain of single steps. Each Play method shows one frame and
 * schedules the next step; Update counts the delay down and calls it. Only one step can be
 * pending, held in next_ and wait_, and the chain ends when a step schedules nothing.
 */
#include "game/SimpleAnimation.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Game {

void SimpleAnimation::Start() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    Show(firstArray, 0);
    PlayFirstArray();
}

void SimpleAnimation::Update() {
    if (next_ == Next::None) return;
    wait_ -= engine::Time::deltaTime();
    if (wait_ > 0.0f) return;
    const Next due = next_;
    // Cleared before the call because the step may schedule a successor, which a later reset would
    // wipe out.
    next_ = Next::None;
    if (due == Next::First) {
        PlayFirstArray();
    } else {
        PlaySecondArray();
    }
}

void SimpleAnimation::PlayFirstArray() {
    // With two frames at 0.5 s, frame 0 shows at once, frame 1 after about 0.5 s, and the
    // change-over comes at about 1 s.
    if (firstArrayIndex < static_cast<int>(firstArray.size())) {
        Show(firstArray, firstArrayIndex++);
        Schedule(Next::First, firstArraySpeed);
        return;
    }
    if (soundClip) engine::AudioSource::PlayClipAtPoint(soundClip.get(), transform()->position());
    Show(secondArray, 0);
    // Frame 0 has just been shown, so the next step starts at 1.
    secondArrayIndex = 1;
    Schedule(Next::Second, secondArraySpeed);
}

void SimpleAnimation::PlaySecondArray() {
    // Returning without scheduling leaves next_ at None, which ends the animation.
    if (secondArrayIndex >= static_cast<int>(secondArray.size())) return;
    Show(secondArray, secondArrayIndex++);
    Schedule(Next::Second, secondArraySpeed);
}

void SimpleAnimation::Schedule(Next next, float delay) {
    next_ = next;
    wait_ = delay;
}

void SimpleAnimation::Show(const std::vector<engine::Ref<engine::Sprite>>& frames, int index) {
    // An index outside the list, or an empty list, leaves the current sprite in place.
    if (spriteRenderer && index >= 0 && index < static_cast<int>(frames.size()))
        spriteRenderer->sprite = frames[static_cast<size_t>(index)];
}

}  // namespace Game
