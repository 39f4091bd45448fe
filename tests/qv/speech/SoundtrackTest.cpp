// Music and ambience: what each way of playing returns, queued crossfades and looping
// overlaps on time, cancelled delayed starts, stopping and resuming, the save texts, and
// loading them back (with a crossfade, and from bad text).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixdown.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "qv/save/MainData.h"
#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Ambience.h"
#include "qv/speech/Music.h"
#include "qv/speech/MusicCrossfade.h"
#include "qv/speech/MusicStorage.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

// Each track lasts 1 s at 8000 Hz, so a 1/16 s frame moves it on by 500 samples.
class Soundtracks : public SpeechFixture {
protected:
    // The clips must be on disk before Start loads the managers that refer to them. Their levels
    // (0.5, 0.25 and 0.125) all differ, so the level of a mix tells which track is heard. Storage
    // 7 is left without a clip and no storage has the ID 9, which gives the tests two kinds of
    // unplayable track.
    void SetUp() override {
        SpeechFixture::SetUp();
        game.Write("Resources/Audio/Theme.wav", qvtest::LevelWav(1.0f, 0.5f));
        game.Write("Resources/Audio/Cellar.wav", qvtest::LevelWav(1.0f, 0.25f));
        game.Write("Resources/Audio/Hall.wav", qvtest::LevelWav(1.0f, 0.125f));
        Start("", R"(, "musicStorages": [{"ID": 3, "audioClip": {"asset": "Audio/Theme"}},
                        {"ID": 5, "audioClip": {"asset": "Audio/Cellar"}},
                        {"ID": 6, "audioClip": {"asset": "Audio/Hall"}}, {"ID": 7}],
                     "ambienceStorages": [{"ID": 1, "audioClip": {"asset": "Audio/Hall"}}])");
        settings = KickStarter::settingsManager();
        music = KickStarter::stateHandler()->GetMusicEngine();
        ASSERT_NE(music, nullptr);
        source = music->audioSource();
        Options::SetMusicVolume(1.0f);
        connections.push_back(EventManager::OnStopMusic.Subscribe([this](float) { ++musicStops; }));
    }
    // The mixdown is reached through static calls rather than owned by the fixture, so it is
    // stopped after each test, including one that left early on a failed ASSERT.
    void TearDown() override { engine::AudioMixdown::Stop(); }
    engine::AudioClip* Clip(const char* name) {
        return game.host().resources().Load<engine::AudioClip>(std::string("Audio/") + name);
    }
    // This is the clip on the music's own source, not the front of the queue. The two can differ:
    // while a delayed start waits, the source still holds the old clip.
    std::string Head() const { return source->clip ? source->clip->name : "none"; }

    SettingsManager* settings = nullptr;
    Music* music = nullptr;
    engine::AudioSource* source = nullptr;
    int musicStops = 0;
};

