// The animator's state machine: states by hash, Play and CrossFade, the clock, transitions on
// parameters, sprite frames and the IK pass.

#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

// Checks an animator by building two layers in code, driving it with Play, CrossFade, the
// parameter setters and Update, and reading back state hashes and normalised times. The fixture
// makes a fresh object, renderer and animator for each test, so a test may change states and
// parameters freely. No test steps the host: the clock moves by the seconds handed to Update.
// Expected times are those seconds divided by the state's length, so changing a length in SetUp
// changes the numbers the tests must expect.
engine::AnimatorState State(const char* name, float length, bool loop = true) {
    engine::AnimatorState state;
    state.name = name;
    state.length = length;
    state.loop = loop;
    return state;
}

class StateMachine : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = game.host().CreateGameObject("Body");
        renderer = object->AddComponent<engine::SpriteRenderer>();
        animator = object->AddComponent<Animator>();
        // Speed starts at 1, above the 0.1 limit on leaving walk, so that transition stays shut
        // until a test lowers it.
        animator->parameters = {{"Walking", AnimatorControllerParameterType::Bool},
                                {"Speed", AnimatorControllerParameterType::Float, 1.0f},
                                {"Wave", AnimatorControllerParameterType::Trigger}};
        engine::AnimatorControllerLayer base;
        // Order counts: the first state is where the layer starts, and the transitions below and
        // the sprite test pick states by index.
        base.states = {State("idle", 1.0f), State("walk", 2.0f), State("wave", 0.5f, false)};
        base.states[0].transitions.push_back(
            {"walk", {{AnimatorConditionMode::If, "Walking", 0.0f}}, false, 1.0f, 0.0f});
        base.states[0].transitions.push_back(
            {"wave", {{AnimatorConditionMode::If, "Wave", 0.0f}}, false, 1.0f, 0.0f});
        // Two things must hold: walk has reached its exit time of 0.5, which is 1 s of its 2 s,
        // and Speed is below 0.1.
        base.states[1].transitions.push_back(
            {"idle", {{AnimatorConditionMode::Less, "Speed", 0.1f}}, true, 0.5f, 0.0f});
        engine::AnimatorControllerLayer head;
        head.name = "Head";
        head.states = {State("talk_L", 1.0f)};
        // Only this layer asks for the IK pass, so the IK test can expect exactly one call, with
        // layer 1.
        head.iKPass = true;
        animator->layers = {base, head};
    }

    int Current(int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).shortNameHash;
    }
    static int Hash(const char* name) { return Animator::StringToHash(name); }

    qvtest::TestGame game;
    engine::SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(StateMachine, StatesAreFoundByAStableHashOnTheirLayer) {
    // FNV-1a: the same in every run.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(Hash("walk_L"), Hash("walk_L"));
    EXPECT_NE(Hash("walk_L"), Hash("walk_R"));
    EXPECT_TRUE(animator->HasState(0, Hash("walk")));
    EXPECT_FALSE(animator->HasState(1, Hash("walk")));
    // A state also answers to its layer's name, a dot and its own name.
    EXPECT_TRUE(animator->HasState(1, Hash("Head.talk_L")));
    // A layer number past the end finds no state; asking for such a layer's state info gives a
    // hash of 0.
    EXPECT_FALSE(animator->HasState(2, Hash("walk")));
    // A layer starts in its first state.
    EXPECT_EQ(Current(), Hash("idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Head.talk_L"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(5).shortNameHash, 0);
}

TEST_F(StateMachine, PlayGoesOnFromWhereACurrentStateIsUnlessGivenATime) {
    animator->Play("walk", 0, 0.25f);
    // Walk goes from 0.25 to 0.5, as 0.5 s is a quarter of its 2 s.
    animator->Update(0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->Play("walk");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // Another state starts from 0; layer -1 finds the layer that has it.
    animator->Play("talk_L", -1);
    EXPECT_EQ(Current(1), Hash("talk_L"));
    animator->Play("idle");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The animator's speed scales every layer; 0 holds them.
    animator->speed = 0.0f;
    // At normal speed this second would carry idle from 0 to 1.
    animator->Update(1.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // An unknown state name is ignored and idle stays current.
    animator->Play("nothing");
    EXPECT_EQ(Current(), Hash("idle"));
}

TEST_F(StateMachine, CrossFadeBlendsOverTheSourcesNormalisedTime) {
    // The 0.5 is a share of idle's length; the 0.1 is the normalised time at which walk starts.
    animator->CrossFade("walk", 0.5f, 0, 0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, Hash("walk"));
    // Until the blend ends the source remains the current state, and the target is seen only as
    // the next one.
    EXPECT_EQ(Current(), Hash("idle"));
    // Half the idle state's 1 s length.
    animator->Update(0.4f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), Hash("walk"));
    // Walk already runs during the blend: it starts at 0.1 and gains 0.5 s of its 2 s, reaching
    // 0.35.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f + 0.5f / 2.0f, 1e-5f);
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);
}

TEST_F(StateMachine, TransitionsFollowTheirConditionsAndUseUpTriggers) {
    animator->SetFloat("Speed", 1.0f);
    animator->SetBool("Walking", true);
    animator->Update(0.1f);
    EXPECT_EQ(Current(), Hash("walk"));
    // Leaving walk waits for its exit time (half its 2 s) and a low speed.
    animator->SetBool("Walking", false);
    animator->SetFloat("Speed", 0.0f);
    // Half a second is 0.25 of walk, short of its exit time, so a low speed alone does not end it;
    // the further 0.6 s brings it to 0.55.
    animator->Update(0.5f);
    EXPECT_EQ(Current(), Hash("walk"));
    animator->Update(0.6f);
    EXPECT_EQ(Current(), Hash("idle"));

    animator->SetTrigger("Wave");
    animator->Update(0.1f);
    EXPECT_EQ(Current(), Hash("wave"));
    // Taking the transition uses up the trigger; if it stayed set, a return to idle would set off
    // another wave.
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));
    // A state that does not loop counts on past 1.
    animator->Update(1.0f);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(StateMachine, StatesShowTheirSpriteFramesOnTheRendererBesideThem) {
    // The states are given bare pointers, so this vector must keep the frames alive for as long as
    // they may be shown.
    std::vector<std::unique_ptr<engine::Sprite>> frames;
    for (int i = 0; i < 4; ++i) {
        frames.push_back(std::make_unique<engine::Sprite>());
        animator->layers[0].states[1].sprites.push_back(frames.back().get());
        animator->layers[0].states[2].sprites.push_back(frames.back().get());
    }
    animator->Play("walk", 0, 0.3f);
    // Four frames cover a quarter of the state each: 0.3 times 4 is 1.2, so frame 1, shown by Play
    // itself without an Update.
    EXPECT_EQ(renderer->sprite.get(), frames[1].get());
    animator->Update(1.0f);  // 0.8
    EXPECT_EQ(renderer->sprite.get(), frames[3].get());
    animator->Update(0.5f);  // loops to 0.05
    EXPECT_EQ(renderer->sprite.get(), frames[0].get());
    // Past its end, a state that does not loop holds its last frame.
    animator->Play("wave", 0, 3.0f);
    EXPECT_EQ(renderer->sprite.get(), frames[3].get());
}

TEST_F(StateMachine, LayersWithAnIKPassLetListenersSetGoalsAfterEachUpdate) {
    std::vector<int> passes;
    // Declared after passes, so the listener is disconnected before the vector it writes to is
    // destroyed.
    engine::ScopedConnection connection = animator->onAnimatorIK.Subscribe([&](int layer) {
        passes.push_back(layer);
        animator->SetLookAtPosition({1, 2, 3});
        animator->SetLookAtWeight(0.5f, 0.1f, 0.9f, 0.3f);
        animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, {4, 5, 6});
        animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 0.75f);
    });
    animator->Update(0.1f);
    EXPECT_EQ(passes, std::vector<int>{1});
    EXPECT_EQ(animator->lookAtPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(animator->lookAtWeight(), 0.5f);
    // The first argument is the overall weight; the next three come back in order as the first
    // three components.
    EXPECT_EQ(animator->lookAtFactors(), engine::Vector4(0.1f, 0.9f, 0.3f, 0.5f));
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), engine::Vector3(4, 5, 6));
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.75f);
    // Weights are kept per goal, and one that was not set reads 0.
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.0f);
}

}  // namespace
