// Sources move on with the frame's unscaled time, in samples, stop at the clip's end, play
// one-shots over the clip, keep their position while paused, and give their latest output;
// WAV files become clips with their samples.

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavLoader.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/TestGame.h"
#include "tests/support/WavFile.h"

namespace engine {
namespace {

// Steps a game frame by frame and checks where each source stands in its clip, whether it still
// plays and what it puts out. SetUp writes the WAV files and the bundle folder before loading the
// game, then opens an empty scene and adds one source. A frame of this length is 500 samples at
// 8000 Hz, so the half-second clip lasts exactly eight frames; tests step seven and then one to
// catch the end. Time scale and listener pause are static, so tests that change them put them
// back.
constexpr float kDt = 1.0f / 16.0f;

class AudioSources : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Resources/Audio/Half.wav", qvtest::SilentWav(0.5f));
        // Starts like a WAV file but has no usable chunks, so the loader has to refuse it.
        game.Write("Resources/Audio/Broken.wav", "RIFF....WAVEjunk");
        game.Write("Resources/Audio/Level.wav", qvtest::LevelWav(1.0f, 0.5f));
        // Sits in a subfolder, so the bundle test can look it up by file name and by path.
        game.Write("Bundles/French/Speech/Narrator3.wav", qvtest::SilentWav(0.25f));
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        half = game.host().resources().Load<AudioClip>("Audio/Half");
        ASSERT_NE(half, nullptr);
        source = game.host().CreateGameObject("Voice")->AddComponent<AudioSource>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.host().Step(kDt);
    }
    qvtest::TestGame game;
    AudioClip* half = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSources, WavFilesBecomeClipsAndBrokenOnesAreReported) {
    EXPECT_EQ(half->frequency, 8000);
    EXPECT_EQ(half->channels, 1);
    EXPECT_FLOAT_EQ(half->length(), 0.5f);
    EXPECT_EQ(game.host().resources().Load("Audio/Broken"), nullptr);
    EXPECT_TRUE(game.log().Contains(LogType::Error, "Broken.wav: not a readable WAV file"));

    // Samples come through as floats, channel by channel.
    const std::string stereo = qvtest::LevelWav(0.25f, -0.25f, 16000, 2);
    std::string error;
    auto clip =
        ReadWavClip({reinterpret_cast<const std::uint8_t*>(stereo.data()), stereo.size()}, error);
    ASSERT_NE(clip, nullptr) << error;
    // A quarter second at 16000 Hz is 4000 samples per channel; the second channel does not add to
    // the count.
    EXPECT_EQ(clip->samples, 4000);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_NEAR(clip->Sample(3999, 1), -0.25f, 1e-4f);
    // Reading past the last sample, or from a channel the clip lacks, gives silence.
    EXPECT_EQ(clip->Sample(4000, 0), 0.0f);
    EXPECT_EQ(clip->Sample(0, 2), 0.0f);
}

// Eight frames of 1/16 s reach the end of a half-second clip: it stops back at 0.
TEST_F(AudioSources, AClipPlaysByUnscaledTimeTimesPitchAndStopsAtItsEnd) {
    source->clip = half;
    source->Play();
    // Scaled time now stands still, yet four frames still move the clip on by 0.25 s.
    Time::timeScale(0.0f);
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    Time::timeScale(1.0f);
    // Seven frames reach 0.4375 s, just short of the end; the eighth completes 0.5 s.
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    // At double pitch a frame covers 1/8 s of the clip, so four frames finish it instead of eight.
    source->pitch = 2.0f;
    source->Play();
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, AOneShotOverlapsTheClipAndCountsAsPlaying) {
    source->PlayOneShot(half);
    source->PlayOneShot(half);
    EXPECT_TRUE(source->isPlaying());
    // A one-shot plays beside the clip slot and never fills it.
    EXPECT_EQ(source->clip.get(), nullptr);
    Frames(7);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->clip = half;
    source->Play();
    source->PlayOneShot(half);
    // Stop ends the one-shots along with the clip.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, PausingKeepsThePosition) {
    source->clip = half;
    source->Play();
    Frames(2);
    source->Pause();
    Frames(4);
    // A source paused by itself no longer counts as playing. Under the listener's pause below it
    // still does, though its position is held just the same.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    source->UnPause();
    AudioListener::pause(true);
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    AudioListener::pause(false);
    Frames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    source->enabled(false);
    // A disabled source does not move on: two frames would otherwise take it to 0.375 s.
    Frames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

// 1/16 s is 500 samples of an 8000 Hz clip.
TEST_F(AudioSources, PositionsAreSamplesOfTheClipTheyWereSetOn) {
    source->clip = half;
    // 1000 samples at 8000 Hz is 0.125 s, and the frame below adds 500.
    source->timeSamples(1000);
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    source->Play();
    Frames(1);
    EXPECT_EQ(source->timeSamples(), 1500);

    source->loop = true;
    // 3800 plus 500 is 4300, which wraps round the 4000-sample clip to 300.
    source->timeSamples(3800);
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 300);

    source->timeSamples(99999);
    // Positions are held between 0 and the clip's length, so too large a value lands on 4000 and a
    // negative time on 0.
    EXPECT_EQ(source->timeSamples(), 4000);
    source->time(-1.0f);
    EXPECT_EQ(source->timeSamples(), 0);

    // Another clip stops the source at 0; playing it starts there.
    source->clip = game.host().resources().Load<AudioClip>("Audio/Level");
    // The old position is not carried over, as it counted samples of the other clip.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    source->Play();
    Frames(1);
    EXPECT_EQ(source->timeSamples(), 500);
}