TEST_F(Soundtracks, EachWayOfPlayingReturnsTheTimeItsChangeTakes) {
    EXPECT_EQ(music->Play(9, true, false, 0.0f), 0.0f);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot play _Music - no audio clip assigned to track 9!"));
    // Track 7 is in the storages but has no clip, so it is refused like the unknown ID 9 and
    // leaves nothing in the queue.
    EXPECT_EQ(music->Play(7, true, false, 0.0f), 0.0f);
    EXPECT_EQ(music->GetCurrentTrackID(), -1);

    EXPECT_FLOAT_EQ(music->Play(3, true, false, 0.0f), 0.001f);  // nothing plays, no fade
    Frames(4);
    EXPECT_EQ(music->Play(3, true, false, 1.0f), 0.0f);  // already the head: not restarted
    EXPECT_EQ(source->timeSamples(), 2000);
    EXPECT_EQ(music->Play(5, false, true, 0.0f), 0.0f);  // queued
    ASSERT_EQ(music->queuedSoundtrack.size(), 2u);
    // Without the queue flag the crossfade takes effect at once. The new clip is on the music's
    // own source as soon as the call returns, and the result is the fade time itself.
    EXPECT_FLOAT_EQ(music->Crossfade(5, false, false, 0.5f), 0.5f);
    EXPECT_EQ(Head(), "Cellar");
    EXPECT_TRUE(music->IsCrossfading());
    // The old track needs 0.25 s to fade out before the new one takes 0.25 s to fade in, hence
    // 0.5. The clip changes only after the first part, so the head is still the cellar.
    EXPECT_FLOAT_EQ(music->Play(6, true, false, 0.25f), 0.5f);  // fade out, then in
    EXPECT_EQ(Head(), "Cellar");
    // A play without a fade does not wait behind the delayed start of track 6 made just above; it
    // takes over the source within the call.
    EXPECT_EQ(music->Play(3, true, false, 0.0f), 0.0f);  // at once
    EXPECT_EQ(Head(), "Theme");
    EXPECT_TRUE(source->isPlaying());

    EXPECT_EQ(music->StopAll(0.0f), 0.0f);
    EXPECT_FALSE(music->IsCrossfading());
    const int stops = musicStops;
    EXPECT_EQ(music->StopAll(1.0f), 0.0f);  // silent, nothing queued: no event
    EXPECT_EQ(musicStops, stops);

    // With nothing to fade out first, only the fade-in counts, so the result is 0.75 and not twice
    // that.
    EXPECT_FLOAT_EQ(music->Play(5, true, false, 0.75f), 0.75f);
    EXPECT_EQ(Head(), "Cellar");
    KickStarter::stateHandler()->EnforcePauseMode(true);
    Frames(1);
    music->StopAll(0.0f);
    // The same kind of call returned 0.001 at the start of this test, when the game was not
    // paused.
    EXPECT_EQ(music->Play(6, true, false, 0.0f), 0.0f);  // paused: plays at once
    EXPECT_EQ(Head(), "Hall");
    KickStarter::stateHandler()->EnforcePauseMode(false);
}

// A stop moves the queue aside along with the position of its track, and ResumeLastQueue brings
// both back. It refuses, with a warning and a result of 0, when there is no queue to bring back or
// when a track already plays.
TEST_F(Soundtracks, StoppingKeepsTheQueueForResuming) {
    EXPECT_EQ(music->ResumeLastQueue(0.0f, false), 0.0f);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Can't resume track - nothing in the queue!"));
    music->Play(5, true, false, 0.0f);
    Frames(6);
    EXPECT_FLOAT_EQ(music->StopAll(0.5f), 0.5f);
    EXPECT_EQ(music->LastTimeSamples(), 3000);
    // The queue is emptied by the call itself, so there is no current track even though the sound
    // goes on fading for another 0.5 s, which is 8 frames.
    EXPECT_EQ(music->GetCurrentTrackID(), -1);
    Frames(8);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(music->ResumeLastQueue(0.25f, false), 0.25f);
    // Playback goes on from 3000, the position at the moment of the stop (6 frames of 500
    // samples), and not from where the fade-out ended.
    EXPECT_EQ(source->timeSamples(), 3000);
    EXPECT_EQ(music->GetCurrentTrackID(), 5);
    EXPECT_EQ(music->ResumeLastQueue(0.0f, true), 0.0f);
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning,
                            "Can't resume last stopped track, as a track is already playing."));
}

TEST_F(Soundtracks, AFinishedTrackMakesWayForTheNextAndTheLastOneStopsTheMusic) {
    music->Play(3, false, false, 0.0f);
    music->Play(5, false, true, 0.0f);
    // 16 frames of 500 samples are the 8000 samples of the theme, so this ends exactly where the
    // track does.
    Frames(16);
    EXPECT_EQ(music->GetCurrentTrackID(), 5);
    EXPECT_EQ(Head(), "Cellar");
    // Passing on to a queued track is not a stop; the event comes only once the queue has run out.
    EXPECT_EQ(musicStops, 0);
    Frames(17);
    EXPECT_EQ(music->GetCurrentTrackID(), -1);
    EXPECT_EQ(musicStops, 1);
}

