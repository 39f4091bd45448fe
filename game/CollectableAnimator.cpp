/*
 * Runs an item through two states, idle and collected, split by itemCollected. Update loops the
 * idle frames until a trigger contact with the ship sets the flag; from then on it hands over to
 * StepCollected, which plays the pickup frames and destroys the object. Both states share
 * frameRate but keep their own timer and index.
 */
#include "game/CollectableAnimator.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/FlappyScore.h"
#include "game/FrameStepper.h"

namespace Game {

void CollectableAnimator::Start() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!itemCollider) itemCollider = gameObject()->GetComponent<engine::Collider2D>();
    if (!audioS) audioS = gameObject()->GetComponent<engine::AudioSource>();
    if (loopFrames.empty()) return;
    // The random start keeps neighbouring items from animating in step.
    currentFrameIndex = engine::Random::Range(0, static_cast<int>(loopFrames.size()));
    Show(loopFrames, currentFrameIndex);
}

void CollectableAnimator::Update() {
    if (itemCollected) {
        StepCollected();
        return;
    }
    if (loopFrames.empty() || !NextFrameDue(timer, engine::Time::deltaTime(), frameRate)) return;
    currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(loopFrames.size());
    Show(loopFrames, currentFrameIndex);
}

// The pickup frames run once; the item goes after the last.
void CollectableAnimator::StepCollected() {
    if (!NextFrameDue(collectTimer, engine::Time::deltaTime(), frameRate)) return;
    // The index moves on after each frame shown, and the removal takes one more tick, so the last
    // frame stays up for its full time. Three frames at a rate of 10 show on ticks one to three
    // and the item goes on the fourth, about 0.4 s after the touch. An empty list removes it on
    // the first tick.
    if (collectFrameIndex < static_cast<int>(collectFrames.size())) {
        Show(collectFrames, collectFrameIndex++);
        return;
    }
    if (engine::Host* host = engine::Host::Current()) host->Destroy(gameObject());
}

void CollectableAnimator::OnTriggerEnter2D(engine::Collider2D* other) {
    // The flag stays set, so a second contact while the pickup frames run neither scores nor
    // sounds again.
    if (isCollisionHandled || !other || !other->gameObject()->CompareTag("FlappyShip")) return;
    isCollisionHandled = true;
    itemCollected = true;
    if (soundClips.empty()) {
        engine::Log::Error("No Audio Clip exists for item " + gameObject()->name);
    } else if (audioS) {
        const int pick = engine::Random::Range(0, static_cast<int>(soundClips.size()));
        audioS->PlayOneShot(soundClips[static_cast<size_t>(pick)].get());
    }
    if (FlappyScore* score = FlappyScore::instance.get()) score->UpdateScorePlusFive();
}

void CollectableAnimator::Show(const std::vector<engine::Ref<engine::Sprite>>& frames, int index) {
    if (spriteRenderer && index >= 0 && index < static_cast<int>(frames.size()))
        spriteRenderer->sprite = frames[static_cast<size_t>(index)];
}

}  // namespace Game
