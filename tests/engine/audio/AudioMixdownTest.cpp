// The mix: made only while listened to, each source at its gain with changes ramped over a
// frame, through the listener's volume and pause; written out as WAV; played by a device.

#include "engine/audio/AudioMixdown.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavLoader.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "tests/support/TestGame.h"
#include "tests/support/WavFile.h"

namespace engine {
namespace {

// Plays constant-level clips through real host frames and compares the recorded samples with sums
// worked out by hand. SetUp opens an empty scene with one listener and one source; a test then
// calls Start, plays, steps frames and reads the recording, all before Stop, which empties it. At
// this step a frame adds 500 stereo pairs, so pair 500 opens the second frame and pair 1000 the
// third. The mixdown and the listener's volume and pause are static, shared by the tests, and put
// back in TearDown.
constexpr float kDt = 1.0f / 16.0f;  // 500 samples at 8000 Hz

class Mixdown : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Resources/Audio/Level.wav", qvtest::LevelWav(1.0f, 0.5f));
        // Stereo holds -0.25 on both channels, so Level's 0.5 at half gain cancels it exactly.
        game.Write("Resources/Audio/Stereo.wav", qvtest::LevelWav(1.0f, -0.25f, 8000, 2));
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        ears = game.host().CreateGameObject("Ears")->AddComponent<AudioListener>();
        source = game.host().CreateGameObject("Music")->AddComponent<AudioSource>();
        source->clip = game.host().resources().Load<AudioClip>("Audio/Level");
    }
    // These settings outlive the fixture: without the reset, the ramp test would leave the next
    // one paused and at half volume.
    void TearDown() override {
        AudioMixdown::Stop();
        AudioListener::volume(1.0f);
        AudioListener::pause(false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.host().Step(kDt);
    }
    // The left channel of sample frame i of the recording.
    static float Left(size_t i) { return AudioMixdown::recording()[2 * i]; }
    // Samples are interleaved, left then right, so pair i sits at 2i and 2i + 1.
    static float Right(size_t i) { return AudioMixdown::recording()[2 * i + 1]; }

    qvtest::TestGame game;
    AudioListener* ears = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(Mixdown, NothingIsMixedUntilSomethingListens) {
    source->Play();
    Frames(1);
    EXPECT_FALSE(AudioMixdown::active());
    EXPECT_TRUE(AudioMixdown::frame().empty());
    AudioMixdown::Start(8000, true);
    Frames(2);
    // The frame holds the latest step only, 500 samples on two channels; the recording holds both
    // steps.
    EXPECT_EQ(AudioMixdown::frame().size(), 1000u);
    EXPECT_EQ(AudioMixdown::recording().size(), 2000u);
    AudioMixdown::Stop();
    EXPECT_TRUE(AudioMixdown::recording().empty());
}

TEST_F(Mixdown, SourcesAddUpAtTheirGainAndChangesRampOverAFrame) {
    auto* stereo = game.host().CreateGameObject("Rain")->AddComponent<AudioSource>();
    stereo->clip = game.host().resources().Load<AudioClip>("Audio/Stereo");
    AudioMixer mixer;
    // As a factor this is 10^(-6.0206 / 20), which is 0.5.
    mixer.exposedParameters = {{"musicVolume", -6.0206f}};
    AudioMixerGroup group;
    group.audioMixer = &mixer;
    group.volumeParameter = "musicVolume";
    source->outputAudioMixerGroup = &group;  // half of 0.5
    AudioMixdown::Start(8000, true);
    source->Play();
    stereo->Play();
    Frames(1);
    EXPECT_NEAR(Left(0), 0.0f, 1e-4f);
    EXPECT_NEAR(Left(499), 0.0f, 1e-4f);

    stereo->Stop();
    source->volume = 0.5f;
    Frames(1);  // from 0.25 down to 0.125
    // The source's gain falls by 0.125 / 500 per sample and the first sample is already one step
    // down. Pair 749 is 250 steps down, at 0.1875, and pair 999 ends on 0.125. The stopped stereo
    // source is gone from the frame's first sample, with no ramp.
    EXPECT_NEAR(Left(500), 0.25f - 0.125f / 500, 1e-4f);
    EXPECT_NEAR(Left(749), 0.1875f, 1e-4f);
    EXPECT_NEAR(Right(999), 0.125f, 1e-4f);

    AudioListener::volume(0.5f);
    Frames(1);
    // The listener's volume applies in full from the first sample, unlike a source's: 0.125 times
    // 0.5.
    EXPECT_NEAR(Left(1000), 0.0625f, 1e-4f);
    AudioListener::pause(true);
    Frames(1);  // silence, still counted
    EXPECT_EQ(AudioMixdown::recording().size(), 4000u);
    EXPECT_EQ(Left(1500), 0.0f);
}

// The mix is heard through an enabled listener on an active object, whichever one it is.
TEST_F(Mixdown, TheMixIsHeardOnlyThroughAnEnabledListenerOnAnActiveObject) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas that capture nothing, so the listener and
        // host come in as arguments.
        void (*arrange)(AudioListener& ears, Host& host);
        bool heard;
    };
    const Case cases[] = {
        {"listening", [](AudioListener&, Host&) {}, true},
        {"switched off", [](AudioListener& ears, Host&) { ears.enabled(false); }, false},
        {"on an inactive object", [](AudioListener& ears, Host&) { ears.gameObject()->SetActive(false); }, false},
        {"gone", [](AudioListener& ears, Host& host) { host.DestroyImmediate(ears.gameObject()); }, false},
        {"another one instead",
         [](AudioListener& ears, Host& host) {
             ears.enabled(false);
             host.CreateGameObject("Other ears")->AddComponent<AudioListener>();
         },
         true},
    };
    // The fixture's own listener would make every case heard. The ears pointer must not be used
    // after this.
    game.host().DestroyImmediate(ears->gameObject());
    source->volume = 0.5f;
    for (const Case& c : cases) {
        auto* listener = game.host().CreateGameObject(c.name)->AddComponent<AudioListener>();
        c.arrange(*listener, game.host());
        // Starting afresh for each case makes pair 499 the end of that case's own first frame.
        AudioMixdown::Start(8000, true);
        source->Play();
        Frames(1);
        EXPECT_NEAR(Left(499), c.heard ? 0.25f : 0.0f, 1e-4f) << c.name;
        AudioMixdown::Stop();
        // An enabled listener left behind would make a later silent case heard.
        for (AudioListener* l : FindAll<AudioListener>(false)) game.host().DestroyImmediate(l->gameObject());
    }
}

