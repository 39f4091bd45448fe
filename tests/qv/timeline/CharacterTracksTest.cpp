// The character tracks: the head-turn mixer's blend of two clips into the character's
// override, the 3D track's eased parameter steps, and the 2D track claiming a character while
// it moves and handing it back when it stands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/Char.h"
#include "qv/core/EventManager.h"
#include "qv/timeline/CharacterAnimation2DBehaviour.h"
#include "qv/timeline/CharacterAnimation2DShot.h"
#include "engine/animation/Animator.h"
#include "qv/timeline/CharacterAnimation3DBehaviour.h"
#include "qv/timeline/CharacterAnimation3DShot.h"
#include "qv/timeline/HeadTurnMixer.h"
#include "qv/timeline/HeadTurnPlayableBehaviour.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::PlayableInput;
using engine::Vector3;

// Fixture for the tests that need a character in a running scene. The base SetUp has to run before
// Start, and Start before any Find, because Find looks names up in the opened scene.
class CharacterTracks : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // Ann has no Animator and Bob has one, so parameter checks need Bob. His turnParameter has
        // to match the Animator's "Turn" by name. Ann's turn2DCharactersIn3DSpace is off because
        // the 2D track refuses to work with it on. Lamp and Door stand at different places and
        // serve as things to look at.
        Start(kNoBlackOut, "", R"({"name": "Ann", "id": 40, "components": [{"type": "NPC",
                "turn2DCharactersIn3DSpace": false}]},
            {"name": "Bob", "id": 43, "components": [{"type": "NPC", "turnParameter": "Turn"},
                {"type": "Animator", "parameters": [{"name": "Speed"}, {"name": "Turn"}]}]},
            {"name": "Lamp", "id": 41, "position": [3, 2, 0]},
            {"name": "Door", "id": 42, "position": [-3, 1, 0]})");
        ann = engine::GameObject::Find("Ann")->GetComponent<Char>();
        // A fatal failure inside SetUp makes the test framework skip the test body, so the tests
        // can use ann without checking it again.
        ASSERT_NE(ann, nullptr);
    }
    // Builds the clip data for one head turn. The found object is dereferenced at once, so the
    // name must exist in the scene. The result is returned by value, and a test must keep it in a
    // local variable while a PlayableInput points at it.
    HeadTurnPlayableBehaviour Looking(const std::string& at, Vector3 offset) {
        HeadTurnPlayableBehaviour b;
        b.headTurnTarget = engine::GameObject::Find(at)->transform();
        b.headTurnOffset = offset;
        return b;
    }
    // Set by SetUp and owned by the scene, so it is not deleted here.
    Char* ann = nullptr;
};

// Runs one mixer through a lone clip, an overlap and an empty stretch. The event counters show
// that listeners hear about changes, not about frames.
TEST_F(CharacterTracks, TwoHeadTurnClipsMixTheirOffsetsByWeightAndTheNewerTargetWins) {
    int sets = 0;
    int clears = 0;
    // The lambdas hold references to the counters. The connections are declared after them and so
    // are destroyed first, which means no event can reach a dead counter.
    engine::ScopedConnection setConnection = EventManager::OnSetHeadTurnTarget.Subscribe(
        [&](Char*, engine::Transform*, Vector3, bool) { ++sets; });
    engine::ScopedConnection clearConnection =
        EventManager::OnClearHeadTurnTarget.Subscribe([&](Char*, bool) { ++clears; });
    HeadTurnMixer mixer(2);
    mixer.playerData = ann->gameObject();
    HeadTurnPlayableBehaviour lamp = Looking("Lamp", {1, 0, 0});
    HeadTurnPlayableBehaviour door = Looking("Door", {0, 2, 0});

    // Only Lamp carries weight here, so the override takes its target and its full weight of 1.
    const PlayableInput one[] = {{&lamp, 1.0f, 0.5, 2.0}, {&door, 0.0f, 0.0, 2.0}};
    mixer.ProcessFrame(one);
    EXPECT_TRUE(ann->timelineHeadTurnOverride);
    EXPECT_EQ(ann->timelineHeadTurnTarget.get(), lamp.headTurnTarget.get());
    EXPECT_FLOAT_EQ(ann->timelineHeadTurnWeight, 1.0f);

    // Offsets are summed by weight: 0.6 * (1, 0, 0) + 0.4 * (0, 2, 0) = (0.6, 0.8, 0). The target
    // cannot be blended, so Door is taken although Lamp weighs more, and the override's weight is
    // Door's 0.4.
    const PlayableInput both[] = {{&lamp, 0.6f, 1.5, 2.0}, {&door, 0.4f, 0.1, 2.0}};
    mixer.ProcessFrame(both);
    EXPECT_EQ(ann->timelineHeadTurnTarget.get(), door.headTurnTarget.get());
    EXPECT_EQ(ann->timelineHeadTurnTargetOffset, Vector3(0.6f, 0.8f, 0.0f));
    EXPECT_FLOAT_EQ(ann->timelineHeadTurnWeight, 0.4f);
    // The same frame again must not raise the set event again. The two counted are Lamp in the
    // first frame and Door in the second.
    mixer.ProcessFrame(both);
    EXPECT_EQ(sets, 2);  // once per new target
    // Without inverse kinematics the character says it cannot follow.
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Character Ann will not be able to respond to the "
                                    "head-turning Timeline track"));

    // With no weight left the mixer releases the character. It is called twice to show that the
    // clear event is raised on the change only.
    const PlayableInput none[] = {{&lamp, 0.0f, 0.0, 2.0}, {&door, 0.0f, 0.0, 2.0}};
    mixer.ProcessFrame(none);
    mixer.ProcessFrame(none);
    EXPECT_FALSE(ann->timelineHeadTurnOverride);
    EXPECT_EQ(clears, 1);
}

