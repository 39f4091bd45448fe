// Head-turn angles and their limits, hand IK targets fading in and out, their save text, and
// held objects.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "qv/characters/IKLimbController.h"
#include "qv/characters/NPC.h"
#include "qv/core/EventManager.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector2;
using engine::Vector3;

// The looker stands unturned at the origin, so a target's position is also its direction: z is
// ahead and x is to the right.
class HeadTurning : public qvtest::CharacterFixture {
protected:
    // Starts the scene with the given animation engine, on which the yaw limit depends. It also
    // fills in target, which is null before, so it must run before AnglesAt.
    NPC* Looker(const char* engineKind, const std::string& extra = "") {
        Start(std::string(
                  R"({"name": "Looker", "components": [{"type": "NPC", "animationEngine": ")") +
              engineKind + "\"" + extra + R"(}]},
                 {"name": "Target", "id": 3, "components": [{"type": "ConstantID", "constantID": 5}]})");
        target = Object("Target")->transform();
        return Get<NPC>("Looker");
    }
    // Moves the target first and then sets it with the instant flag, so the angles are worked out
    // for the new place without stepping the game.
    Vector2 AnglesAt(NPC* npc, const Vector3& where) {
        target->position(where);
        npc->SetHeadTurnTarget(target, Vector3(0.0f), true);
        return npc->targetHeadAngles;
    }

    engine::Transform* target = nullptr;
};

// Angles are first limited in degrees and then divided, yaw by 60 and pitch by 30. A target at
// (10, 0, -1) is about 96 degrees to the right, which is cut to 70 and gives 70 / 60. At (0, 100,
// 1) the pitch of nearly 90 is cut to 50 and gives 50 / 30.
TEST_F(HeadTurning, AnglesAreLimitedScaledAndSignedLeftNegative) {
    NPC* npc = Looker("Legacy");
    const struct {
        Vector3 at;
        Vector2 expected;
        const char* what;
    } cases[] = {
        {{1, 0, 1}, {45.0f / 60.0f, 0.0f}, "ahead to the right"},
        {{-1, 0, 1}, {-45.0f / 60.0f, 0.0f}, "ahead to the left"},
        {{10, 0, -1}, {70.0f / 60.0f, 0.0f}, "behind to the right: yaw at most 70"},
        {{0, 100, 1}, {0.0f, 50.0f / 30.0f}, "high ahead: pitch at most 50"},
        {{0, -100, 1}, {0.0f, -50.0f / 30.0f}, "low ahead: pitch down"},
        {{0, 100, -1}, {70.0f / 60.0f, 0.0f}, "high behind: no pitch"},
    };
    for (const auto& c : cases) {
        const Vector2 angles = AnglesAt(npc, c.at);
        EXPECT_NEAR(angles.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(angles.y, c.expected.y, 1e-3f) << c.what;
        // The instant flag also brings the actual angles to the target at once, with no easing.
        EXPECT_EQ(npc->actualHeadAngles, npc->targetHeadAngles) << c.what;
    }
    // By IK the angles stay in degrees.
    npc->ikHeadTurning = true;
    EXPECT_NEAR(AnglesAt(npc, {-10, 0, -1}).x, -70.0f, 1e-3f);
}

// The yaw limit is 100 for this engine: (1, 0, -10) is about 174 degrees round and gives 100 / 60.
// The same call leaves a manual target in place, which the hotspot steps after it must not
// disturb.
TEST_F(HeadTurning, SpriteCharactersTurnFurtherAndHotspotsDoNotReplaceManualTargets) {
    NPC* npc = Looker("SpritesNative");
    EXPECT_NEAR(AnglesAt(npc, {1, 0, -10}).x, 100.0f / 60.0f, 1e-3f);
    int sets = 0;
    int clears = 0;
    // Subscribed only after the manual target was set, so that call is not counted. The handlers
    // write to the counters by reference; being declared later, the connections are destroyed
    // before them.
    engine::ScopedConnection set = EventManager::OnSetHeadTurnTarget.Subscribe(
        [&](Char*, engine::Transform*, Vector3, bool) { ++sets; });
    engine::ScopedConnection cleared =
        EventManager::OnClearHeadTurnTarget.Subscribe([&](Char*, bool) { ++clears; });
    npc->SetHeadTurnTarget(Object("Looker")->transform(), Vector3(0.0f), false,
                           HeadFacing::Hotspot);
    EXPECT_EQ(npc->headTurnTarget.get(), target);
    EXPECT_EQ(sets, 0);
    // Clearing only a hotspot facing leaves the manual one.
    npc->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
    EXPECT_EQ(npc->headFacing, HeadFacing::Manual);
    EXPECT_EQ(npc->GetHeadTurnTarget(), target->position());
    npc->ClearHeadTurnTarget(true);
    // One event for two calls: the hotspot clear before it was ignored and raised none.
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(npc->actualHeadAngles, Vector2(0.0f));
    EXPECT_EQ(npc->headTurnWeight, 0.0f);
    EXPECT_EQ(npc->GetHeadTurnTarget(), Vector3(0.0f));
}

// Without the instant flag the angle moves over several steps. The target is 45 degrees to the
// right, so the goal is 45 / 60 = 0.75: two steps must land between 0 and that, and many more must
// come within 0.01.
TEST_F(HeadTurning, HeadAnglesEaseTowardTheTarget) {
    NPC* npc = Looker("Legacy");
    target->position({1, 0, 1});
    npc->SetHeadTurnTarget(target, Vector3(0.0f), false);
    game.Step(2);
    EXPECT_GT(npc->actualHeadAngles.x, 0.0f);
    EXPECT_LT(npc->actualHeadAngles.x, 0.75f);
    game.Step(120);
    EXPECT_NEAR(npc->actualHeadAngles.x, 0.75f, 0.01f);
    EXPECT_NEAR(npc->headTurnWeight, 1.0f, 1e-3f);
}

// Only A carries a Constant ID, which the save test relies on, and the two targets differ in x, 1
// against 3, so a blended position shows how much each one counts.
class HandIK : public qvtest::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        Start(
            R"({"name": "A", "position": [1, 0, 0], "components": [{"type": "ConstantID", "constantID": 5}]},
                 {"name": "B", "position": [3, 0, 0]},
                 {"name": "Rig", "components": [{"type": "Animator"}]})");
        a = Object("A")->transform();
        b = Object("B")->transform();
        animator = Get<engine::Animator>("Rig");
    }
    static constexpr engine::AvatarIKGoal kHand = engine::AvatarIKGoal::LeftHand;

    // Rises from 0 to 1 in one second, so while fading in the weight equals the seconds elapsed.
    engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Transform* a = nullptr;
    engine::Transform* b = nullptr;
    engine::Animator* animator = nullptr;
    IKLimbController hand;
};

