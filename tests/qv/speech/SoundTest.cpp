// Sounds: the target volume from relative, option and ducking volumes; fades that end on
// their last step; the pause; the option-change fade-in of play-on-awake sounds; scene-
// surviving twins; removal at scene exit; the saved record; the default sound.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "qv/core/AssetLoader.h"
#include "qv/save/Options.h"
#include "qv/save/remember/SoundData.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/speech/Sound.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

// A sound object: its source holds the level clip (every sample 0.5, 2 s at 8000 Hz).
std::string SoundObject(const std::string& name, int id, const std::string& soundFields,
                        bool playOnAwake = false, const std::string& extra = "") {
    // The pieces are pasted in as raw JSON. soundFields continues the Sound component and extra
    // continues the component list, so each must be empty or begin with a comma.
    return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) +
           R"(, "components": [{"type": "AudioSource", "loop": true, "playOnAwake": )" +
           (playOnAwake ? "true" : "false") + R"(, "clip": {"asset": "Audio/Level"}},
             {"type": "Sound")" +
           soundFields + "}" + extra + "]}";
}

// Three sounds cover the types and the ways of starting: Radio is music at 0.8, Buzz plays on
// awake, and Bell is of type Other with a smoothing speed of 0, so its source follows fades
// exactly.
class Sounds : public SpeechFixture {
protected:
    // The clip file is written before the scene starts because the sound objects refer to it.
    // Unlike the speech text, the text for more objects takes no leading comma, as one is added
    // here.
    void StartSounds(const std::string& speech = "", const std::string& settings = "",
                     const std::string& more = "") {
        game.Write("Resources/Audio/Level.wav", qvtest::LevelWav(2.0f, 0.5f));
        std::string objects =
            SoundObject("Radio", 7, R"(, "soundType": "Music", "relativeVolume": 0.8)") + ", " +
            SoundObject("Buzz", 8, "", true) + ", " +
            SoundObject("Bell", 9, R"(, "soundType": "Other", "smoothUpdateSpeed": 0)");
        if (!more.empty()) objects += ", " + more;
        Start(speech, settings, objects);
        radio = Named<Sound>("Radio");
        buzz = Named<Sound>("Buzz");
        bell = Named<Sound>("Bell");
        // Each event becomes a line of text with the fade time in six decimals, so a test can
        // compare what happened and in which order.
        connections.push_back(EventManager::OnPlaySound.Subscribe(
            [this](Sound* s, engine::AudioSource*, engine::AudioClip*, float fade) {
                soundEvents.push_back("play " + s->gameObject()->name + " " + std::to_string(fade));
            }));
        connections.push_back(EventManager::OnStopSound.Subscribe(
            [this](Sound* s, engine::AudioSource*, engine::AudioClip*, float fade) {
                soundEvents.push_back("stop " + s->gameObject()->name + " " + std::to_string(fade));
            }));
    }
    // Gives null when no such object exists, which the twin test relies on to see which sound was
    // removed.
    template <class T>
    static T* Named(const std::string& name) {
        for (T* t : engine::FindAll<T>(true)) {
            if (t->gameObject()->name == name) return t;
        }
        return nullptr;
    }
    Sound* radio = nullptr;
    Sound* buzz = nullptr;
    Sound* bell = nullptr;
    std::vector<std::string> soundEvents;
};

