/*
 * Plays a clip by the first way that applies: the scene's default sound, a given source, or a free
 * point in the scene. Run plays the clip, then if told to wait returns its length, so a 3-second
 * clip gives 3 and the next call gives 0. Skip plays nothing and instead looks for a leftover
 * playback to stop.
 */
#include "qv/actions/sound/ActionSoundShot.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "qv/core/KickStarter.h"
#include "qv/save/Options.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/speech/Sound.h"

namespace QV {

void ActionSoundShot::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeAudioClip =
        AssignObject<engine::AudioClip>(parameters, audioClipParameterID, audioClip.get());
    runtimeAudioSource = AssignFile<engine::AudioSource>(parameters, audioSourceParameterID,
                                                         audioSourceConstantID, audioSource.get());
    runtimeOrigin =
        AssignFile<engine::Transform>(parameters, parameterID, constantID, origin.get());
}

void ActionSoundShot::Play() {
    engine::AudioClip* clip = runtimeAudioClip.get();
    if (playFromDefaultSound) {
        const SceneSettings* settings = KickStarter::sceneSettings();
        Sound* sound = settings ? settings->defaultSound.get() : nullptr;
        // There is no fallback to the other ways: without a usable default sound, nothing is
        // played.
        if (!sound || !sound->audioSource()) {
            LogWarning(
                "Cannot play Audio from Default Sound because no Default Sound is assigned in "
                "the Scene Manager");
            return;
        }
        sound->SetMaxVolume();
        sound->audioSource()->PlayOneShot(clip);
        return;
    }
    if (engine::AudioSource* source = runtimeAudioSource.get()) {
        source->PlayOneShot(clip, Options::GetSFXVolume());
        return;
    }
    // The origin wins over the main camera; with neither, the clip plays at (0, 0, 0).
    const engine::Transform* at =
        runtimeOrigin ? runtimeOrigin.get() : KickStarter::CameraMainTransform();
    const engine::Vector3 point = at ? at->position() : engine::Vector3(0.0f, 0.0f, 0.0f);
    engine::AudioSource::PlayClipAtPoint(clip, point, Options::GetSFXVolume());
}

float ActionSoundShot::Run() {
    if (!runtimeAudioClip) return 0.0f;
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    Play();
    if (!willWait) return 0.0f;
    isRunning = true;
    return runtimeAudioClip->length();
}

void ActionSoundShot::Skip() {
    engine::AudioClip* clip = runtimeAudioClip.get();
    if (!clip || runtimeAudioSource) return;
    for (engine::AudioSource* source : engine::FindAll<engine::AudioSource>(false)) {
        // Sources that carry a Sound are left alone, even when they play the same clip, and only
        // the first match is stopped.
        if (source->isPlaying() && source->clip.get() == clip &&
            !source->gameObject()->GetComponent<Sound>()) {
            source->Stop();
            return;
        }
    }
}

}  // namespace QV
