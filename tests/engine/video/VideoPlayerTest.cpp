// The video player by the clock: preparing takes a frame and is announced, playing runs the
// clip's length and stops with the end notice, a looping clip starts again, and stopping
// drops the preparation. The full-screen player records each play.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/video/Handheld.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// Loads a half-second clip and a player that waits to be told to play. Nothing is stepped before
// the two subscriptions, so the counters see each notice from the first frame on. A fatal
// assertion in SetUp skips the test body, so the tests can use player without checking it again.
class Video : public ::testing::Test {
protected:
    void SetUp() override {
        game.Write("Resources/Videos/Intro.json", R"({"type": "VideoClip", "length": 0.5})");
        game.Write("Scenes/Main.json", R"({"objects": [{"name": "Screen", "components": [
            {"type": "VideoPlayer", "playOnAwake": false, "clip": {"asset": "Videos/Intro"}}]}]})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        player = GameObject::Find("Screen")->GetComponent<VideoPlayer>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->clip.get(), nullptr);
        preparedConnection = player->prepareCompleted.Subscribe([this](VideoPlayer*) { ++prepared; });
        endConnection = player->loopPointReached.Subscribe([this](VideoPlayer*) { ++ends; });
    }

    qvtest::TestGame game;
    VideoPlayer* player = nullptr;
    int prepared = 0;
    int ends = 0;
    EventConnection preparedConnection;
    EventConnection endConnection;
};

TEST_F(Video, PlaysAfterPreparingAndStopsAtTheEnd) {
    player->Play();
    EXPECT_FALSE(player->isPlaying()) << "preparing first";
    game.Step();
    EXPECT_TRUE(player->isPrepared());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(prepared, 1);
    // Steps are 1/60 s, so 30 of them reach the 0.5 s end and the 31st goes past it; the time then
    // holds at the clip's length until Stop clears it.
    game.Step(31);
    EXPECT_FALSE(player->isPlaying());
    // The end notice is sent for a clip that does not loop, too.
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(Video, ALoopingClipStartsAgainAndPreparingAloneDoesNotPlay) {
    player->Prepare();
    game.Step(3);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    player->isLooping = true;
    player->Play();
    EXPECT_TRUE(player->isPlaying()) << "already prepared";
    game.Step(36);  // 0.6 s
    EXPECT_TRUE(player->isPlaying());
    // The 0.6 s pass the 0.5 s end once, and the 0.1 s left over carries into the second run.
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(player->time(), 0.1, 1e-3);
}

TEST(FullScreenMovie, EachPlayIsRecorded) {
    // The record is static and shared by the whole process, so plays left by other tests would
    // upset the count.
    Handheld::ClearPlayed();
    Handheld::PlayFullScreenMovie("Movies/Intro.mp4", Color::black(),
                                  FullScreenMovieControlMode::CancelOnInput);
    ASSERT_EQ(Handheld::played().size(), 1u);
    EXPECT_EQ(Handheld::played()[0].path, "Movies/Intro.mp4");
    EXPECT_EQ(Handheld::played()[0].controlMode, FullScreenMovieControlMode::CancelOnInput);
    Handheld::ClearPlayed();
}

}  // namespace
}  // namespace engine