// The mix shows the change: the theme at 0.5 gives way to the cellar's 0.25 over 0.25 s.
TEST_F(Soundtracks, AQueuedCrossfadeStartsWhenTheTimeLeftIsItsFade) {
    game.host().CreateGameObject("Ears")->AddComponent<engine::AudioListener>();
    // Recording at the clips' own rate makes each frame exactly 500 samples long, which the index
    // arithmetic of level() below depends on.
    engine::AudioMixdown::Start(8000, true);
    music->Play(3, false, false, 0.0f);
    music->Crossfade(5, false, true, 0.25f);
    // 11 frames are 5500 samples, leaving 0.3125 s. That is still more than the 0.25 s fade, so
    // the theme must remain current.
    Frames(11);
    EXPECT_EQ(music->GetCurrentTrackID(), 3);
    Frames(1);  // 6000 of 8000 samples: 0.25 s left
    EXPECT_EQ(music->GetCurrentTrackID(), 5);
    EXPECT_TRUE(music->IsCrossfading());
    // The outgoing track goes on sounding from a child object, because the music's own source is
    // already taken by the incoming one.
    ASSERT_EQ(music->transform()->childCount(), 1);
    EXPECT_EQ(music->transform()->GetChild(0)->gameObject()->name, "Music crossfade");
    // The fade needs 4 frames; the other two leave room for the child to finish.
    Frames(6);
    EXPECT_FALSE(music->IsCrossfading());

    const auto& mix = engine::AudioMixdown::recording();
    // The recording holds two interleaved channels. This reads the first channel at the last
    // sample of a frame counted from 0, so frame 11 is read at index 2 * 5999 = 11998.
    auto level = [&mix](int frame) { return mix[2 * (500 * frame + 499)]; };
    // Frame 11 is the twelfth one stepped, at whose end the crossfade began, so its sound is still
    // the theme alone.
    EXPECT_NEAR(level(11), 0.5f, 1e-3f);
    // The cellar alone could not exceed 0.25, so a level above 0.3 proves that the theme is still
    // part of the mix.
    for (int frame = 12; frame <= 15; ++frame)
        EXPECT_GT(level(frame), 0.3f) << frame;  // both heard
    EXPECT_NEAR(level(17), 0.25f, 1e-3f);
}

TEST_F(Soundtracks, ALoopingOverlapCrossfadesTheTrackIntoItselfAndKeepsNoDeadCopies) {
    music->Play(3, true, false, 0.0f, false, 0, 0.25f);
    for (int loop = 0; loop < 5; ++loop) {
        // With an overlap of 0.25 s, the 1 s track starts over after 0.75 s, which is 12 frames or
        // 6000 samples.
        Frames(12);
        EXPECT_EQ(source->timeSamples(), 0) << loop;  // again from the start
        EXPECT_TRUE(music->IsCrossfading()) << loop;
        // Each fade lasts 4 frames and the next comes after 12, so the list may hold the newest
        // copy at most. A larger size would mean that finished copies pile up with every loop.
        EXPECT_LE(music->crossfades.size(), 1u) << loop;
    }
    // Six frames are enough to end the 4-frame fade but too few to reach the next overlap, so no
    // crossfade may be running here.
    Frames(6);
    EXPECT_FALSE(music->IsCrossfading());
    EXPECT_EQ(music->GetCurrentTrackID(), 3);
}

// A fade-out-then-in still waiting when another track starts must not bring its track in.
TEST_F(Soundtracks, ANewPlayCancelsAWaitingDelayedStart) {
    music->Play(3, true, false, 0.0f);
    Frames(2);
    music->Play(5, true, false, 0.5f);
    Frames(2);
    music->Play(6, true, false, 0.0f);
    // 20 frames are 1.25 s, longer than the whole second that the fade-out and fade-in of track 5
    // would have taken, so a start that was still pending would have shown by now.
    Frames(20);
    EXPECT_EQ(Head(), "Hall");
    EXPECT_EQ(music->GetCurrentTrackID(), 6);
    EXPECT_EQ(music->delayAudioID, -1);
}

