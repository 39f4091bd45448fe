/*
 * Drives one audio source: starts, stops and fades it, and works out its volume each frame. The
 * play calls, except FadeIn, end in the plain Play, which applies the volume, starts the source
 * and reports it through the event manager; stopping ends in Stop. SetMaxVolume rebuilds the
 * target volume from its factors, and _Update then moves the source towards it or scales it by the
 * running fade. The fade and volume-change timers are shared state: play, stop and load calls
 * overwrite them and _Update counts them down. Scene, option and game state events reach the sound
 * between OnEnable and OnDisable.
 */
#include "qv/speech/Sound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "qv/characters/Player.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/save/Options.h"
#include "qv/save/remember/SoundData.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/Soundtrack.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

namespace {

// When mixer groups carry the player's volume, the sounds must not multiply it in as well, or it
// would count twice. Without a settings manager the answer is false, so the sounds apply the
// volume themselves.
bool MixerGroupsControlVolume() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->volumeControl == VolumeControl::AudioMixerGroups;
}

// Equal within a relative tolerance of 1e-6, or a few of the smallest float steps near 0.
bool Approximately(float a, float b) {
    // The floor matters when both values are 0: the relative part is then 0, and the strict
    // comparison 0 < 0 would call equal values different. For 0.5 and a smaller value the
    // tolerance is 5e-7.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

// ---- Life ----

void Sound::Register() {
    // Called from both OnEnable and Start, so the handler may be given the same sound twice.
    // Without a handler nothing happens.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Sound::OnEnable() {
    Register();
    initialiseSceneConnection_ =
        EventManager::OnInitialiseScene.Subscribe([this] { OnInitialiseScene(); });
    changeVolumeConnection_ = EventManager::OnChangeVolume.Subscribe(
        [this](SoundType type, float volume) { OnChangeVolume(type, volume); });
    enterGameStateConnection_ = EventManager::OnEnterGameState.Subscribe(
        [this](GameState state) { OnEnterGameState(state); });
}

// The frame driver may not have existed when this sound was enabled.
void Sound::Start() {
    Register();
}

// The subscriptions made in OnEnable capture this object's address, so they are cut here, before a
// disabled sound could still be called through them.
void Sound::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
    initialiseSceneConnection_.Disconnect();
    changeVolumeConnection_.Disconnect();
    enterGameStateConnection_.Disconnect();
}

// Caches the source on the first successful lookup and sets it up in the same step, so the setup
// happens on first use and not at a fixed point of the object's life. While the object has no
// source, each call looks again and returns null, which callers have to check.
engine::AudioSource* Sound::audioSource() const {
    if (!_audioSource) {
        engine::AudioSource* source = GetComponent<engine::AudioSource>();
        if (!source) return nullptr;
        _audioSource = source;
        // Read before the next line clears it; OnChangeVolume depends on the authored value.
        playOnAwake_ = source->playOnAwake;
        source->playOnAwake = false;
        source->ignoreListenerPause = playWhilePaused;
        QuelGame::AssignMixerGroup(source, soundType);
    }
    return _audioSource.get();
}

// audioSource() copies the flag only when it first finds the source, so a later change of
// playWhilePaused reaches the engine through here.
void Sound::RefreshIgnorePause() const {
    if (engine::AudioSource* source = audioSource()) source->ignoreListenerPause = playWhilePaused;
}

// ---- The frame ----

