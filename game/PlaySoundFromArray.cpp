/*
 * Plays the given clip as a one-shot; without a source or a clip it does nothing.
 */
#include "game/PlaySoundFromArray.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Game {

void PlaySoundFromArray::Play(const engine::Ref<engine::AudioClip>& clip) {
    if (audioS && clip) audioS->PlayOneShot(clip.get());
}

}  // namespace Game