// OnUpdate moves the weights on and OnAnimatorIK hands them to the animator, so both must run
// before the animator is read. The time passed adds up to 1.5 seconds, beyond the curve's end, and
// the weight stays at 1.
TEST_F(HandIK, TargetsFadeInAlongTheirCurveAndOutWhenCleared) {
    // Without a curve there is nothing to fade along, and the request is ignored.
    hand.AddTarget(a, nullptr);
    EXPECT_FALSE(hand.isControlling);
    hand.AddTarget(a, &linear);
    hand.OnUpdate(0.5f);
    hand.OnAnimatorIK(*animator, kHand);
    EXPECT_NEAR(animator->GetIKPositionWeight(kHand), 0.5f, 1e-5f);
    EXPECT_EQ(animator->GetIKPosition(kHand), a->position());
    hand.OnUpdate(1.0f);
    hand.OnAnimatorIK(*animator, kHand);
    EXPECT_EQ(animator->GetIKPositionWeight(kHand), 1.0f);
    // Asking again for the target it holds in full changes nothing.
    hand.AddTarget(a, &linear);
    EXPECT_EQ(hand.ikCommands.size(), 1u);

    // Clearing without the instant flag fades back along the same curve: 1 - 0.75 leaves 0.25.
    // Even the instant clear is read from the animator only after another OnAnimatorIK.
    hand.Clear(false);
    hand.OnUpdate(0.75f);
    hand.OnAnimatorIK(*animator, kHand);
    EXPECT_NEAR(animator->GetIKPositionWeight(kHand), 0.25f, 1e-5f);
    hand.Clear(true);
    hand.OnAnimatorIK(*animator, kHand);
    EXPECT_EQ(animator->GetIKPositionWeight(kHand), 0.0f);
    EXPECT_FALSE(hand.isControlling);
}

