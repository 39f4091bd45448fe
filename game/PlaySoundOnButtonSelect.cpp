/*
 * Plays selectSound through audioS on selection, and stays silent if either is unassigned.
 */
#include "game/PlaySoundOnButtonSelect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Game {

void PlaySoundOnButtonSelect::OnSelect(engine::BaseEventData&) {
    if (audioS && selectSound) audioS->PlayOneShot(selectSound.get());
}

}  // namespace Game
