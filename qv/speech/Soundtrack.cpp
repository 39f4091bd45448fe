/*
 * Plays tracks by ID from a queue whose first entry is the current track. A request goes through
 * HandlePlay, which either adds to the queue or replaces it and starts the track directly, with a
 * crossfade, or with a fade-out followed by a fade-in. _Update then keeps things moving: it runs
 * the fading copies and the waiting fade-in, and moves on to the next entry as a track ends.
 * Stopping puts the queue and its position aside for ResumeLastQueue, and the queues and
 * remembered positions are written to and read from save text. The source can still hold the old
 * clip while the queue already names the new track, so positions are read only after comparing the
 * two.
 */
#include "qv/speech/Soundtrack.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/formats/FloatText.h"
#include "engine/time/Time.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/MainData.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/MusicCrossfade.h"
#include "qv/speech/MusicStorage.h"

namespace QV {

namespace {

// Calls f on each part of text between separators (an empty text has no parts).
template <class F>
void ForEachPart(std::string_view text, char separator, F&& f) {
    // Without this test an empty text would yield one empty part. Empty parts inside a text are
    // passed on: "a||b" gives "a", "" and "b".
    if (text.empty()) return;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        f(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// The fields are views into the entry, so the save text has to outlive them.
std::vector<std::string_view> Fields(std::string_view entry) {
    std::vector<std::string_view> fields;
    ForEachPart(entry, ':', [&](std::string_view f) { fields.push_back(f); });
    return fields;
}

bool ReadInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12a" and an empty field fail, as does a value too
    // large for an int.
    return error == std::errc() && end == text.data() + text.size();
}

bool ReadFloat(std::string_view text, float& value) {
    const auto parsed = engine::FloatText::ParseFloat(text);
    // Infinity and NaN are refused, since a fade time of either would spoil the timers and volumes
    // calculated from it.
    if (!parsed || !std::isfinite(*parsed)) return false;
    value = *parsed;
    return true;
}

// Queue entries from save text; entries with too few fields or unreadable numbers are skipped.
std::vector<QueuedSoundtrack> ReadQueue(std::string_view text) {
    // An entry reads track, loop, fade time, crossfade, overlap: "3:1:0.5:0:2" is track 3,
    // looping, with a 0.5 s fade, no crossfade and a 2 s overlap. The overlap may be missing and
    // is then 0. A flag is true only for "1". Resume flag and start position are not part of the
    // text and come back as false and 0.
    std::vector<QueuedSoundtrack> queue;
    ForEachPart(text, '|', [&](std::string_view entry) {
        const std::vector<std::string_view> f = Fields(entry);
        int trackID = 0;
        float fadeTime = 0.0f;
        float overlap = 0.0f;
        if (f.size() < 4 || !ReadInt(f[0], trackID) || !ReadFloat(f[2], fadeTime) ||
            (f.size() > 4 && !ReadFloat(f[4], overlap))) {
            QVDebug::LogWarning("Skipping the unreadable soundtrack queue entry '" +
                                std::string(entry) + "'.");
            return;
        }
        queue.emplace_back(trackID, f[1] == "1", fadeTime, f[3] == "1", false, 0, overlap);
    });
    return queue;
}

// Entries read "track:sample", and unreadable ones are skipped one by one, so a bad entry does not
// cost the others. Negative positions become 0.
std::vector<SoundtrackSample> ReadSamples(std::string_view text) {
    std::vector<SoundtrackSample> samples;
    ForEachPart(text, '|', [&](std::string_view entry) {
        const std::vector<std::string_view> f = Fields(entry);
        SoundtrackSample sample;
        if (f.size() < 2 || !ReadInt(f[0], sample.trackID) || !ReadInt(f[1], sample.timeSample)) {
            QVDebug::LogWarning("Skipping the unreadable soundtrack position '" +
                                std::string(entry) + "'.");
            return;
        }
        sample.timeSample = std::max(sample.timeSample, 0);
        samples.push_back(sample);
    });
    return samples;
}

// The field order must match ReadQueue. An empty queue gives an empty text, which LoadMainData
// takes as nothing saved.
std::string QueueText(const std::vector<QueuedSoundtrack>& queue) {
    std::string text;
    for (const QueuedSoundtrack& q : queue) {
        if (!text.empty()) text += '|';
        text += std::to_string(q.trackID) + (q.trackLoop ? ":1:" : ":0:") +
                engine::FloatText::Format(q.fadeTime) + (q.isCrossfade ? ":1:" : ":0:") +
                engine::FloatText::Format(q.loopingOverlapTime);
    }
    return text;
}

// Where in a clip a fade of that many seconds before its end begins, in samples.
int SamplesBeforeEnd(const engine::AudioClip& clip, float seconds) {
    // A 10 s clip of 441000 samples with 2 s to go gives 8 / 10 * 441000 = 352800. If the seconds
    // exceed the clip's length the result is negative, so any position counts as past it. A clip
    // without length gives 0, which avoids the division.
    const float length = clip.length();
    if (length <= 0.0f) return 0;
    return static_cast<int>((length - seconds) / length * static_cast<float>(clip.samples));
}

}  // namespace

// ---- Life ----

void Soundtrack::Awake() {
    // The players live for the whole run.
    surviveSceneChange = true;
    // Done here as well as on the scene event, so the object is detached and kept across scenes
    // from the start.
    OnInitialiseScene();
}

void Soundtrack::OnEnable() {
    Sound::OnEnable();
    restartConnection_ = EventManager::OnRestartGame.Subscribe([this] { OnRestartGame(); });
}

void Soundtrack::OnDisable() {
    Sound::OnDisable();
    restartConnection_.Disconnect();
}

void Soundtrack::OnRestartGame() {
    queuedSoundtrack.clear();
    lastQueuedSoundtrack.clear();
    oldSoundtrackSamples.clear();
    crossfades.clear();
}

// The list is empty here, and with it GetSoundtrack finds nothing, so HandlePlay logs a warning
// and plays nothing.
std::span<MusicStorage> Soundtrack::Storages() {
    return {};
}

// Gives a pointer into the storage list, or null for an unknown ID; with duplicate IDs the first
// entry wins.
MusicStorage* Soundtrack::GetSoundtrack(int ID) {
    for (MusicStorage& storage : Storages()) {
        if (storage.ID == ID) return &storage;
    }
    return nullptr;
}

int Soundtrack::GetCurrentTrackID() const {
    // -1 stands for no track. delayAudioID uses -1 in the same way, so track IDs have to be 0 or
    // above.
    return queuedSoundtrack.empty() ? -1 : queuedSoundtrack.front().trackID;
}

bool Soundtrack::IsCrossfading() const {
    // A reference can be empty once its copy's object has been destroyed, so both that and IsAlive
    // are tested.
    return std::any_of(crossfades.begin(), crossfades.end(),
                       [](const engine::Ref<MusicCrossfade>& c) { return c && c->IsAlive(); });
}

void Soundtrack::SetRelativeVolume(float _relativeVolume) {
    relativeVolume = _relativeVolume;
    SetMaxVolume();
}

// Only music and ambience have a setting for this; other types, and a missing settings manager,
// stand still during a pause.
bool Soundtrack::MayUpdateWhilePaused() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return false;
    if (soundType == SoundType::Music) return settings->playMusicWhilePaused;
    if (soundType == SoundType::SFX) return settings->playAmbienceWhilePaused;
    return false;
}

// ---- Remembered positions ----

void Soundtrack::SetSoundtrackSample(int trackID, int timeSample) {
    // Removing the old entry first keeps one position per track, so the lookup finds the newest.
    ClearSoundtrackSample(trackID);
    oldSoundtrackSamples.push_back({trackID, timeSample});
}

int Soundtrack::GetSoundtrackSample(int trackID) const {
    for (const SoundtrackSample& s : oldSoundtrackSamples) {
        if (s.trackID == trackID) return s.timeSample;
    }
    // An unremembered track starts at the beginning.
    return 0;
}

void Soundtrack::ClearSoundtrackSample(int trackID) {
    const auto it =
        std::find_if(oldSoundtrackSamples.begin(), oldSoundtrackSamples.end(),
                     [trackID](const SoundtrackSample& s) { return s.trackID == trackID; });
    if (it != oldSoundtrackSamples.end()) oldSoundtrackSamples.erase(it);
}

void Soundtrack::StoreSoundtrackSampleByIndex(size_t index) {
    if (index >= queuedSoundtrack.size()) return;
    const MusicStorage* storage = GetSoundtrack(queuedSoundtrack[index].trackID);
    const engine::AudioSource* source = audioSource();
    // The source must hold this track's own clip. While a fade-out-then-in waits, the first queue
    // entry is already the new track but the source still plays the old one, whose position would
    // otherwise be stored under the wrong ID.
    if (!storage || !storage->audioClip || !source || source->clip != storage->audioClip ||
        !IsPlaying())
        return;
    SetSoundtrackSample(queuedSoundtrack[index].trackID, source->timeSamples());
}

void Soundtrack::SyncTrackWithCurrent(int trackID, int sampleOffset) {
    const engine::AudioSource* source = audioSource();
    const int now = source ? source->timeSamples() : 0;
    // Playing the other track with resumeIfPlayedBefore then starts it in step with this one. A
    // negative offset cannot go before the start: 44100 with -50000 gives 0.
    SetSoundtrackSample(trackID, std::max(0, now + sampleOffset));
}

// ---- Playing ----

float Soundtrack::Play(int trackID, bool loop, bool isQueued, float fadeTime,
                       bool resumeIfPlayedBefore, int newTrackTimeSamples,
                       float loopingOverlapTime) {
    return HandlePlay(trackID, loop, isQueued, fadeTime, false, resumeIfPlayedBefore,
                      newTrackTimeSamples, loopingOverlapTime);
}

float Soundtrack::Crossfade(int trackID, bool loop, bool isQueued, float fadeTime,
                            bool resumeIfPlayedBefore, int newTrackTimeSamples,
                            float loopingOverlapTime) {
    return HandlePlay(trackID, loop, isQueued, fadeTime, true, resumeIfPlayedBefore,
                      newTrackTimeSamples, loopingOverlapTime);
}

void Soundtrack::SetupAudioSourceForSoundtrack(const MusicStorage& musicStorage) {
    if (engine::AudioSource* source = audioSource()) {
        // The track's own mixer group wins, then the settings' group for music or sound effects.
        // For other types the group becomes null, which clears one left by an earlier track. The
        // settings hold plain objects, so an asset of another kind also ends up as null.
        engine::AudioMixerGroup* group = musicStorage.overrideMixerGroup.get();
        if (!group) {
            if (const SettingsManager* settings = KickStarter::settingsManager()) {
                const engine::Object* fallback =
                    soundType == SoundType::Music ? settings->musicMixerGroup.get()
                    : soundType == SoundType::SFX ? settings->sfxMixerGroup.get()
                                                  : nullptr;
                group =
                    dynamic_cast<engine::AudioMixerGroup*>(const_cast<engine::Object*>(fallback));
            }
        }
        source->outputAudioMixerGroup = group;
    }
    relativeVolume = musicStorage.relativeVolume;
    SetMaxVolume();
}

void Soundtrack::FadeInTrack(const MusicStorage& musicStorage, float fadeTime, bool loop,
                             int timeSamples) {
    engine::AudioSource* source = audioSource();
    if (!source) return;
    // The clip goes in first, because FadeIn returns without playing when the source has none.
    source->clip = musicStorage.audioClip;
    SetupAudioSourceForSoundtrack(musicStorage);
    FadeIn(fadeTime, loop, timeSamples);
}

// Returns the seconds until the new track has reached full volume; 0 also stands for a track that
// was refused, queued or is already current.
float Soundtrack::HandlePlay(int trackID, bool loop, bool isQueued, float fadeTime,
                             bool isCrossfade, bool resumeIfPlayedBefore, int newTrackTimeSamples,
                             float loopingOverlapTime) {
    const MusicStorage* storage = GetSoundtrack(trackID);
    if (!storage || !storage->audioClip) {
        QVDebug::LogWarning("Cannot play " + gameObject()->name +
                                " - no audio clip assigned to track " + std::to_string(trackID) +
                                "!",
                            this);
        return 0.0f;
    }
    // Queueing applies only behind a current track; with an empty queue, a queued request starts
    // right away.
    if (isQueued && !queuedSoundtrack.empty()) {
        queuedSoundtrack.emplace_back(trackID, loop, fadeTime, isCrossfade, resumeIfPlayedBefore,
                                      newTrackTimeSamples, loopingOverlapTime);
        return 0.0f;
    }
    engine::AudioSource* source = audioSource();
    // The current track is not restarted, and entries queued behind it stay. Only a call with
    // resumeIfPlayedBefore changes its loop flag, in both the queue and the source so that they
    // agree.
    if (!queuedSoundtrack.empty() && queuedSoundtrack.front().trackID == trackID) {
        if (resumeIfPlayedBefore) {
            queuedSoundtrack.front().trackLoop = loop;
            if (source) source->loop = loop;
        }
        return 0.0f;
    }

    if (EndsOthers()) {
        for (Sound* sound : engine::FindAll<Sound>(true)) {
            if (sound != this) sound->EndOld(soundType, this);
        }
    }
    const bool wasQueued = !queuedSoundtrack.empty();
    // Must come before the queue is cleared, as it looks up the old track in the first entry.
    if (wasQueued) StoreSoundtrackSampleByIndex(0);
    const int startSample =
        resumeIfPlayedBefore ? GetSoundtrackSample(trackID) : newTrackTimeSamples;
    // A fade-out-then-in still waiting would bring its track in over this one.
    delayAudioID = -1;

    queuedSoundtrack.clear();
    // An overlap makes sense only for a looping track. It is kept in the queue entry, where
    // UpdateQueue looks for it near the end of the clip.
    if (loopingOverlapTime > 0.0f && loop) {
        queuedSoundtrack.emplace_back(trackID, true, fadeTime, false, false, 0, loopingOverlapTime);
    } else {
        queuedSoundtrack.emplace_back(trackID, loop);
    }
    EventManager::Call_OnPlaySoundtrack(trackID, IsMusic(), loop, fadeTime, startSample);

    if (wasQueued) {
        if (fadeTime > 0.0f && isCrossfade) {
            // The copy takes over the old track before FadeInTrack puts the new clip into this
            // source.
            CreateNewCrossfade(fadeTime);
            FadeInTrack(*storage, fadeTime, loop, startSample);
            return fadeTime;
        }
        if (fadeTime > 0.0f) {
            FadeOutThenIn(*storage, fadeTime, loop, resumeIfPlayedBefore, newTrackTimeSamples);
            // The old track fades out and then the new one fades in, each for the full time: 1.5 s
            // gives 3 s.
            return 2.0f * fadeTime;
        }
        // Stopped before the source is set up and given the new clip, so that the stop event still
        // names the old one.
        Stop();
        SetupAudioSourceForSoundtrack(*storage);
        Play(storage->audioClip.get(), loop, startSample);
        return 0.0f;
    }

    if (fadeTime > 0.0f) {
        FadeInTrack(*storage, fadeTime, loop, startSample);
        return fadeTime;
    }
    if (!gameIsPaused) {
        // The tiny fade is over at the next normal frame: after 0.016 s p is 16, so the track goes
        // to full volume. During a pause _Update may not run to finish a fade, so the track is
        // played directly instead.
        FadeInTrack(*storage, 0.001f, loop, startSample);
        return 0.001f;
    }
    SetupAudioSourceForSoundtrack(*storage);
    Play(storage->audioClip.get(), loop, startSample);
    return 0.0f;
}

// Only fades the old track out and notes the new one. _Update counts delayTime down and calls
// AfterDelay, which looks the track up again by its ID.
void Soundtrack::FadeOutThenIn(const MusicStorage& musicStorage, float fadeTime, bool loop,
                               bool resumeIfPlayedBefore, int newTrackTimeSamples) {
    FadeOut(fadeTime);
    delayTime = fadeTime;
    delayAudioID = musicStorage.ID;
    delayFadeTime = fadeTime;
    delayLoop = loop;
    delayResumeIfPlayedBefore = resumeIfPlayedBefore;
    delayNewTrackTimeSamples = newTrackTimeSamples;
}

void Soundtrack::AfterDelay() {
    const int trackID = delayAudioID;
    // Cleared before anything can return, so the waiting track is tried once and the queue is
    // released for UpdateQueue.
    delayAudioID = -1;
    const MusicStorage* storage = GetSoundtrack(trackID);
    if (!storage || !storage->audioClip) return;
    // Looked up now and not when the request was made, so a position stored or changed during the
    // wait counts.
    const int startSample =
        delayResumeIfPlayedBefore ? GetSoundtrackSample(trackID) : delayNewTrackTimeSamples;
    FadeInTrack(*storage, delayFadeTime, delayLoop, startSample);
}

// Hands the playing track to a copy on a child object that fades out by itself, leaving this
// source free for the next track. It therefore has to be called before the clip or position
// changes. Without a host or a source no copy is made, and the old track simply ends when the new
// one starts.
void Soundtrack::CreateNewCrossfade(float fadeTime) {
    engine::Host* host = engine::Host::Current();
    engine::AudioSource* source = audioSource();
    if (!host || !source) return;
    const std::string typeName(engine::EnumName(soundType));
    engine::GameObject* object = host->CreateGameObject(typeName + " crossfade");
    object->transform()->SetParent(transform(), false);
    object->transform()->localPosition({0, 0, 0});
    auto* copy = object->AddComponent<MusicCrossfade>();
    // A copy that could not take over the sound is removed at once, so no idle object stays
    // behind.
    if (!copy->FadeOut(this, source, fadeTime)) {
        host->DestroyImmediate(object);
        return;
    }
    // Copies that are gone leave the list, so a looping overlap does not grow it for ever.
    std::erase_if(crossfades,
                  [](const engine::Ref<MusicCrossfade>& c) { return !c || !c->IsAlive(); });
    crossfades.emplace_back(copy);
}

void Soundtrack::UpdateCrossfades() {
    // Dead copies are only noted in the loop and erased after it, because erasing inside would
    // upset the iteration. A copy that ends during this pass leaves the list in the next one.
    bool gone = false;
    for (auto& copy : crossfades) {
        if (MusicCrossfade* c = copy.get(); c && c->IsAlive()) {
            c->_Update();
        } else {
            gone = true;
        }
    }
    if (gone)
        std::erase_if(crossfades,
                      [](const engine::Ref<MusicCrossfade>& c) { return !c || !c->IsAlive(); });
}

// ---- The frame ----

void Soundtrack::_Update() {
    float deltaTime = engine::Time::deltaTime();
    if (gameIsPaused) {
        // Returning here halts everything together: crossfades, the waiting fade-in, the queue and
        // the fade of the source itself.
        if (!MayUpdateWhilePaused()) return;
        deltaTime = engine::Time::fixedDeltaTime();
    }
    UpdateCrossfades();
    if (delayAudioID >= 0 && delayTime > 0.0f) {
        delayTime -= deltaTime;
        if (delayTime <= 0.0f) AfterDelay();
        Sound::_Update();
    }
    // The queue is held while a fade-in waits. Otherwise the silence after the fade-out would look
    // like the end of a track, and UpdateQueue would drop the entry that is about to start.
    if (!queuedSoundtrack.empty() && delayAudioID < 0) UpdateQueue();
    Sound::_Update();
    const bool playing = IsPlaying();
    // Sent only on the change from playing to silent. UpdateQueue has already run, so a track that
    // follows directly on another does not count as a stop.
    if (!playing && wasPlayingLastFrame) EventManager::Call_OnStopSoundtrack(IsMusic(), 0.0f);
    wasPlayingLastFrame = playing;
}

// Three cases: the source has fallen silent and the next entry starts; another entry waits and its
// fade is due before the end of the current clip; or a lone looping track has reached its overlap.
void Soundtrack::UpdateQueue() {
    engine::AudioSource* source = audioSource();
    if (!source) return;
    if (!IsPlaying()) {
        // A track that played to its end forgets its position, so that resuming it later starts
        // from the beginning.
        ClearSoundtrackSample(queuedSoundtrack.front().trackID);
        queuedSoundtrack.erase(queuedSoundtrack.begin());
        if (queuedSoundtrack.empty()) return;
        const QueuedSoundtrack& next = queuedSoundtrack.front();
        const MusicStorage* storage = GetSoundtrack(next.trackID);
        // An entry without a clip stays at the front for now; the source is still silent in the
        // next frame, which removes it.
        if (!storage || !storage->audioClip) return;
        SetupAudioSourceForSoundtrack(*storage);
        Play(storage->audioClip.get(), next.trackLoop,
             next.doResume ? GetSoundtrackSample(next.trackID) : next.newTimeSamples);
        return;
    }
    const engine::AudioClip* clip = source->clip.get();
    if (!clip) return;
    if (queuedSoundtrack.size() >= 2) {
        // A copy and not a reference, because the erase below moves the entries while the values
        // are still needed.
        const QueuedSoundtrack next = queuedSoundtrack[1];
        // Without a fade time the next track waits until this one has ended. With a 3 s fade on a
        // 60 s clip of 2880000 samples, the change begins at 57 / 60 of the clip, sample 2736000.
        if (next.fadeTime <= 0.0f || source->timeSamples() < SamplesBeforeEnd(*clip, next.fadeTime))
            return;
        ClearSoundtrackSample(queuedSoundtrack.front().trackID);
        queuedSoundtrack.erase(queuedSoundtrack.begin());
        const MusicStorage* storage = GetSoundtrack(next.trackID);
        if (!storage || !storage->audioClip) return;
        if (next.isCrossfade) {
            CreateNewCrossfade(next.fadeTime);
            FadeInTrack(*storage, next.fadeTime, next.trackLoop,
                        next.doResume ? GetSoundtrackSample(next.trackID) : next.newTimeSamples);
        } else {
            FadeOutThenIn(*storage, next.fadeTime, next.trackLoop, next.doResume,
                          next.newTimeSamples);
        }
        return;
    }
    const QueuedSoundtrack& head = queuedSoundtrack.front();
    // The end of the clip goes on in a fading copy while the same clip fades in again from sample
    // 0. The entry stays in the queue, so this happens on each round.
    if (head.trackLoop && head.loopingOverlapTime > 0.0f &&
        source->timeSamples() >= SamplesBeforeEnd(*clip, head.loopingOverlapTime)) {
        CreateNewCrossfade(head.loopingOverlapTime);
        FadeIn(head.loopingOverlapTime, true, 0);
    }
}

// ---- Stopping and resuming ----

float Soundtrack::StopAll(float fadeTime, bool storeCurrentIndex) {
    // When nothing is queued, playing or crossfading, no stop event is sent and the queue kept for
    // resuming is not overwritten.
    if (queuedSoundtrack.empty() && audioSource() && !IsPlaying() && !IsCrossfading()) return 0.0f;
    return ForceStopAll(fadeTime, storeCurrentIndex);
}

float Soundtrack::ForceStopAll(float fadeTime, bool storeCurrentIndex) {
    // Only an immediate stop removes the crossfading copies; with a fade time they finish their
    // own fades.
    if (fadeTime <= 0.0f) {
        engine::Host* host = engine::Host::Current();
        for (auto& copy : crossfades) {
            if (copy && host) host->Destroy(copy->gameObject());
        }
        crossfades.clear();
    }
    // Needs the queue, so it comes before ClearSoundtrackQueue empties it.
    if (storeCurrentIndex) StoreSoundtrackSampleByIndex(0);
    delayAudioID = -1;
    ClearSoundtrackQueue();
    // The stop event is sent right below; without this reset the next _Update after an immediate
    // stop would find the source newly silent and send another.
    wasPlayingLastFrame = false;
    EventManager::Call_OnStopSoundtrack(IsMusic(), fadeTime);
    if (fadeTime > 0.0f && IsPlaying()) {
        FadeOut(fadeTime);
        return fadeTime;
    }
    Stop();
    return 0.0f;
}

// True only when the source plays the clip of the first queue entry, so it is false while that
// track still waits for the old one to fade out. A true result also means that audioSource() is
// not null, which its callers rely on.
bool Soundtrack::HeadIsPlaying() const {
    if (queuedSoundtrack.empty()) return false;
    const MusicStorage* storage =
        const_cast<Soundtrack*>(this)->GetSoundtrack(queuedSoundtrack.front().trackID);
    const engine::AudioSource* source = audioSource();
    return storage && storage->audioClip && source && source->clip == storage->audioClip &&
           IsPlaying();
}

// The position is read before the queue is emptied, since HeadIsPlaying needs the first entry. It
// is 0 when another track's clip is in the source. Clearing an empty queue leaves nothing to
// resume.
void Soundtrack::ClearSoundtrackQueue() {
    lastTimeSamples = HeadIsPlaying() ? audioSource()->timeSamples() : 0;
    lastQueuedSoundtrack = queuedSoundtrack;
    queuedSoundtrack.clear();
}

float Soundtrack::ResumeLastQueue(float fadeTime, bool playFromStart) {
    if (lastQueuedSoundtrack.empty()) {
        QVDebug::LogWarning("Can't resume track - nothing in the queue!", this);
        return 0.0f;
    }
    // A running queue is not overwritten; it has to be stopped first, which in turn replaces the
    // queue kept for resuming.
    if (!queuedSoundtrack.empty()) {
        QVDebug::LogWarning("Can't resume last stopped track, as a track is already playing.",
                            this);
        return 0.0f;
    }
    queuedSoundtrack = lastQueuedSoundtrack;
    Resume(playFromStart ? 0 : lastTimeSamples, fadeTime);
    return fadeTime;
}

void Soundtrack::Resume(int _timeSamples, float fadeTime) {
    if (queuedSoundtrack.empty()) return;
    const QueuedSoundtrack& head = queuedSoundtrack.front();
    const MusicStorage* storage = GetSoundtrack(head.trackID);
    if (!storage || !storage->audioClip) return;
    SetupAudioSourceForSoundtrack(*storage);
    // Play puts the clip into the source, which FadeIn requires; with a fade time the track is
    // then started again from the same position at volume 0.
    Play(storage->audioClip.get(), head.trackLoop, _timeSamples);
    if (fadeTime > 0.0f) FadeIn(fadeTime, head.trackLoop, _timeSamples);
}

// ---- Saving and loading ----

int Soundtrack::GetTimeSamplesToSave() const {
    // Gives 0 while the first entry is still waiting to fade in, as the source's position then
    // belongs to another clip.
    return HeadIsPlaying() ? audioSource()->timeSamples() : 0;
}

std::string Soundtrack::CreateTimesampleString() const {
    return QueueText(queuedSoundtrack);
}

std::string Soundtrack::CreateLastSoundtrackString() const {
    return QueueText(lastQueuedSoundtrack);
}

// Written in the "track:sample" form that ReadSamples takes apart, for example "3:44100|5:0".
std::string Soundtrack::CreateOldTimesampleString() const {
    std::string text;
    for (const SoundtrackSample& s : oldSoundtrackSamples) {
        if (!text.empty()) text += '|';
        text += std::to_string(s.trackID) + ":" + std::to_string(s.timeSample);
    }
    return text;
}

void Soundtrack::SaveMainData(MainData& /*mainData*/) {}

void Soundtrack::LoadMainData(const MainData& /*mainData*/) {}

// Fills all five values for the caller, an empty list becoming an empty text and not a missing
// one.
void Soundtrack::SaveFields(std::optional<std::string>& lastQueueData,
                            std::optional<std::string>& queueData, int& lastSamples, int& samples,
                            std::optional<std::string>& oldSamples) {
    lastQueueData = CreateLastSoundtrackString();
    queueData = CreateTimesampleString();
    lastSamples = lastTimeSamples;
    // A backup position of 0 or more takes the place of the live one for a single save; the reset
    // to -1 makes the next save read the source again.
    samples = timeSamplesBackup >= 0 ? timeSamplesBackup : GetTimeSamplesToSave();
    timeSamplesBackup = -1;
    oldSamples = CreateOldTimesampleString();
}

void Soundtrack::LoadMainData(int _timeSamples, const std::string& _oldTimeSamples,
                              int _lastTimeSamples, const std::string& _lastQueueData,
                              const std::string& _queueData) {
    // Crossfading into the loaded track also needs a positive fade time; otherwise the old music
    // is stopped at once.
    const bool crossfadeIn = CrossfadeWhenLoading() && LoadFadeTime() > 0.0f;
    if (crossfadeIn) {
        // The old track keeps playing so that it can be crossfaded into the loaded one.
        if (!_queueData.empty()) {
            // The loaded entries are appended below, so an old entry left in front would be taken
            // for the loaded track.
            queuedSoundtrack.clear();
            lastQueuedSoundtrack.clear();
        }
    } else {
        // Must come before the saved values are read, because it overwrites lastQueuedSoundtrack
        // and lastTimeSamples with what was playing. The interrupted track's position is not
        // remembered.
        ForceStopAll(0.0f, false);
    }
    if (!_oldTimeSamples.empty()) oldSoundtrackSamples = ReadSamples(_oldTimeSamples);
    lastTimeSamples = std::max(_lastTimeSamples, 0);
    if (!_lastQueueData.empty()) lastQueuedSoundtrack = ReadQueue(_lastQueueData);
    // Without a saved queue there is nothing to start; the positions and the queue for resuming
    // have been restored by now.
    if (_queueData.empty()) return;
    for (const QueuedSoundtrack& entry : ReadQueue(_queueData)) queuedSoundtrack.push_back(entry);

    const int startSample = RestartTrackWhenLoading() ? 0 : std::max(_timeSamples, 0);
    if (crossfadeIn && !queuedSoundtrack.empty()) {
        const QueuedSoundtrack& head = queuedSoundtrack.front();
        if (const MusicStorage* storage = GetSoundtrack(head.trackID);
            storage && storage->audioClip) {
            // The copy carries on with the old track, so it is made before FadeInTrack changes the
            // clip. If the loaded track has no clip, neither step runs and the old track plays on.
            CreateNewCrossfade(LoadFadeTime());
            FadeInTrack(*storage, LoadFadeTime(), head.trackLoop, startSample);
        }
        return;
    }
    // After the hard stop the loaded track starts from silence, fading in when the load fade time
    // is above 0.
    Resume(startSample, LoadFadeTime());
}

}  // namespace QV