// While a delayed start waits, the sound's own update runs twice a frame: the old track fades
// out in half its time, then the new one waits out the rest of the delay.
TEST_F(Soundtracks, AFadeOutBeforeADelayedStartRunsAtTwiceTheFrameTime) {
    music->Play(3, true, false, 0.0f);
    Frames(2);
    // Half a second out and half a second in. The two blocks of 4 frames below cover the first
    // half only.
    EXPECT_FLOAT_EQ(music->Play(5, true, false, 0.5f), 1.0f);
    Frames(4);
    // After 0.25 s of frame time the 0.5 s fade-out is already complete, while track 5 is still
    // waiting.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(music->delayAudioID, 5);
    Frames(4);
    EXPECT_EQ(music->delayAudioID, -1);
    EXPECT_EQ(Head(), "Cellar");
    EXPECT_TRUE(music->IsFading());
}

TEST_F(Soundtracks, TheQueueAndPositionsSaveAsText) {
    music->Play(3, true, false, 0.0f);
    music->Crossfade(5, false, true, 2.0f);
    // Entries are joined by '|' in queue order. The fields begin with the track ID, the loop flag,
    // the fade time and the crossfade flag, so 5:0:2:1:0 is track 5, not looping, with a crossfade
    // of 2 s.
    EXPECT_EQ(music->CreateTimesampleString(), "3:1:0:0:0|5:0:2:1:0");
    MainData queued;
    KickStarter::stateHandler()->SaveMainData(queued);
    EXPECT_EQ(queued.musicQueueData, "3:1:0:0:0|5:0:2:1:0");

    music->StopAll(0.0f, false);
    music->Play(3, true, false, 0.0f);
    Frames(3);
    // This notes the position, 1500 after 3 frames, ahead of the save. The next save uses the note
    // and resets it to -1, and the one after that reads the live position, 2000.
    music->PrepareSaveBeforeThreading();
    Frames(1);
    MainData saved;
    KickStarter::stateHandler()->SaveMainData(saved);
    EXPECT_EQ(saved.musicTimeSamples, 1500);  // the backup, taken a frame earlier
    EXPECT_EQ(music->timeSamplesBackup, -1);
    MainData later;
    KickStarter::stateHandler()->SaveMainData(later);
    EXPECT_EQ(later.musicTimeSamples, 2000);

    music->Play(6, true, false, 0.0f);
    // Track 6 has only just started at 0, so an offset of -100 would lead before the start of the
    // clip; the position is saved as 0.
    music->SyncTrackWithCurrent(5, -100);
    music->StopAll(0.0f);
    // A fresh object ensures that the values checked below come from this save and not from an
    // earlier one.
    saved = MainData{};
    KickStarter::stateHandler()->SaveMainData(saved);
    EXPECT_EQ(saved.oldMusicTimeSamples, "3:2000|5:0|6:0");
    EXPECT_EQ(saved.lastMusicQueueData, "6:1:0:0:0");
    EXPECT_EQ(saved.musicQueueData, "");
    EXPECT_FALSE(saved.ambienceQueueData.has_value());  // no ambience player yet
}

