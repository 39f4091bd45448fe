// The sound kinds at 1/16 s a frame: music that the list waits for until it ends or another
// track takes its place, sounds that are played, left alone while playing and not started by
// a skip, volume changes with their wait, footsteps replaced, and the warnings of the mixer,
// one-shot and footstep kinds.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixdown.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "qv/actions/sound/ActionFootstepSounds.h"
#include "qv/actions/sound/ActionMixerSnapshot.h"
#include "qv/actions/sound/ActionMusic.h"
#include "qv/actions/sound/ActionSound.h"
#include "qv/actions/sound/ActionSoundShot.h"
#include "qv/actions/sound/ActionVolume.h"
#include "qv/characters/FootstepSounds.h"
#include "qv/speech/Music.h"
#include "qv/speech/Sound.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

// Tracks 3 and 5 last 1 s; the sound "Radio" holds a 1 s clip and does not loop.
class SoundActions : public SpeechFixture {
protected:
    void SetUp() override {
        SpeechFixture::SetUp();
        game.Write("Resources/Audio/Theme.wav", qvtest::LevelWav(1.0f, 0.5f));
        game.Write("Resources/Audio/Cellar.wav", qvtest::LevelWav(1.0f, 0.25f));
        Start("",
              R"(, "musicStorages": [{"ID": 3, "audioClip": {"asset": "Audio/Theme"}},
                                     {"ID": 5, "audioClip": {"asset": "Audio/Cellar"}}])",
              R"({"name": "Radio", "components": [{"type": "AudioSource", "playOnAwake": false,
                  "clip": {"asset": "Audio/Theme"}}, {"type": "Sound"}]})");
        for (Sound* sound : engine::FindAll<Sound>(true)) {
            if (sound->gameObject()->name == "Radio") radio = sound;
        }
        ASSERT_NE(radio, nullptr);
    }
    void TearDown() override { engine::AudioMixdown::Stop(); }

    template <class A>
    static float Begin(A& action) {
        action.AssignParentList(nullptr);
        action.AssignValues(nullptr);
        return action.Run();
    }
    bool Warned(const std::string& text) {
        return game.log().Contains(engine::LogType::Warning, text);
    }

    Sound* radio = nullptr;
};

TEST_F(SoundActions, WaitingForMusicEndsWithTheTrackOrWhenAnotherTakesItsPlace) {
    for (bool replace : {false, true}) {
        ActionMusic play;
        play.trackID = 3;
        play.willWaitComplete = true;
        EXPECT_LT(Begin(play), 0.0f);
        Frames(8);
        EXPECT_LT(play.Run(), 0.0f) << "half-way";
        if (replace) {
            KickStarter::stateHandler()->GetMusicEngine()->Play(5, false, false, 0.0f);
        } else {
            Frames(12);
        }
        EXPECT_EQ(play.Run(), 0.0f) << replace;
        KickStarter::stateHandler()->GetMusicEngine()->StopAll(0.0f);
    }
}

TEST_F(SoundActions, PlayingASound) {
    ActionSound play;
    play.soundObject = radio;
    play.willWait = true;
    EXPECT_LT(Begin(play), 0.0f);
    EXPECT_TRUE(radio->IsPlaying());
    Frames(4);
    EXPECT_LT(play.Run(), 0.0f) << "waits while it plays";

    // Already playing: nothing changes, and the action ends at its next call.
    ActionSound again;
    again.soundObject = radio;
    again.ignoreIfPlaying = true;
    const int position = radio->audioSource()->timeSamples();
    EXPECT_LT(Begin(again), 0.0f);
    EXPECT_EQ(radio->audioSource()->timeSamples(), position);
    EXPECT_EQ(again.Run(), 0.0f);

    ActionSound stop;
    stop.soundObject = radio;
    stop.soundAction = SoundAction::Stop;
    Begin(stop);
    EXPECT_FALSE(radio->IsPlaying());

    // A skipped cutscene starts no sound that would end by itself.
    play.AssignValues(nullptr);
    play.Skip();
    EXPECT_FALSE(radio->IsPlaying());
    play.loop = true;
    play.Skip();
    EXPECT_TRUE(radio->IsPlaying());
}

TEST_F(SoundActions, AVolumeChangeWaitsItsTime) {
    ActionVolume change;
    change.soundObject = radio;
    change.newRelativeVolume = 0.5f;
    change.changeTime = 0.5f;
    change.willWait = true;
    EXPECT_FLOAT_EQ(Begin(change), 0.5f);
    EXPECT_EQ(change.Run(), 0.0f);
    Frames(9);
    EXPECT_FLOAT_EQ(radio->relativeVolume, 0.5f);
}

TEST_F(SoundActions, MissingSnapshotsAndDefaultSoundsAreWarnedAbout) {
    ActionMixerSnapshot snapshot;
    Begin(snapshot);
    EXPECT_TRUE(Warned("No Audio Mixer Snapshot assigned."));

    ActionSoundShot shot;
    shot.audioClip = radio->audioSource()->clip.get();
    shot.playFromDefaultSound = true;
    Begin(shot);
    EXPECT_TRUE(
        Warned("Cannot play Audio from Default Sound because no Default Sound is "
               "assigned in the Scene Manager"));
}

TEST_F(SoundActions, FootstepsReplaceTheWalkingOrTheRunningSounds) {
    FootstepSounds* boots = game.host().CreateGameObject("Boots")->AddComponent<FootstepSounds>();
    engine::AudioClip* clip = radio->audioSource()->clip.get();
    ActionFootstepSounds change;
    change.footstepSounds = boots;
    change.newSounds = {clip, clip};
    Begin(change);
    EXPECT_EQ(boots->footstepSounds.size(), 2u);
    EXPECT_TRUE(boots->runSounds.empty());
    change.footstepSoundType = FootstepSoundType::Run;
    change.newSounds = {clip};
    Begin(change);
    EXPECT_EQ(boots->footstepSounds.size(), 2u);
    EXPECT_EQ(boots->runSounds.size(), 1u);

    change.isPlayer = true;  // there is no player here
    Begin(change);
    EXPECT_TRUE(Warned("No FootstepSounds component set."));
}

}  // namespace
}  // namespace QV::speechtest