void Sound::_Update() {
    // The relative volume change comes first, because it updates maxVolume, which the fade and the
    // easing below then use in the same frame. While paused, a sound that may go on counts in
    // unscaled time, as scaled time stands still.
    float deltaTime = engine::Time::deltaTime();
    if (gameIsPaused) {
        if (!playWhilePaused) return;
        deltaTime = engine::Time::unscaledDeltaTime();
    }

    // Linear blend from the original to the target volume. Going from 1.0 to 0.2 over 2 s with 0.5
    // s left, p is 0.75 and the volume 0.2 * 0.75 + 1.0 * 0.25 = 0.4. The last step sets the
    // target exactly, since a p above 1 would overshoot it.
    if (relativeChangeTime > 0.0f) {
        relativeChangeTime -= deltaTime;
        if (relativeChangeTime <= 0.0f) {
            relativeChangeTime = 0.0f;
            relativeVolume = targetRelativeVolume;
        } else {
            const float p =
                (originalRelativeChangeTime - relativeChangeTime) / originalRelativeChangeTime;
            relativeVolume = targetRelativeVolume * p + originalRelativeVolume * (1.0f - p);
        }
        SetMaxVolume();
    }

    engine::AudioSource* source = audioSource();
    // The fade time runs only while the source plays, so a fade on a silent source waits.
    if (fadeTime > 0.0f && source && source->isPlaying()) {
        // A fade scales the full target volume, without easing lag, so smoothVolume already
        // matches maxVolume when the fade ends. With 0.5 s left of a 2 s fade p is 0.75, which
        // gives 0.75 of that volume when fading in and 0.25 when fading out.
        smoothVolume = maxVolume;
        fadeTime -= deltaTime;
        const float p = (originalFadeTime - fadeTime) / originalFadeTime;
        // A fade ends as soon as it is complete: with p exactly 1 it would otherwise stay
        // "fading" with no time left and jump back to full volume next frame.
        if (fadeType == QV::FadeType::fadeIn) {
            if (p >= 1.0f) {
                source->volume = smoothVolume;
                fadeTime = 0.0f;
            } else {
                source->volume = p * smoothVolume;
            }
        } else if (p >= 1.0f) {
            // Stop clears fadeTime and sends a stop event with time 0; FadeOut sent one with the
            // fade's length when the fade began.
            source->volume = 0.0f;
            Stop();
        } else {
            source->volume = (1.0f - p) * smoothVolume;
        }
        SetSmoothVolume();
        return;
    }

    SetSmoothVolume();
    // Written each frame outside a fade, so a volume set directly on the source lasts only until
    // the next update.
    if (source) source->volume = smoothVolume;
}

// ---- Playing ----

void Sound::Interact() {
    fadeTime = 0.0f;
    // Starts again from sample 0 but keeps the source's loop setting.
    if (engine::AudioSource* source = audioSource()) Play(source->loop);
}

// Starts the source with the clip, loop flag and position it already has, and cancels a running
// fade. The volume is applied before the start, without easing, so the first moment is not heard
// at an old level.
void Sound::Play() {
    engine::AudioSource* source = audioSource();
    if (!source) return;
    fadeTime = 0.0f;
    SetMaxVolume();
    smoothVolume = maxVolume;
    source->volume = smoothVolume;
    source->Play();
    EventManager::Call_OnPlaySound(this, source, source->clip.get(), 0.0f);
}

void Sound::Play(bool loop) {
    engine::AudioSource* source = audioSource();
    if (!source) return;
    source->loop = loop;
    source->timeSamples(0);
    Play();
}

void Sound::Play(engine::AudioClip* clip, bool loop, int _timeSamples) {
    engine::AudioSource* source = audioSource();
    if (!source) return;
    // The clip goes in before the position, because the sample position belongs to the clip.
    source->clip = clip;
    source->loop = loop;
    source->timeSamples(_timeSamples);
    Play();
}

// Keeps the current clip, so the clip must be in the source before this is called.
void Sound::PlayAtPoint(bool loop, int samplePoint) {
    engine::AudioSource* source = audioSource();
    if (!source) return;
    source->loop = loop;
    source->timeSamples(samplePoint);
    Play();
}

