/*
 * Counts down to the next step while the character moves, or waits for an outside call, and plays
 * one clip through an audio source. Both ways end in PlayFootstep, which makes its own checks,
 * picks the clip, varies it and then raises the footstep event. Awake must have found the source
 * first, as nothing plays without it.
 */
#include "qv/characters/FootstepSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/core/EventManager.h"
#include "qv/speech/Sound.h"

namespace QV {

void FootstepSounds::Awake() {
    Sound* sound = soundToPlayFrom.get();
    audioSource = sound ? sound->audioSource() : GetComponent<engine::AudioSource>();
    if (!character) character = GetComponent<Char>();
    // Half a separation, so the first step comes soon after setting off: 0.25 s at the default
    // 0.5.
    delayTime = walkSeparationTime * 0.5f;
    originalRelativeSound = sound ? sound->relativeVolume : 1.0f;
}

void FootstepSounds::Update() {
    Char* walker = character.get();
    if (!walker || footstepPlayMethod != FootstepPlayMethod::Automatically) return;
    if (walker->charState == CharState::Move && !walker->IsJumping()) {
        delayTime -= engine::Time::deltaTime();
        if (delayTime <= 0.0f) {
            delayTime = walker->isRunning ? runSeparationTime : walkSeparationTime;
            PlayFootstep();
        }
    } else {
        // Standing or jumping rearms the short first delay.
        delayTime = walkSeparationTime * 0.5f;
    }
}

void FootstepSounds::PlayFootstep() {
    engine::AudioSource* source = audioSource.get();
    if (!source || footstepSounds.empty()) return;
    Char* walker = character.get();
    if (walker && doMovementCheck && walker->charState != CharState::Move) return;
    if (walker && doGroundedCheck && !walker->IsGrounded(true)) return;

    // Running falls back to the walking clips when there are no running ones, and the event then
    // reports a walking step.
    const bool running = walker && walker->isRunning && !runSounds.empty();
    const auto& clips = running ? runSounds : footstepSounds;
    int index = 0;
    if (clips.size() > 1) {
        const int count = static_cast<int>(clips.size());
        index = engine::Random::Range(0, count - 1);
        // A repeat moves on to the next clip: with 3 clips, 1 after 1 becomes 2, and past the last
        // it wraps to 0. The walk and run lists share lastIndex, which is only compared and never
        // used to index a list.
        if (index == lastIndex) index = index + 1 < count ? index + 1 : 0;
        lastIndex = index;
    }
    engine::AudioClip* clip = clips[static_cast<size_t>(index)].get();
    if (!clip) return;

    // A pitchVariance of 0.1 gives a pitch from 0.9 to 1.1, while volume is only ever lowered: a
    // volumeVariance of 0.2 gives 0.8 to 1.
    source->pitch =
        pitchVariance > 0.0f ? 1.0f + engine::Random::Range(-pitchVariance, pitchVariance) : 1.0f;
    const float volumeScale =
        volumeVariance > 0.0f ? 1.0f - engine::Random::Range(0.0f, volumeVariance) : 1.0f;
    source->PlayOneShot(clip, volumeScale);
    EventManager::Call_OnPlayFootstepSound(walker, this, !running, source, clip);
}

engine::MessageTable FootstepSounds::GetMessageTable() const {
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(FootstepSounds, PlayFootstep)};
    return kHandlers;
}

}  // namespace QV
