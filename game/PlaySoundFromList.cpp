/*
 * Offers three ways to pick an index, all ending in the private Play. Play does not check the
 * index, so each caller must make sure it lies inside the list.
 */
#include "game/PlaySoundFromList.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Game {

void PlaySoundFromList::Start() {
    // A missing source is reported here once; later calls to Play just skip the sound.
    if (!audioS) engine::Log::Error("The audio source is NULL on " + gameObject()->name);
}

void PlaySoundFromList::Play(int index) {
    if (audioS) audioS->PlayOneShot(soundClips[static_cast<size_t>(index)].get());
}

void PlaySoundFromList::PlayRandomClip() {
    if (soundClips.empty()) {
        engine::Log::Error("No Audio Clip exists for item " + gameObject()->name);
        return;
    }
    Play(engine::Random::Range(0, static_cast<int>(soundClips.size())));
}

void PlaySoundFromList::PlayNextClip() {
    if (soundClips.empty()) return;
    // The counter is a public, reflected field and the list can change size, so a value out of
    // range restarts at the first clip.
    if (_clipCounter < 0 || _clipCounter >= static_cast<int>(soundClips.size())) _clipCounter = 0;
    Play(_clipCounter);
    // With three clips the order is 0, 1, 2, 0.
    _clipCounter = (_clipCounter + 1) % static_cast<int>(soundClips.size());
}

void PlaySoundFromList::PlayClipAt(int selected) {
    if (selected < 0 || selected >= static_cast<int>(soundClips.size())) {
        engine::Log::Error("A clip has been specified for " + gameObject()->name +
                           " but the list does not contain that many clips");
        return;
    }
    Play(selected);
}

}  // namespace Game
