// Sources move on with the frame's unscaled time, stop at the clip's end, play one-shots over
// the clip, and keep their position while paused; WAV files become clips.

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/time/Time.h"
#include "tests/support/TestGame.h"
#include "tests/support/WavFile.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 16.0f;

class AudioSources : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Resources/Audio/Half.wav", qvtest::SilentWav(0.5f));
        game.Write("Resources/Audio/Broken.wav", "RIFF....WAVEjunk");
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
}

// Eight frames of 1/16 s reach the end of a half-second clip: it stops back at 0.
TEST_F(AudioSources, AClipPlaysByUnscaledTimeTimesPitchAndStopsAtItsEnd) {
    source->clip = half;
    source->Play();
    Time::timeScale(0.0f);
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    Time::timeScale(1.0f);
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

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
    EXPECT_EQ(source->clip.get(), nullptr);
    Frames(7);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->clip = half;
    source->Play();
    source->PlayOneShot(half);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, PausingKeepsThePosition) {
    source->clip = half;
    source->Play();
    Frames(2);
    source->Pause();
    Frames(4);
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
    Frames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSources, ABundleIsReadyOnALaterFrameAndFindsAssetsByFileName) {
    auto request = AssetBundle::LoadFromFileAsync(AssetBundle::BundlesFolder() / "French");
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->assetBundle(), nullptr);
    Frames(1);
    ASSERT_TRUE(request->isDone());
    std::shared_ptr<AssetBundle> bundle = request->assetBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "French");
    AudioClip* clip = bundle->LoadAsset<AudioClip>("Narrator3");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("Speech/Narrator3"), clip);
    EXPECT_EQ(bundle->LoadAsset("Narrator4"), nullptr);

    auto missing = AssetBundle::LoadFromFileAsync(AssetBundle::BundlesFolder() / "Klingon");
    Frames(1);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->assetBundle(), nullptr);
}

}  // namespace
}  // namespace engine