// The curve is read at the elapsed seconds, not at a share of its length. Fading out runs the time
// backwards: two seconds in and half a second out read the slow curve at 1.5, which is 0.75.
TEST_F(HandIK, TheWeightIsTheCurveAtTheTimeElapsedOnItsOwnTimeAxis) {
    const engine::AnimationCurve slow = engine::AnimationCurve::Linear(0, 0, 2, 1);
    const engine::AnimationCurve quick({engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1)});
    const engine::AnimationCurve eased(
        {engine::Keyframe(0, 0), engine::Keyframe(1, 0.2f), engine::Keyframe(4, 1)});
    const struct Case {
        const char* name;
        const engine::AnimationCurve* curve;
        float in;   // seconds fading in
        float out;  // then seconds fading out (0: none)
        float weight;
    } cases[] = {
        {"HalfOfTwoSeconds", &slow, 1.0f, 0.0f, 0.5f},
        {"AllOfTwoSeconds", &slow, 2.0f, 0.0f, 1.0f},
        {"HalfOfAHalfSecond", &quick, 0.25f, 0.0f, 0.5f},
        {"AtAMiddleKey", &eased, 1.0f, 0.0f, 0.2f},
        {"BackAQuarterOfTwoSeconds", &slow, 2.0f, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        // A new controller for each case, so no command or elapsed time carries over.
        IKLimbController limb;
        limb.AddTarget(a, c.curve);
        limb.OnUpdate(c.in);
        if (c.out > 0.0f) {
            limb.Clear(false);
            limb.OnUpdate(c.out);
        }
        ASSERT_EQ(limb.ikCommands.size(), 1u) << c.name;
        EXPECT_NEAR(limb.ikCommands[0].actualWeight, c.weight, 1e-5f) << c.name;
    }
    // Half faded in, the command is still in transition: a new target replaces it at once.
    hand.AddTarget(a, &quick);
    hand.OnUpdate(0.25f);
    hand.AddTarget(b, &quick);
    ASSERT_EQ(hand.ikCommands.size(), 1u);
    EXPECT_TRUE(hand.ikCommands[0].HasTarget(b));
}

// What happens to the old target depends on whether it had reached full weight. At 0.3 it is
// dropped at once and one command is left; at full weight it stays as a second command and fades
// out while the new one fades in.
TEST_F(HandIK, ANewTargetReplacesAFadingOneAtOnceAndBlendsFromAFullOne) {
    hand.AddTarget(a, &linear);
    hand.OnUpdate(0.3f);
    hand.AddTarget(b, &linear);
    ASSERT_EQ(hand.ikCommands.size(), 1u);
    EXPECT_TRUE(hand.ikCommands[0].HasTarget(b));

    hand.OnUpdate(1.0f);
    hand.AddTarget(a, &linear);
    ASSERT_EQ(hand.ikCommands.size(), 2u);
    hand.OnUpdate(0.25f);
    hand.OnAnimatorIK(*animator, kHand);
    // The old fades out as the new fades in; the goal moves between them.
    EXPECT_NEAR(animator->GetIKPositionWeight(kHand), 0.75f + 0.25f, 1e-5f);
    // A quarter of the way from B at x = 3 to A at x = 1 is 2.5.
    EXPECT_NEAR(animator->GetIKPosition(kHand).x, 3.0f + (1.0f - 3.0f) * 0.25f, 1e-5f);
    hand.OnUpdate(1.0f);
    hand.OnAnimatorIK(*animator, kHand);  // the faded one goes
    EXPECT_EQ(hand.ikCommands.size(), 1u);
    EXPECT_EQ(hand.GetLastActiveCommand()->targetTransform.get(), a);
}