// Does nothing without a clip. The source is started directly and not through Play(), which would
// clear fadeTime and set full volume. With a fade time of 0 or less no fade runs, and the next
// _Update sets the normal volume.
void Sound::FadeIn(float _fadeTime, bool loop, int _timeSamples) {
    engine::AudioSource* source = audioSource();
    if (!source || !source->clip) return;
    source->loop = loop;
    fadeTime = originalFadeTime = _fadeTime;
    fadeType = QV::FadeType::fadeIn;
    SetMaxVolume();
    source->volume = 0.0f;
    source->timeSamples(_timeSamples);
    source->Play();
    EventManager::Call_OnPlaySound(this, source, source->clip.get(), fadeTime);
}

void Sound::TurnOn() {
    if (engine::AudioSource* source = audioSource()) Play(source->loop);
}

// ---- Stopping ----

void Sound::Stop() {
    fadeTime = 0.0f;
    engine::AudioSource* source = audioSource();
    if (!source) return;
    // Taken before the source stops, so that the event names the clip that was playing.
    engine::AudioClip* clip = source->clip.get();
    source->Stop();
    EventManager::Call_OnStopSound(this, source, clip, 0.0f);
}

// Falls back to an immediate Stop when the time is not positive or nothing plays. The stop event
// goes out as the fade begins, carrying its length.
void Sound::FadeOut(float _fadeTime) {
    engine::AudioSource* source = audioSource();
    if (_fadeTime > 0.0f && source && source->isPlaying()) {
        fadeTime = originalFadeTime = _fadeTime;
        fadeType = QV::FadeType::fadeOut;
        SetMaxVolume();
        EventManager::Call_OnStopSound(this, source, source->clip.get(), _fadeTime);
        return;
    }
    Stop();
}

void Sound::TurnOff() {
    FadeOut(0.2f);
}

void Sound::Kill() {
    Stop();
}

void Sound::EndOld(SoundType _soundType, Sound* ignoreSound) {
    // Sounds already fading out are left alone, since another FadeOut would restart the count from
    // full volume.
    if (soundType == _soundType && IsPlaying() && this != ignoreSound && !IsFadingOut()) {
        FadeOut(0.1f);
    }
}

// ---- Volume ----

void Sound::SetMaxVolume() {
    // Starts again from relativeVolume each time, so repeated calls do not compound. A sound
    // effect with relative volume 0.8, option volume 0.5 and ducking 0.25 ends at 0.8 * 0.5 * 0.75
    // = 0.3. Until options data exists, the option factor is left out.
    maxVolume = relativeVolume;
    if (!MixerGroupsControlVolume()) {
        const bool hasOptions = Options::optionsData.has_value();
        switch (soundType) {
            case SoundType::SFX:
                if (hasOptions) maxVolume *= Options::GetSFXVolume();
                break;
            case SoundType::Music:
                if (hasOptions) maxVolume *= Options::GetMusicVolume();
                break;
            case SoundType::Speech:
                if (hasOptions) maxVolume *= Options::GetSpeechVolume();
                break;
            case SoundType::Other:
                maxVolume *= otherVolume;
                break;
        }
    }
    SetFinalVolume();
}

// Multiplies maxVolume in place, so it belongs after a fresh calculation: two calls in a row with
// a ducking of 0.5 would take 1.0 to 0.5 and then to 0.25. Speech and Other are not ducked.
void Sound::SetFinalVolume() {
    const Dialog* dialog = KickStarter::dialog();
    if (!dialog || !dialog->AudioIsPlaying()) return;
    const SpeechManager& speech = SpeechManager::Current();
    if (soundType == SoundType::Music) maxVolume *= 1.0f - speech.musicDucking;
    if (soundType == SoundType::SFX) maxVolume *= 1.0f - speech.sfxDucking;
}

// Sets maxVolume straight away, without option volume or ducking. For types besides Other the
// value holds only until the next SetMaxVolume, which reads otherVolume for Other alone.
void Sound::SetVolume(float volume) {
    otherVolume = volume;
    maxVolume = relativeVolume * (MixerGroupsControlVolume() ? 1.0f : volume);
}