TEST_F(AudioSources, WhileTheListenerIsPausedOnlySourcesIgnoringItMoveOn) {
    auto* ignoring = game.host().CreateGameObject("Menu")->AddComponent<AudioSource>();
    for (AudioSource* s : {source, ignoring}) {
        s->clip = half;
        s->Play();
    }
    ignoring->ignoreListenerPause = true;
    AudioListener::pause(true);
    Frames(2);
    // The fixture has no TearDown to lift the pause, so the test does it.
    AudioListener::pause(false);
    EXPECT_EQ(source->timeSamples(), 0);
    EXPECT_EQ(ignoring->timeSamples(), 1000);
    // The held source still counts as playing and would go on from 0.
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSources, AClipPlayedAtAPointTakesItsObjectAwayWhenItEnds) {
    AudioSource* shot = AudioSource::PlayClipAtPoint(half, {1, 2, 3}, 0.5f);
    ASSERT_NE(shot, nullptr);
    // This reference turns false once the object is destroyed, while the bare shot pointer would
    // be left dangling.
    const Ref<GameObject> object(shot->gameObject());
    EXPECT_EQ(object->name, "One shot audio");
    EXPECT_EQ(object->transform()->position(), Vector3(1, 2, 3));
    EXPECT_TRUE(shot->isPlaying());
    EXPECT_EQ(shot->volume, 0.5f);
    Frames(7);
    EXPECT_TRUE(object);
    // The object goes in the very frame in which the clip reaches its end.
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, {}), nullptr);
}

// The level clip holds 0.5 in every sample.
TEST_F(AudioSources, OutputDataIsTheLatestSamplesTimesTheGain) {
    // Filled with 9 so that the zeros below prove the whole buffer was written.
    std::vector<float> out(64, 9.0f);
    source->GetOutputData(out, 0);
    EXPECT_EQ(out, std::vector<float>(64, 0.0f));

    source->clip = game.host().resources().Load<AudioClip>("Audio/Level");
    source->volume = 0.5f;
    source->Play();
    source->GetOutputData(out, 0);  // nothing before the start
    EXPECT_EQ(out[63], 0.0f);
    // One frame gives 500 samples, more than enough to fill all 64 with 0.5 times 0.5.
    Frames(1);
    source->GetOutputData(out, 0);
    for (float sample : out) EXPECT_NEAR(sample, 0.25f, 1e-4f);
    source->mute = true;
    // Mute shows at once, with no frame in between, and so does Stop below.
    source->GetOutputData(out, 0);
    EXPECT_EQ(out[0], 0.0f);
    source->mute = false;
    source->Stop();
    source->GetOutputData(out, 0);
    EXPECT_EQ(out[0], 0.0f);
}

TEST_F(AudioSources, ABundleIsReadyOnALaterFrameAndFindsAssetsByFileName) {
    auto request = AssetBundle::LoadFromFileAsync(AssetBundle::BundlesFolder() / "French");
    // The request is not done in the frame that makes it, and until then its bundle is null.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->assetBundle(), nullptr);
    Frames(1);
    ASSERT_TRUE(request->isDone());
    std::shared_ptr<AssetBundle> bundle = request->assetBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "French");
    AudioClip* clip = bundle->LoadAsset<AudioClip>("Narrator3");
    ASSERT_NE(clip, nullptr);
    // The file name alone and the path inside the bundle, both without extension, lead to the same
    // clip object.
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("Speech/Narrator3"), clip);
    EXPECT_EQ(bundle->LoadAsset("Narrator4"), nullptr);

    auto missing = AssetBundle::LoadFromFileAsync(AssetBundle::BundlesFolder() / "Klingon");
    Frames(1);
    // A missing folder also ends as done, so callers must check the bundle for null as well.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->assetBundle(), nullptr);
}

}  // namespace
}  // namespace engine