// The text is the Constant ID, a colon, and the curve's keys as time,value joined by #. A decimal
// comma from the locale would clash with the comma inside a key, so both saving and loading are
// run under such a locale.
TEST_F(HandIK, TheSaveTextRoundTripsWhateverTheLocaleAndSkipsWhatIsNotInForm) {
    const engine::AnimationCurve curve({engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1)});
    hand.AddTarget(a, &curve, true);
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale changes.
    const std::string saved = old ? old : "C";
    // A comma-decimal locale where one is installed; the C locale otherwise.
    std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    const std::string text = hand.CreateSaveData();
    IKLimbController loaded;
    loaded.LoadData(text);
    // Put back before the checks, because a failing ASSERT leaves the test at once and would pass
    // the changed locale on to later tests.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "5:0,0#0.5,1");
    ASSERT_EQ(loaded.ikCommands.size(), 1u);
    // The duration is the time of the last key, and a loaded command starts at full weight.
    EXPECT_EQ(loaded.ikCommands[0].transitionDuration, 0.5f);
    EXPECT_EQ(loaded.ikCommands[0].actualWeight, 1.0f);
    EXPECT_TRUE(loaded.isControlling);

    // Only the first and last keys have exactly two numbers. The three between them are skipped
    // one by one without spoiling the rest, so two keys remain and the last sets the duration to
    // 0.25.
    loaded.LoadData("5:0,0#bad#0.5,1,2#x,1#0.25,0.5");
    ASSERT_EQ(loaded.ikCommands.size(), 1u);
    EXPECT_EQ(loaded.ikCommands[0].transitionCurve.keys.size(), 2u);
    EXPECT_EQ(loaded.ikCommands[0].transitionDuration, 0.25f);
    // These fail as a whole: no colon, one too many, an ID that is no number or is 0, or no usable
    // key. The controller still holds a command from the load before, so an empty list also shows
    // that a bad text clears the old state.
    for (const char* bad : {"", "5", "5:1:2", "x:0,1", "0:0,1", "5:#", "5:1"}) {
        loaded.LoadData(bad);
        EXPECT_TRUE(loaded.ikCommands.empty()) << bad;
    }
    // Well formed, but no object in the scene has the ID 7, which is worth a warning.
    loaded.LoadData("7:0,1");
    EXPECT_EQ(LogCount(engine::LogType::Warning, "Could not find IK target with Constant ID = 7"),
              1);
    // A target without a Constant ID is saved as 0, with a warning.
    hand.AddTarget(b, &curve, true);
    EXPECT_EQ(hand.CreateSaveData(), "0:0,0#0.5,1");
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Cannot save IK target B because it has no Constant ID component."),
              1);
    // The command now fades out, and a limb that is letting go is saved as an empty text.
    hand.Clear(false);
    EXPECT_EQ(hand.CreateSaveData(), "");
}

class Holding : public qvtest::CharacterFixture {};

// The holder has a bone for the right hand only. The left hand still records the plate, but
// HoldObject returns false and warns.
TEST_F(Holding, ObjectsGoToTheHandBoneAndWithoutOneAreOnlyRecorded) {
    Start(R"({"name": "Holder", "components": [{"type": "NPC", "rightHandBone": {"object": 2}}],
              "children": [{"name": "RightHand", "id": 2, "position": [0.5, 1, 0]}]},
             {"name": "Cup", "position": [9, 9, 9]}, {"name": "Plate"})");
    NPC* npc = Get<NPC>("Holder");
    engine::GameObject* cup = Object("Cup");
    int held = 0;
    engine::ScopedConnection connection = EventManager::OnCharacterHoldObject.Subscribe(
        [&](Char*, engine::GameObject*, Hand) { ++held; });
    EXPECT_FALSE(npc->HoldObject(nullptr, Hand::Right));
    EXPECT_FALSE(npc->HoldObject(Object("Plate"), Hand::Left));
    EXPECT_EQ(npc->leftHandHeldObject.get(), Object("Plate"));
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Character Holder cannot hold object Plate - no hand bone found."),
              1);
    ASSERT_TRUE(npc->HoldObject(cup, Hand::Right));
    // The handler was connected before the two refused calls, so a count of one shows that they
    // raised no event.
    EXPECT_EQ(held, 1);
    EXPECT_EQ(cup->transform()->parent(), Object("RightHand")->transform());
    // The cup takes the bone's place, and its former position of (9, 9, 9) is not kept as an
    // offset.
    EXPECT_EQ(cup->transform()->position(), Vector3(0.5f, 1, 0));
    // The plate never reached the character, so there is nothing to drop.
    EXPECT_EQ(npc->ReleaseHeldObject(Hand::Left), nullptr);
    EXPECT_EQ(npc->ReleaseHeldObject(Hand::Right), cup);
    EXPECT_EQ(cup->transform()->parent(), nullptr);
    // The first release emptied the hand, so a second one returns null.
    EXPECT_EQ(npc->ReleaseHeldObject(Hand::Right), nullptr);
}

}  // namespace
}  // namespace QV