TEST_F(Sounds, TheTargetIsRelativeTimesOptionVolumeDuckedWhileVoicedSpeechPlays) {
    StartSounds(R"(, "musicDucking": 0.3, "sfxDucking": 0.5)");
    Options::SetMusicVolume(0.5f);
    Options::SetSFXVolume(1.0f);
    radio->SetMaxVolume();
    // 0.8 relative times the music option of 0.5.
    EXPECT_FLOAT_EQ(radio->maxVolume, 0.4f);
    // The voice clip passed at the end is what brings the ducking. A ducking of 0.3 takes away
    // that share, 0.4 × 0.7 = 0.28, and Buzz at full volume is halved by 0.5.
    dialog->StartDialog(bob, "Quiet, please.", false, -1, false, false, voice);
    EXPECT_FLOAT_EQ(radio->maxVolume, 0.28f);
    EXPECT_FLOAT_EQ(buzz->maxVolume, 0.5f);
    bell->otherVolume = 0.25f;
    bell->SetMaxVolume();
    EXPECT_FLOAT_EQ(bell->maxVolume, 0.25f);  // Other is never ducked
    // 40 frames of 1/16 s are 2.5 s, long enough for the speech to end; the next line makes sure
    // of it before the volume is expected back at 0.4.
    Frames(40);
    ASSERT_TRUE(dialog->speechList.empty());
    EXPECT_FLOAT_EQ(radio->maxVolume, 0.4f);

    // The applied volume eases there by the frame time times the speed.
    radio->smoothVolume = 0.0f;
    // A speed of 8 times 1/16 s covers half the distance in one frame, from 0 to 0.2 on the way to
    // 0.4.
    radio->smoothUpdateSpeed = 8.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(radio->smoothVolume, 0.2f);
    EXPECT_FLOAT_EQ(radio->audioSource()->volume, 0.2f);
    // The relative volume moves evenly over one second, or 16 frames: from 0.8 it is at 0.6 after
    // 8 and at 0.4 after 16. The target follows it, 0.4 × 0.5 = 0.2.
    radio->ChangeRelativeVolume(0.4f, 1.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(radio->relativeVolume, 0.6f);
    Frames(8);
    EXPECT_FLOAT_EQ(radio->relativeVolume, 0.4f);
    EXPECT_FLOAT_EQ(radio->maxVolume, 0.2f);
}

TEST_F(Sounds, MixerGroupsTakeTheOptionVolumesSoSourcesUseTheRelativeOnly) {
    StartSounds("", R"(, "volumeControl": "AudioMixerGroups")");
    Options::SetMusicVolume(0.5f);
    radio->SetMaxVolume();
    EXPECT_FLOAT_EQ(radio->maxVolume, 0.8f);
    // The volume given here is the option's share, which the mixer group already applies.
    // Multiplying it in again would lower the sound twice, so the target stays at 0.8.
    radio->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(radio->maxVolume, 0.8f);
}

// 1/16 s frames add up exactly: the last step leaves no fade time at all, which must end the
// fade rather than leave it hanging.
struct FadeCase {
    const char* name;
    bool fadeIn;
    int frames;
    float volume;  // of the source, as a part of the full volume
    bool playing;
    bool fading;
};

// A fade of 2 s takes 32 frames, so the rows look at its middle, its very last step and some time
// after it.
TEST_F(Sounds, FadesMoveByTheirShareOfTimeAndEndOnTheirLastStep) {
    const FadeCase cases[] = {
        {"fade-out halfway", false, 16, 0.5f, true, true},
        {"fade-out at its end", false, 32, 0.0f, false, false},
        // A stopped source is back at the sound's volume, ready for the next play.
        {"fade-out after its end", false, 40, 1.0f, false, false},
        {"fade-in halfway", true, 16, 0.5f, true, true},
        {"fade-in at its end", true, 32, 1.0f, true, false},
        {"fade-in after its end", true, 40, 1.0f, true, false},
    };
    StartSounds();
    engine::AudioSource* source = bell->audioSource();
    for (const FadeCase& c : cases) {
        // Each row starts from a stopped sound. The events are cleared after the stop, so that it
        // does not appear among those of the row.
        bell->Stop();
        soundEvents.clear();
        if (c.fadeIn) {
            bell->FadeIn(2.0f, true);
        } else {
            bell->Play(true);
            bell->FadeOut(2.0f);
        }
        Frames(c.frames);
        EXPECT_FLOAT_EQ(source->volume, c.volume) << c.name;
        EXPECT_EQ(bell->IsPlaying(), c.playing) << c.name;
        EXPECT_EQ(bell->IsFading(), c.fading) << c.name;
        if (!c.fadeIn && !c.playing) {
            // A fade-out announces the stop twice: once when it begins, with its length of 2 s,
            // and again with 0 when the source really stops.
            EXPECT_EQ(soundEvents,
                      (std::vector<std::string>{"play Bell 0.000000", "stop Bell 2.000000",
                                                "stop Bell 0.000000"}))
                << c.name;
        }
    }
}

TEST_F(Sounds, WhilePausedASoundFreezesUnlessItPlaysThroughThePause) {
    StartSounds();
    bell->Play(true);
    Frames(2);
    bell->FadeOut(2.0f);
    // Radio is the counterpart: it gets the same fade as Bell but is allowed to play on during the
    // pause.
    radio->playWhilePaused = true;
    radio->Play(true);
    radio->FadeOut(2.0f);
    Frames(4);
    KickStarter::stateHandler()->EnforcePauseMode(true);
    Frames(1);  // the pause is announced late in this frame
    // Measured only after the frame in which the pause takes hold, since the sounds may still move
    // during that frame.
    const float fadeLeft = bell->fadeTime;
    const int position = bell->audioSource()->timeSamples();
    const float radioFadeLeft = radio->fadeTime;
    Frames(8);
    EXPECT_FLOAT_EQ(bell->fadeTime, fadeLeft);
    EXPECT_EQ(bell->audioSource()->timeSamples(), position);
    EXPECT_TRUE(bell->IsPlaying());
    // Eight frames are 0.5 s. Radio's fade has used less than half of its 2 s by then, so it is
    // still running.
    EXPECT_FLOAT_EQ(radio->fadeTime, radioFadeLeft - 0.5f);
    KickStarter::stateHandler()->EnforcePauseMode(false);
}

TEST_F(Sounds, AnOptionChangeFadesPlayOnAwakeSoundsInAgain) {
    StartSounds();
    Frames(8);
    ASSERT_TRUE(buzz->IsPlaying());
    EXPECT_FALSE(buzz->audioSource()->playOnAwake);  // switched off once the sound took it over
    // The change restarts Buzz: its clip goes back to the first sample and a fade-in of 0.5 s
    // begins, with the smoothed volume already at the new option value and not easing down from
    // the old one.
    Options::SetSFXVolume(0.5f);
    EXPECT_TRUE(buzz->IsFading());
    EXPECT_EQ(buzz->fadeType, FadeType::fadeIn);
    EXPECT_FLOAT_EQ(buzz->fadeTime, 0.5f);
    EXPECT_EQ(buzz->audioSource()->timeSamples(), 0);
    EXPECT_FLOAT_EQ(buzz->smoothVolume, 0.5f);
    EXPECT_FALSE(radio->IsFading());  // another type
}

struct TwinCase {
    const char* name;
    bool earlierPlays;
    bool laterPlays;
    bool earlierStays;
};

void PrintTo(const TwinCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter comes in through WithParamInterface because Sounds is already a test fixture;
// TestWithParam would add a second testing::Test base.
class SoundTwins : public Sounds, public testing::WithParamInterface<TwinCase> {};

// Playing on awake, the sounds play (or not) when the scene starts and the pair is decided.
TEST_P(SoundTwins, ExactlyOneOfTwoSceneSurvivingTwinsStaysAtSceneStart) {
    const TwinCase& c = GetParam();
    const std::string rain = R"(, "surviveSceneChange": true)";
    const std::string id = R"(, {"type": "ConstantID", "constantID": 42})";
    // Start is called directly, without the three usual sounds, so the clip has to be written here
    // as well. The shared constant ID of 42 is what makes the two sounds twins.
    game.Write("Resources/Audio/Level.wav", qvtest::LevelWav(2.0f, 0.5f));
    Start("", "",
          SoundObject("EarlierRain", 20, rain, c.earlierPlays, id) + ", " +
              SoundObject("LaterRain", 21, rain, c.laterPlays, id));
    Frames(1);
    // The two checks use opposite values of one flag, so a row fails if both sounds stay or both
    // go.
    EXPECT_EQ(Named<Sound>("EarlierRain") != nullptr, c.earlierStays);
    EXPECT_EQ(Named<Sound>("LaterRain") != nullptr, !c.earlierStays);
}

// The earlier sound stays exactly when it is playing. Otherwise the later one stays, even if
// neither makes a sound.
INSTANTIATE_TEST_SUITE_P(Pairs, SoundTwins,
                         testing::Values(TwinCase{"NeitherPlays", false, false, false},
                                         TwinCase{"TheEarlierPlays", true, false, true},
                                         TwinCase{"TheLaterPlays", false, true, false},
                                         TwinCase{"BothPlay", true, true, true}),
                         [](const testing::TestParamInfo<TwinCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Sounds, LeavingASceneRemovesOnlySilentSoundsThatWouldSurviveIt) {
    const std::string rain = R"(, "surviveSceneChange": true)";
    StartSounds("", "", SoundObject("Drip", 20, rain) + ", " + SoundObject("Stream", 21, rain));
    // These references turn false once their object is destroyed, so they can be tested after the
    // exit, where a plain pointer would dangle.
    const engine::Ref<Sound> drip(Named<Sound>("Drip"));
    const engine::Ref<Sound> stream(Named<Sound>("Stream"));
    stream->Play(true);
    // Drip is silent and would be carried into the next scene, so it is deleted. Stream is kept
    // because it plays, and Radio because it is not marked to survive.
    KickStarter::sceneChanger()->PrepareSceneForExit(true, false, false);
    EXPECT_FALSE(drip);
    EXPECT_TRUE(stream);
    EXPECT_TRUE(radio);  // does not survive the scene: it goes with it
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Info,
        "Deleting Sound object 'Drip' as it is not currently playing any sound."));
}

TEST_F(Sounds, TheSavedRecordBringsPlayAndVolumesBack) {
    StartSounds();
    radio->relativeVolume = 0.5f;
    radio->Play(true);
    // Three frames of 1/16 s at 8000 samples a second give the position of 1500. No frame runs
    // after the fade-out starts, so the record holds that same position.
    Frames(3);
    radio->FadeOut(1.0f);
    const SoundData saved = radio->GetSaveData(SoundData{});
    EXPECT_TRUE(saved.isPlaying);
    EXPECT_TRUE(saved.isLooping);
    EXPECT_EQ(saved.samplePoint, 1500);
    EXPECT_EQ(saved.clipID, AssetLoader::GetAssetInstanceID(radio->audioSource()->clip.get()));
    EXPECT_FALSE(saved.clipID.empty());
    EXPECT_EQ(saved.fadeType, 1);

    // Loaded into another sound, one that has never played, so the position, the relative volume
    // and the running fade-out can only come from the record.
    bell->LoadData(saved);
    EXPECT_TRUE(bell->IsPlaying());
    EXPECT_EQ(bell->audioSource()->timeSamples(), 1500);
    EXPECT_FLOAT_EQ(bell->relativeVolume, 0.5f);
    EXPECT_TRUE(bell->IsFadingOut());
    SoundData silent = saved;
    // Bell is playing at this point, so a record of a silent sound has to stop it and not merely
    // leave it alone.
    silent.isPlaying = false;
    bell->LoadData(silent);
    EXPECT_FALSE(bell->IsPlaying());
}

TEST_F(Sounds, TheDefaultSoundWarnsWhilePausedAndStillPlays) {
    StartSounds();
    KickStarter::sceneSettings()->defaultSound = bell;
    auto* clip = game.host().resources().Load<engine::AudioClip>("Audio/Tick");
    KickStarter::stateHandler()->EnforcePauseMode(true);
    // The pause leads to a warning, not a refusal: the clip is on the source and counts as playing
    // straight afterwards.
    KickStarter::sceneSettings()->PlayDefaultSound(clip, false, true);
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning,
                            "Cannot play audio 'Tick' on Sound 'Bell' while the game is paused"));
    EXPECT_TRUE(bell->IsPlaying(clip));
    KickStarter::stateHandler()->EnforcePauseMode(false);
    // A frame without the pause lets the clip move on, so that a restart by the second call would
    // show up as a changed position.
    Frames(1);
    const int position = bell->audioSource()->timeSamples();
    KickStarter::sceneSettings()->PlayDefaultSound(clip, false, true);  // no restart
    EXPECT_EQ(bell->audioSource()->timeSamples(), position);
}

}  // namespace
}  // namespace QV::speechtest
