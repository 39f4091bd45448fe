#pragma once
// The base of the music and ambience players: a Sound that plays the settings' authored
// tracks by ID with a queue (the head plays now, the others wait their turn), crossfades
// through fading copies of itself, a fade-out-then-in change, remembered play positions per
// track, an overlap for seamless loops, stopping with a last queue that can be resumed, and
// the save and restore of all that through the main save record.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/speech/Sound.h"

namespace QV {

class MainData;
class MusicCrossfade;
struct MusicStorage;

struct QueuedSoundtrack {
    int trackID = 0;
    bool trackLoop = false;
    float fadeTime = 0.0f;
    // Only with a fade to cross.
    bool isCrossfade = false;
    // Start from the remembered position of this track.
    bool doResume = false;
    // Where to start when not resuming, in samples.
    int newTimeSamples = 0;
    float loopingOverlapTime = 0.0f;

    QueuedSoundtrack() = default;
    QueuedSoundtrack(int _trackID, bool _trackLoop, float _fadeTime = 0.0f,
                     bool _isCrossfade = false, bool _doResume = false, int _newTimeSamples = 0,
                     float _loopingOverlapTime = 0.0f)
        : trackID(_trackID),
          trackLoop(_trackLoop),
          fadeTime(_fadeTime),
          isCrossfade(_isCrossfade && _fadeTime > 0.0f),
          doResume(_doResume),
          newTimeSamples(_newTimeSamples),
          loopingOverlapTime(_loopingOverlapTime) {}
};

struct SoundtrackSample {
    int trackID = 0;
    int timeSample = 0;
};

class Soundtrack : public Sound {
public:
    std::vector<QueuedSoundtrack> queuedSoundtrack;
    // The fading copies still alive.
    std::vector<engine::Ref<MusicCrossfade>> crossfades;
    std::vector<QueuedSoundtrack> lastQueuedSoundtrack;
    std::vector<SoundtrackSample> oldSoundtrackSamples;
    int lastTimeSamples = 0;
    // A start waiting for the current sound to fade out; delayAudioID -1: none.
    float delayTime = 0.0f;
    int delayAudioID = -1;
    float delayFadeTime = 0.0f;
    bool delayLoop = false;
    bool delayResumeIfPlayedBefore = false;
    int delayNewTrackTimeSamples = 0;
    bool wasPlayingLastFrame = false;
    // The play position copied on the main thread before a save runs on a worker, which
    // cannot read the audio source; -1: none.
    int timeSamplesBackup = -1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The Sound's own ways of playing its current clip stay in reach.
    using Sound::Play;
    // Both return the seconds until the change is complete (0 when immediate).
    float Play(int trackID, bool loop, bool isQueued, float fadeTime,
               bool resumeIfPlayedBefore = false, int newTrackTimeSamples = 0,
               float loopingOverlapTime = 0.0f);
    float Crossfade(int trackID, bool loop, bool isQueued, float fadeTime,
                    bool resumeIfPlayedBefore = false, int newTrackTimeSamples = 0,
                    float loopingOverlapTime = 0.0f);
    float StopAll(float fadeTime, bool storeCurrentIndex = true);
    float ResumeLastQueue(float fadeTime, bool playFromStart);

    // The head's track ID, -1 with an empty queue.
    int GetCurrentTrackID() const;
    MusicStorage* GetSoundtrack(int ID);
    bool IsCrossfading() const;
    void SyncTrackWithCurrent(int trackID, int sampleOffset);
    void SetRelativeVolume(float _relativeVolume);
    int LastTimeSamples() const { return lastTimeSamples; }

    // The play position a save records now.
    virtual int GetTimeSamplesToSave() const;
    void PrepareSaveBeforeThreading() { timeSamplesBackup = GetTimeSamplesToSave(); }

    void _Update() override;

    virtual void SaveMainData(MainData& mainData);
    virtual void LoadMainData(const MainData& mainData);
    virtual bool EndsOthers() const { return false; }
    virtual std::span<MusicStorage> Storages();
    virtual bool IsMusic() const { return false; }
    virtual float LoadFadeTime() const { return 0.0f; }
    virtual bool CrossfadeWhenLoading() const { return false; }
    virtual bool RestartTrackWhenLoading() const { return false; }
    // Restores the queue and positions from their save texts (see SaveMainData).
    void LoadMainData(int _timeSamples, const std::string& _oldTimeSamples, int _lastTimeSamples,
                      const std::string& _lastQueueData, const std::string& _queueData);

    // The save texts: "trackID:loop:fadeTime:crossfade:overlap" per queue entry, and
    // "trackID:timeSample" per remembered position, joined by "|".
    std::string CreateTimesampleString() const;
    std::string CreateLastSoundtrackString() const;
    std::string CreateOldTimesampleString() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Sound);
    }

protected:
    // Writes this player's five fields of the main record (the backup, when taken, is used
    // for the position and then dropped).
    void SaveFields(std::optional<std::string>& lastQueueData,
                    std::optional<std::string>& queueData, int& lastSamples, int& samples,
                    std::optional<std::string>& oldSamples);

private:
    float HandlePlay(int trackID, bool loop, bool isQueued, float fadeTime, bool isCrossfade,
                     bool resumeIfPlayedBefore, int newTrackTimeSamples, float loopingOverlapTime);
    void SetupAudioSourceForSoundtrack(const MusicStorage& musicStorage);
    // Sets the track's clip and fades it in; the clip must be the track's before anything plays.
    void FadeInTrack(const MusicStorage& musicStorage, float fadeTime, bool loop, int timeSamples);
    void FadeOutThenIn(const MusicStorage& musicStorage, float fadeTime, bool loop,
                       bool resumeIfPlayedBefore, int newTrackTimeSamples);
    void AfterDelay();
    void CreateNewCrossfade(float fadeTime);
    void UpdateCrossfades();
    void UpdateQueue();
    float ForceStopAll(float fadeTime, bool storeCurrentIndex);
    void ClearSoundtrackQueue();
    void Resume(int _timeSamples, float fadeTime);
    // Whether the head's track clip is the one the source holds and plays.
    bool HeadIsPlaying() const;
    bool MayUpdateWhilePaused() const;
    void OnRestartGame();

    void SetSoundtrackSample(int trackID, int timeSample);
    int GetSoundtrackSample(int trackID) const;
    void ClearSoundtrackSample(int trackID);
    void StoreSoundtrackSampleByIndex(size_t index);

    engine::ScopedConnection restartConnection_;
};

}  // namespace QV