void Sound::ChangeRelativeVolume(float newRelativeVolume, float changeTime) {
    if (changeTime <= 0.0f) {
        relativeVolume = targetRelativeVolume = newRelativeVolume;
        relativeChangeTime = 0.0f;
        SetMaxVolume();
        return;
    }
    // A change begun during another one continues from the volume reached so far, so there is no
    // jump.
    originalRelativeVolume = relativeVolume;
    targetRelativeVolume = newRelativeVolume;
    relativeChangeTime = originalRelativeChangeTime = changeTime;
}

void Sound::SetSmoothVolume() {
    if (Approximately(smoothVolume, maxVolume)) return;
    if (smoothUpdateSpeed > 0.0f) {
        // Game time stands still while paused; the physics step stands in, as it is.
        const float t = gameIsPaused ? engine::Time::fixedDeltaTime()
                                     : engine::Time::deltaTime() * smoothUpdateSpeed;
        // Each frame closes a share of the gap. At 0.02 s and speed 20 the share is 0.4, so 0
        // moves towards 1 as 0.4, then 0.64. The clamp keeps a long frame from overshooting: 0.1 s
        // would give a share of 2.
        smoothVolume += (maxVolume - smoothVolume) * std::clamp(t, 0.0f, 1.0f);
    } else {
        smoothVolume = maxVolume;
    }
}

// ---- Queries ----

bool Sound::IsPlaying() const {
    const engine::AudioSource* source = audioSource();
    if (!source) return false;
    // A paused source is not playing to the engine; its position tells that it was.
    if ((gameIsPaused && !playWhilePaused) || applicationIsPaused) return source->timeSamples() > 0;
    return source->isPlaying();
}

bool Sound::IsPlaying(const engine::AudioClip* clip) const {
    const engine::AudioSource* source = audioSource();
    return source && source->clip.get() == clip && IsPlaying();
}

// ---- Scene life ----

bool Sound::IsPartOfPlayer() const {
    // Deletion takes the whole game object, so a sound on, above or below a player must be spared,
    // or the player would go with it.
    return GetComponentInParent<Player>(true) || GetComponentInChildren<Player>(true);
}

void Sound::TryDestroy() {
    // Soundtrack players stay even when silent, as they are needed for the next track.
    if (dynamic_cast<const Soundtrack*>(this)) return;
    if (!surviveSceneChange || IsPlaying() || IsPartOfPlayer()) return;
    QVDebug::Log("Deleting Sound object '" + gameObject()->name +
                 "' as it is not currently playing any sound.");
    // This sound may no longer exist after the call, so nothing may follow it here.
    if (engine::Host* host = engine::Host::Current()) host->DestroyImmediate(gameObject());
}

void Sound::OnInitialiseScene() {
    if (surviveSceneChange) {
        // Detached first, so that the kept object does not hang from a parent that belongs to the
        // scene.
        if (gameObject()->parent()) transform()->SetParent(nullptr);
        if (engine::Host* host = engine::Host::Current())
            host->scenes().DontDestroyOnLoad(gameObject());
    }
    RefreshIgnorePause();
    SetMaxVolume();
    // Last, as it may schedule this very sound for deletion.
    RemoveTwins();
}

void Sound::OnChangeVolume(SoundType _soundType, float /*newVolume*/) {
    if (_soundType != soundType) return;
    engine::AudioSource* source = audioSource();
    if (!source) {
        QVDebug::LogWarning(
            "Sound object " + gameObject()->name + " has no audio source component.", this);
        return;
    }
    RefreshIgnorePause();
    if (playOnAwake_ && source->clip) {
        FadeIn(0.5f, source->loop, 0);
    } else {
        SetMaxVolume();
    }
    // An option change is taken over at once instead of being eased in.
    smoothVolume = maxVolume;
}

void Sound::ScheduleForDeletion() {
    // Set before the deletion is requested, because the object can live on for a while and
    // RemoveTwins must skip it until it is gone.
    scheduledForDeletion_ = true;
    if (SceneChanger* changer = KickStarter::sceneChanger()) {
        changer->ScheduleForDeletion(gameObject());
    } else if (engine::Host* host = engine::Host::Current()) {
        host->Destroy(gameObject());
    }
}