TEST_F(Mixdown, TheMixReadsBackFromItsWavImage) {
    AudioMixdown::Start(8000, true);
    source->volume = 0.5f;
    source->Play();
    Frames(4);
    // The image must be made before Stop, which would leave nothing to write.
    const std::string image = WriteWavImage(AudioMixdown::recording(), AudioMixdown::kChannels,
                                            AudioMixdown::sampleRate());
    std::string error;
    auto clip =
        ReadWavClip({reinterpret_cast<const std::uint8_t*>(image.data()), image.size()}, error);
    ASSERT_NE(clip, nullptr) << error;
    // The count is per channel: 4 frames of 500, though the recording holds 4000 values.
    EXPECT_EQ(clip->samples, 2000);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_NEAR(clip->Sample(1999, 1), 0.25f, 1e-4f);
    // Zero channels cannot be written and give an empty image.
    EXPECT_TRUE(WriteWavImage(AudioMixdown::recording(), 0, 8000).empty());
}

// Runs on SDL's dummy driver, which needs no sound card.
TEST_F(Mixdown, ADeviceMixesWhileItLives) {
    // SDL picks its driver when audio is initialised, so the hint has to come before the device is
    // made.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    {
        // The device starts the mixdown when made and stops it when destroyed, so the block's end
        // is part of the test.
        AudioDevice device;
        if (!device.ok()) GTEST_SKIP() << "SDL has no dummy audio driver here";
        EXPECT_TRUE(AudioMixdown::active());
        source->Play();
        Frames(2);
        device.Present();
        EXPECT_FALSE(AudioMixdown::frame().empty());
    }
    EXPECT_FALSE(AudioMixdown::active());
}

}  // namespace
}  // namespace engine
