// Tweens advance with the host clock: easing, delays, loops, sequences, callbacks, real time
// while paused, and targets that go away.

#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

TEST(Easing, EveryCurveRunsFromZeroToOneAndKnownPointsHold) {
    for (const auto& e : EnumEntries<Ease>()) {
        EXPECT_NEAR(Easing::Evaluate(e.value, 0.0f), 0.0f, 1e-5f) << e.name;
        EXPECT_NEAR(Easing::Evaluate(e.value, 1.0f), 1.0f, 1e-5f) << e.name;
        EXPECT_NEAR(Easing::Evaluate(e.value, 2.0f), 1.0f, 1e-5f) << e.name;  // clamped
    }
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked values: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutCubic at 0.5 is 1 - 0.5
    // * 0.5 * 0.5 = 0.875.
    const Case cases[] = {{Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
                          {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
                          {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutCubic, 0.5f, 0.875f},
                          {Ease::OutBounce, 0.5f, 0.765625f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << EnumName(c.ease);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);  // swings back first
}

// Runs the host with frames of 0.1 s, so each Step moves tweens on by a tenth of a second and the
// expected values can be worked out by hand.
class Tweening : public testing::Test {
protected:
    Tweening() : game(Options()) {}
    static HostOptions Options() {
        HostOptions o;
        o.frameTime = 0.1f;
        return o;
    }
    TweenManager& tweens() { return game.host().tweens(); }
    qvtest::TestGame game;
};

TEST_F(Tweening, AMoveWaitsItsDelayEndsExactlyAndCompletesOnce) {
    Transform* t = game.host().CreateGameObject("Mover")->transform();
    game.Step();  // the first frame is the start of the game and advances no time
    int completed = 0;
    Tween* move = Tweens::Move(t, {10, 0, 0}, 0.4f);
    move->SetDelay(0.2f)->OnComplete([&] { ++completed; });
    // The id is taken while the tween is live; after it has finished, the manager is asked by id
    // rather than through the pointer.
    const int id = move->id();
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        game.Step();
        xs.push_back(t->position().x);
    }
    // Two frames of delay stay at 0, then 0.4 s takes four frames of 10 / 4 = 2.5 each. The last
    // frames show that the value rests on the target.
    const std::vector<float> expected = {0, 0, 2.5f, 5, 7.5f, 10, 10, 10};
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-3f) << i;
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens().IsActive(id));
}

TEST_F(Tweening, SequencesRunInOrderWithJoinsCallbacksAndRealTimeWhilePaused) {
    auto* g = game.host().CreateGameObject("Panel");
    auto* group = g->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    game.Step();
    std::vector<std::string> events;
    Sequence* s = tweens().CreateSequence();
    // The fade runs from 0 to 0.2 s and the joined move starts with it, running to 0.4 s. What is
    // appended next waits for the longer of the two, so the callback comes at 0.4 s and the scale
    // runs from 0.4 to 0.6 s.
    s->Append(Tweens::Fade(group, 1.0f, 0.2f))
        ->Join(Tweens::LocalMove(g->transform(), {0, 4, 0}, 0.4f))
        ->AppendCallback([&] { events.push_back("moved"); })
        ->Append(Tweens::Scale(g->transform(), {2, 2, 2}, 0.2f));
    s->SetUpdate(true)->OnComplete([&] { events.push_back("done"); });
    EXPECT_EQ(tweens().activeCount(), 1);  // the parts belong to the sequence
    game.host().clock().timeScale(0.0f);   // paused game, real-time sequence
    game.Step(2);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4f);
    // At 0.2 s the fade is complete but the move is only halfway, 4 * 0.2 / 0.4 = 2, so the
    // callback has not run yet.
    EXPECT_NEAR(g->transform()->localPosition().y, 2.0f, 1e-3f);
    EXPECT_TRUE(events.empty());
    game.Step(2);
    EXPECT_EQ(events, std::vector<std::string>{"moved"});
    // At 0.4 s the callback has run, while the scale is just about to start.
    EXPECT_NEAR(g->transform()->localScale().x, 1.0f, 1e-4f);
    game.Step(2);
    EXPECT_NEAR(g->transform()->localScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"moved", "done"}));
}

TEST_F(Tweening, ATweenStopsQuietlyWhenItsTargetIsDestroyedAndKillCanComplete) {
    auto* a = game.host().CreateGameObject("A");
    auto* b = game.host().CreateGameObject("B");
    game.Step();
    bool aCompleted = false;
    bool bCompleted = false;
    Tweens::Move(a->transform(), {5, 0, 0}, 1.0f)->OnComplete([&] { aCompleted = true; });
    const int bId =
        Tweens::Move(b->transform(), {5, 0, 0}, 1.0f)->OnComplete([&] { bCompleted = true; })->id();
    game.Step();
    game.host().DestroyImmediate(a);
    // Kill returns how many tweens it ended. With true it first jumps to the end value and runs
    // OnComplete, so b lands on 5 after a single frame.
    EXPECT_EQ(tweens().Kill(bId, true), 1);
    EXPECT_NEAR(b->transform()->position().x, 5.0f, 1e-4f);
    // 1.2 s is longer than the 1 s tween, so a's callback would have run by now if its tween had
    // lived on.
    game.Step(12);
    EXPECT_FALSE(aCompleted);
    EXPECT_TRUE(bCompleted);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(Tweening, APunchShakesAroundTheStartAndSettlesExactlyOnIt) {
    Transform* t = game.host().CreateGameObject("Button")->transform();
    t->localScale({1, 1, 1});
    game.Step();
    Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.75f, 10, 0.0f);
    float highest = 1.0f;
    float lowest = 1.0f;
    // Twelve frames last 1.2 s, well past the 0.75 s of the punch, so the final scale is the
    // settled one.
    for (int i = 0; i < 12; ++i) {
        game.Step();
        highest = std::max(highest, t->localScale().x);
        lowest = std::min(lowest, t->localScale().x);
        // The punch has no z part, so z must not change at all.
        EXPECT_EQ(t->localScale().z, 1.0f);
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LE(highest, 1.5f);
    EXPECT_EQ(lowest, 1.0f);  // elasticity 0 never swings below the start
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    // Ten half waves over the whole run put t = 0.05 at the first peak, sin(0.5 * pi) = 1, and the
    // fade-out leaves 1 - 0.05 = 0.95.
    EXPECT_NEAR(Tweens::PunchCurve(0.05f, 10, 1.0f), std::sin(0.5f * 3.14159265f) * 0.95f, 1e-4f);
}

}  // namespace
}  // namespace engine