// Covers the static helpers by themselves, so no scene or character is needed.
TEST(CharacterAnimation3D, ParameterStepsAreCappedAndTinyValuesSnapToZero) {
    struct Case {
        float current, target, dt, expected;
    };
    // A step is limited to 0.4 in either direction: 0 towards 10 gives 0.4, and 1 towards -10
    // gives 0.6. A small gap is eased without reaching the limit, so 0 towards 0.6 moves by 0.05
    // in a sixtieth of a second. Results close to zero become exactly 0, and a frame time of 0
    // leaves the value as it was.
    for (const Case c : {Case{0.0f, 10.0f, 1.0f / 60.0f, 0.4f}, Case{1.0f, -10.0f, 0.1f, 0.6f},
                         Case{0.0f, 0.6f, 1.0f / 60.0f, 0.05f}, Case{0.0001f, 0.0002f, 0.02f, 0.0f},
                         Case{0.5f, 0.5f, 0.0f, 0.5f}}) {
        EXPECT_NEAR(CharacterAnimation3DBehaviour::SmoothParameter(c.current, c.target, c.dt),
                    c.expected, 1e-6f)
            << c.current << " -> " << c.target;
    }
    // A frame time of 0 gives no target rather than a division by it.
    EXPECT_FLOAT_EQ(
        CharacterAnimation3DBehaviour::ForwardTarget({1, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.0f, 0.5f),
        0.0f);
    // One unit in 0.5 s is 2 units a second, and the factor 0.5 turns that into 1.
    EXPECT_FLOAT_EQ(
        CharacterAnimation3DBehaviour::ForwardTarget({1, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.5f, 0.5f),
        1.0f);
    // A quarter turn in 0.5 s is 180 degrees a second, and the factor 0.02 makes that 3.6.
    EXPECT_NEAR(
        CharacterAnimation3DBehaviour::TurnTarget({1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.5f, 0.02f),
        90.0f / 0.5f * 0.02f, 1e-3f);
}

TEST_F(CharacterTracks, A3DShotFeedsTheCharactersOwnParametersUnlessItUsesRootMotion) {
    Char* bob = engine::GameObject::Find("Bob")->GetComponent<Char>();
    engine::Animator* animator = bob->GetAnimator();
    ASSERT_NE(animator, nullptr);
    CharacterAnimation3DShot shot;
    auto behaviour = shot.CreatePlayable(*std::make_unique<engine::PlayableGraph>(), nullptr);
    behaviour->playerData = bob->gameObject();
    // Gives the clock a frame of a sixtieth of a second. The ProcessFrame calls below are made by
    // hand within that same frame, so each move of 1 unit counts as 60 units a second.
    game.Step(1);
    bob->transform()->position({0, 0, 1});
    behaviour->ProcessFrame();  // records where he stands
    // The shot claims Bob on its first frame, before there is any movement to measure.
    EXPECT_EQ(bob->ActiveCharacterAnimationShot(), &shot);
    // Forward at 60 units a second: the speed target is 30, and the step at most 0.4.
    bob->transform()->position({0, 0, 2});
    bob->transform()->rotation(engine::QuaternionFromEuler({0, 30, 0}));
    behaviour->ProcessFrame();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.4f);
    EXPECT_NE(animator->GetFloat("Turn"), 0.0f);

    // Bob moves on by another unit. If the track still wrote the parameter, a further step of 0.4
    // would bring Speed to 0.8, so an unchanged 0.4 shows that it has stopped.
    animator->applyRootMotion = true;
    bob->transform()->position({0, 0, 3});
    behaviour->ProcessFrame();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.4f);
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Warning,
        "The Character Animation 3D Track is not intended for characters that use Root Motion - "
        "its effects wil be disabled for Bob"));
}

// Movement is judged by comparing positions between calls, so the first call can only store one.
// The second sees a move of 0.5 and claims Ann.
TEST_F(CharacterTracks, A2DShotClaimsAMovingCharacterAndHandsBackAStandingOne) {
    CharacterAnimation2DShot shot;
    auto behaviour = shot.CreatePlayable(*std::make_unique<engine::PlayableGraph>(), nullptr);
    behaviour->playerData = ann->gameObject();
    game.Step(1);
    ann->transform()->position({1, 1, 0});
    behaviour->ProcessFrame();  // records where she stands
    ann->transform()->position({1.5f, 1, 0});
    behaviour->ProcessFrame();
    EXPECT_EQ(ann->ActiveCharacterAnimationShot(), &shot);
    behaviour->ProcessFrame();  // still: idle, and her own animation takes over again
    EXPECT_EQ(ann->ActiveCharacterAnimationShot(), nullptr);
    // Switched on after the track has already run, which shows that the flag is read while frames
    // are processed and not just when the shot is created.
    ann->turn2DCharactersIn3DSpace = true;
    behaviour->ProcessFrame();
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "For the 2D character animation track to work, Ann's 'Turn "
                                    "root object in 3D?' must be unchecked."));
}

}  // namespace
}  // namespace QV