void Sound::RemoveTwins() {
    const ConstantID* id = GetComponent<ConstantID>();
    StateHandler* handler = KickStarter::stateHandler();
    // A constant ID of 0 counts as no ID, so such sounds have no twins.
    if (!id || id->constantID == 0 || !handler || scheduledForDeletion_ || IsPartOfPlayer()) return;
    for (Sound* twin : handler->Sounds()) {
        if (twin == this || twin->scheduledForDeletion_ || twin->IsPartOfPlayer()) continue;
        const ConstantID* twinID = twin->GetComponent<ConstantID>();
        if (!twinID || twinID->constantID != id->constantID) continue;
        // The higher instance ID counts as later. With instances 10 and 20, 20 goes if 10 is
        // playing, and 10 goes otherwise, even when both are silent.
        const bool thisIsLater = GetInstanceID() > twin->GetInstanceID();
        Sound* earlier = thisIsLater ? twin : this;
        Sound* later = thisIsLater ? this : twin;
        (earlier->IsPlaying() ? later : earlier)->ScheduleForDeletion();
        if (scheduledForDeletion_) return;
    }
}

// ---- Saving ----

SoundData Sound::GetSaveData(SoundData soundData) const {
    // Works on a copy of the given record, so fields not set here pass through. Without a source,
    // the loop flag, position and clip ID stay as they came in.
    const engine::AudioSource* source = audioSource();
    soundData.isPlaying = IsPlaying();
    if (source) {
        soundData.isLooping = source->loop;
        soundData.samplePoint = source->timeSamples();
        soundData.clipID = source->clip ? AssetLoader::GetAssetInstanceID(source->clip.get()) : "";
    }
    soundData.relativeVolume = relativeVolume;
    soundData.maxVolume = maxVolume;
    soundData.smoothVolume = smoothVolume;
    soundData.fadeTime = fadeTime;
    soundData.originalFadeTime = originalFadeTime;
    soundData.fadeType = static_cast<int>(fadeType);
    soundData.otherVolume = otherVolume;
    soundData.targetRelativeVolume = targetRelativeVolume;
    soundData.originalRelativeVolume = originalRelativeVolume;
    soundData.relativeChangeTime = relativeChangeTime;
    soundData.originalRelativeChangeTime = originalRelativeChangeTime;
    return soundData;
}

void Sound::LoadData(const SoundData& soundData) {
    // Playing or stopping comes first, because both reset the fade and playing also resets the
    // volumes; the saved values are then written over that. The saved clip ID is not read here, so
    // the clip must already be in the source.
    if (soundData.isPlaying) {
        PlayAtPoint(soundData.isLooping, soundData.samplePoint);
    } else {
        Stop();
    }
    relativeVolume = soundData.relativeVolume;
    maxVolume = soundData.maxVolume;
    smoothVolume = soundData.smoothVolume;
    fadeTime = soundData.fadeTime;
    originalFadeTime = soundData.originalFadeTime;
    // A value other than 1 is read as a fade-in.
    fadeType = soundData.fadeType == 1 ? QV::FadeType::fadeOut : QV::FadeType::fadeIn;
    otherVolume = soundData.otherVolume;
    targetRelativeVolume = soundData.targetRelativeVolume;
    originalRelativeVolume = soundData.originalRelativeVolume;
    relativeChangeTime = soundData.relativeChangeTime;
    originalRelativeChangeTime = soundData.originalRelativeChangeTime;
}

engine::MessageTable Sound::GetMessageTable() const {
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(Sound, Interact),
                                                       QV_MESSAGE(Sound, TurnOn),
                                                       QV_MESSAGE(Sound, TurnOff),
                                                       QV_MESSAGE(Sound, Kill)};
    return kHandlers;
}

}  // namespace QV
