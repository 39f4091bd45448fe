// Animation curves and the legacy clip player.

#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestGame.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Linear runs from (0, 0) to (2, 4), so time 1 gives 2, and times before or after the keys hold
// the end values 0 and 4. With flat tangents, easing at 0.25 gives 3 * 0.0625 - 2 * 0.015625 =
// 0.15625. An infinite tangent keeps the value at 1 until the next key is reached, where it jumps
// to 5.
TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve stepped({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5)});
    const AnimationCurve unsorted({Keyframe(1, 1), Keyframe(0, 0)});
    const struct {
        const AnimationCurve* curve;
        float time;
        float expected;
    } cases[] = {
        {&linear, 1.0f, 2.0f},  {&linear, 0.5f, 1.0f},  {&linear, -1.0f, 0.0f},
        {&linear, 3.0f, 4.0f},  {&eased, 0.5f, 0.5f},   {&eased, 0.25f, 0.15625f},
        {&stepped, 0.9f, 1.0f}, {&stepped, 1.0f, 5.0f}, {&unsorted, 0.5f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << c.time;
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);

    AnimationCurve built;
    // AddKey returns the index at which the key landed. Time 1 goes in front of time 2, so both
    // calls return 0 and the earlier key moves to index 1; a second key at time 1 is refused with
    // -1.
    EXPECT_EQ(built.AddKey(2, 1), 0);
    EXPECT_EQ(built.AddKey(1, 0), 0);
    EXPECT_EQ(built.AddKey(1, 3), -1);
    EXPECT_EQ(built.keys[1].time, 2.0f);
}

// Three clips of one second each, with Wave on a layer of its own. The clips are handed over by
// address and stay members here, while the Animation belongs to the game object and is only
// borrowed.
class ClipPlayer : public testing::Test {
protected:
    void SetUp() override {
        animation = game.host().CreateGameObject("Body")->AddComponent<engine::Animation>();
        for (auto* clip : {&idle, &walk, &wave}) clip->length = 1.0f;
        idle.name = "Idle";
        walk.name = "Walk";
        wave.name = "Wave";
        animation->AddClip(&idle, "Idle");
        animation->AddClip(&walk, "Walk");
        animation->AddClip(&wave, "Wave");
        animation->GetState("Wave")->layer = 1;
    }

    qvtest::TestGame game;
    engine::AnimationClip idle, walk, wave;
    engine::Animation* animation = nullptr;
};

// By default Play stops what shares the clip's layer, so Walk ends Idle but not Wave; StopAll
// reaches across layers. An unknown name returns false.
TEST_F(ClipPlayer, PlayStopsOnlyTheSameLayer) {
    ASSERT_TRUE(animation->Play("Wave"));
    ASSERT_TRUE(animation->Play("Idle"));
    ASSERT_TRUE(animation->Play("Walk"));
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    EXPECT_TRUE(animation->IsPlaying("Wave"));
    EXPECT_FALSE(animation->Play("Run"));
    ASSERT_TRUE(animation->Play("Idle", engine::PlayMode::StopAll));
    EXPECT_FALSE(animation->IsPlaying("Wave"));
}

TEST_F(ClipPlayer, CrossFadesWeightsOverTheFadeTime) {
    animation->GetState("Idle")->wrapMode = engine::WrapMode::Loop;
    animation->GetState("Walk")->wrapMode = engine::WrapMode::Loop;
    animation->Play("Idle");
    animation->CrossFade("Walk", 0.5f);
    // Halfway through the 0.5 second fade both weights are 0.5. The next step brings the total to
    // 0.55, past the end of the fade: Walk stays at 1 and Idle is stopped.
    animation->Advance(0.25f);
    EXPECT_NEAR(animation->GetState("Walk")->weight, 0.5f, 1e-5f);
    EXPECT_NEAR(animation->GetState("Idle")->weight, 0.5f, 1e-5f);
    animation->Advance(0.3f);
    EXPECT_EQ(animation->GetState("Walk")->weight, 1.0f);
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    EXPECT_NEAR(animation->GetState("Walk")->time, 0.55f, 1e-5f);
}

TEST_F(ClipPlayer, ClipsPlayedOnceStopAtTheirEnd) {
    engine::AnimationState* state = animation->GetState("Idle");
    state->wrapMode = engine::WrapMode::Once;
    animation->Play("Idle");
    animation->Advance(0.6f);
    EXPECT_NEAR(state->normalizedTime(), 0.6f, 1e-5f);
    // 0.6 + 0.6 = 1.2 goes past the one-second length, so a clip played once disables its state.
    animation->Advance(0.6f);
    EXPECT_FALSE(state->enabled);

    state->wrapMode = engine::WrapMode::ClampForever;
    animation->Play("Idle");
    animation->Advance(5.0f);
    // ClampForever holds the last pose, so the state stays enabled long after the clip's end.
    EXPECT_TRUE(state->enabled);

    animation->RemoveClip("Idle");
    EXPECT_EQ(animation->GetState("Idle"), nullptr);
    animation->RemoveClip(&walk);
    EXPECT_EQ(animation->GetClipCount(), 1);
}

}  // namespace

namespace {

TEST_F(ClipPlayer, BlendMovesOneWeightAndLeavesTheOthers) {
    animation->Play("Idle");
    // Wave climbs from 0 to 0.5 in half a second: 0.25 after the first step, then held at the
    // target although 0.75 seconds have passed. That total is also less than the clips' length, so
    // neither ends by itself.
    animation->Blend("Wave", 0.5f, 0.5f);
    animation->Advance(0.25f);
    EXPECT_NEAR(animation->GetState("Wave")->weight, 0.25f, 1e-5f);
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    animation->Advance(0.5f);
    EXPECT_NEAR(animation->GetState("Wave")->weight, 0.5f, 1e-5f);
    // Blended down to nothing, a state stops; at once for no fade time.
    animation->Blend("Wave", 0.0f, 0.0f);
    EXPECT_FALSE(animation->IsPlaying("Wave"));
    EXPECT_EQ(animation->GetState("Idle")->weight, 1.0f);
}

}  // namespace