TEST_F(Soundtracks, LoadingRestartsTheSavedQueueAtItsPosition) {
    music->Play(3, true, false, 0.0f);
    Frames(2);
    // The arguments are the position of the current track, the old positions by track, the
    // position of the last stopped queue, the text of that queue and the text of the current one.
    // Track 5 has an old position of 4000 as well, but the explicit 800 decides where it starts.
    music->LoadMainData(800, "5:4000", 1200, "3:1:0:0:0", "5:1:0:0:0|6:0:0:0");
    EXPECT_FALSE(music->IsCrossfading());
    EXPECT_EQ(Head(), "Cellar");
    EXPECT_EQ(source->timeSamples(), 800);
    EXPECT_EQ(music->queuedSoundtrack.size(), 2u);
    EXPECT_EQ(music->LastTimeSamples(), 1200);
    EXPECT_EQ(music->CreateLastSoundtrackString(), "3:1:0:0:0");
    EXPECT_EQ(music->CreateOldTimesampleString(), "5:4000");

    settings->restartMusicTrackWhenLoading = true;
    music->LoadMainData(800, "", 0, "", "6:1:0:0:0");
    EXPECT_EQ(Head(), "Hall");
    // With the restart setting on, the queue is still loaded but the saved 800 is ignored.
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(Soundtracks, LoadingWithACrossfadeFadesFromWhatPlays) {
    settings->crossfadeMusicWhenLoading = true;
    settings->loadMusicFadeTime = 0.5f;
    music->Play(3, true, false, 0.0f);
    Frames(2);
    // In crossfade mode an empty saved queue leaves the playing track and its place in the queue
    // alone.
    music->LoadMainData(0, "", 0, "", "");  // nothing saved: the music plays on
    EXPECT_EQ(Head(), "Theme");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(music->GetCurrentTrackID(), 3);

    music->LoadMainData(800, "", 0, "", "5:1:0:0:0");
    EXPECT_TRUE(music->IsCrossfading());
    EXPECT_EQ(Head(), "Cellar");
    EXPECT_TRUE(music->IsFading());
    EXPECT_EQ(source->timeSamples(), 800);

    // A stopped track is not brought back just to be faded out.
    music->StopAll(0.0f);
    Frames(1);
    music->LoadMainData(0, "", 0, "", "3:1:0:0:0");
    EXPECT_FALSE(music->IsCrossfading());
    EXPECT_EQ(Head(), "Theme");
}

TEST_F(Soundtracks, BadSavedEntriesAreSkippedAndPositionsKeptWithinTheClip) {
    // Of the queue entries only 6:0:0.5:1 survives. The others have too few fields, an ID that is
    // no number, a fade of nan and an unreadable fifth field. A missing fifth field is allowed and
    // reads as 0. Among the old positions, 3:abc and the bare 6 are dropped while -20 is raised to
    // 0.
    music->LoadMainData(99999999, "3:abc|5:-20|6", 0, "4:1",
                        "5:1|x:1:0:0|6:1:nan:0:0|6:0:0.5:1|3:1:0:0:zz");
    ASSERT_EQ(music->queuedSoundtrack.size(), 1u);
    EXPECT_EQ(music->CreateTimesampleString(), "6:0:0.5:1:0");
    EXPECT_EQ(music->CreateOldTimesampleString(), "5:0");
    EXPECT_TRUE(music->lastQueuedSoundtrack.empty());
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Skipping the unreadable soundtrack queue entry 'x:1:0:0'."));
    EXPECT_EQ(Head(), "Hall");
    EXPECT_LE(source->timeSamples(), Clip("Hall")->samples);
}

TEST_F(Soundtracks, AmbienceIsAnEffectPlayerWithItsOwnTracksAndFields) {
    Ambience* ambience = KickStarter::stateHandler()->GetAmbienceEngine();
    ASSERT_NE(ambience, nullptr);
    EXPECT_EQ(ambience->soundType, SoundType::SFX);
    EXPECT_EQ(ambience->gameObject()->name, "_Ambience");
    EXPECT_FLOAT_EQ(ambience->Play(1, true, false, 0.0f), 0.001f);
    // Track 3 exists among the music storages only, and the ambience player looks up IDs in its
    // own list, so nothing is added to its queue.
    EXPECT_EQ(ambience->Play(3, true, false, 0.0f), 0.0f);  // a music track
    MainData saved;
    KickStarter::stateHandler()->SaveMainData(saved);
    EXPECT_EQ(saved.ambienceQueueData, "1:1:0:0:0");
    EXPECT_EQ(saved.musicQueueData, "");
}

TEST(MusicStorages, ANewEntryTakesTheLowestFreeIDAndLabelsFallBack) {
    // The order matters here: a single pass that starts at 0 and moves up on each match would skip
    // past 1, then match 0 and settle on 1, which is taken.
    const int unsorted[] = {1, 0};
    EXPECT_EQ(MusicStorage(unsorted).ID, 2);
    const int gap[] = {0, 2};
    EXPECT_EQ(MusicStorage(gap).ID, 1);
    MusicStorage storage;
    EXPECT_EQ(storage.Label(), "Untitled");
    storage.label = "Rain";
    EXPECT_EQ(storage.Label(), "Rain");
}

}  // namespace
}  // namespace QV::speechtest
