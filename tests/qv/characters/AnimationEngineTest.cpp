// What each animation engine does with the character's state every frame (parameters written,
// states or clips played), and the engines' side of the animation actions.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "qv/actions/character/ActionCharAnim.h"
#include "qv/actions/object/ActionAnim.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NPCData.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/characters/animation/AnimEngine_Legacy.h"
#include "qv/characters/animation/AnimEngine_SpritesNative.h"
#include "qv/save/records/PlayerData.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Animator;

// Builds a one-character scene for a chosen animation engine, calls that engine or a character
// action directly, and reads the result back from the animator or the clip player. The Engines
// fixture puts the Animator on a child object and fills it from the parameter list below and a
// list of state names; LegacyEngine uses clip files and an Animation component on the character
// itself. Walker or SetUp has to start the scene before npc is used. Many checks follow an engine
// call with no frame step between, and where time matters the test advances the game or the
// animator itself.
constexpr const char* kParameters = R"("parameters": [
    {"name": "Speed", "type": "Float"}, {"name": "IsTalking", "type": "Bool"},
    {"name": "Turn", "type": "Float"}, {"name": "Jump", "type": "Bool"},
    {"name": "Vertical", "type": "Float"}, {"name": "Yaw", "type": "Float"},
    {"name": "Pitch", "type": "Float"}, {"name": "Direction", "type": "Int"},
    {"name": "Angle", "type": "Float"}, {"name": "Count", "type": "Int"},
    {"name": "Go", "type": "Trigger"}])";

// Each state one second long.
std::string States(std::initializer_list<const char*> names) {
    // The fragment has no comma at either end, so Walker joins it with one. For idle and wave it
    // reads "layers": [{"states": [{"name": "idle", "length": 1}, {"name": "wave", "length":
    // 1}]}], a single layer, which is why the tests look at layer 0.
    std::string out = R"("layers": [{"states": [)";
    bool first = true;
    for (const char* n : names) {
        if (!first) out += ", ";
        first = false;
        out += std::string(R"({"name": ")") + n + R"(", "length": 1})";
    }
    return out + "]}]";
}

// Both pointers stay null until Walker has started the scene. They point at components the scene
// holds, so the fixture does not delete them.
class Engines : public qvtest::CharacterFixture {
protected:
    // A character with the engine whose animator (on its sprite child) has the parameters
    // above and the given states.
    NPC* Walker(const char* engineKind, const std::string& states, const std::string& extra = "") {
        // The object reference 2 ties spriteChild to the Body child by its id; Start already gives
        // id 1 to the GameEngine object. The extra text lands inside the NPC component after its
        // last member, so it has to begin with a comma, as in , "crossfadeAnims": true.
        Start(std::string(
                  R"({"name": "Walker", "components": [{"type": "NPC", "animationEngine": ")") +
                  engineKind + R"(", "spriteChild": {"object": 2}, "turnParameter": "Turn",
                  "jumpParameter": "Jump", "verticalMovementParameter": "Vertical",
                  "headYawParameter": "Yaw", "headPitchParameter": "Pitch")" +
                  extra + R"(}], "children": [{"name": "Body", "id": 2, "components": [
                  {"type": "SpriteRenderer"}, {"type": "Animator", )" +
                  kParameters + ", " + states + "}]}]}",
              k2DSettings, R"(, "rotationsAffectedByVerticalReduction": false)");
        // Lookups come after Start, since Get searches the open scene by name and gives null when
        // the object is absent.
        npc = Get<NPC>("Walker");
        animator = Get<Animator>("Body");
        return npc;
    }
    // The current state is known here by its hash, not its name, so expected names go through Hash
    // before they are compared.
    int Current(int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).shortNameHash;
    }
    static int Hash(const std::string& name) { return Animator::StringToHash(name); }

    NPC* npc = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Engines, TheStateMachineWritesTheCharactersStateIntoItsParameters) {
    Walker("StateMachine", States({"idle"}));
    AnimEngine* engine = npc->GetAnimEngine();
    // The cases run in order on one character and build on each other: backwards takes the
    // moveSpeed of 1.5 left by the first case, and 1.5 x 0.5 with the sign turned gives -0.75.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* parameter;
        float expected;
    } cases[] = {
        {"speed",
         [&] {
             npc->moveSpeed = 1.5f;
             engine->PlayWalk();
         },
         "Speed", 1.5f},
        {"backwards",
         [&] {
             npc->isReversing = true;
             npc->reverseSpeedFactor = 0.5f;
             engine->PlayRun();
         },
         "Speed", -0.75f},
        {"turn float",
         [&] {
             npc->turnFloat = -0.4f;
             engine->PlayIdle();
         },
         "Turn", -0.4f},
        {"height",
         [&] {
             npc->heightChange = 0.25f;
             engine->PlayVertical();
         },
         "Vertical", 0.25f},
        {"head",
         [&] {
             engine->TurnHead({0.5f, -0.2f});
         },
         "Yaw", 0.5f},
        {"head pitch",
         [&] {
             // Same call as the case before; a case checks one parameter, so pitch gets its own.
             engine->TurnHead({0.5f, -0.2f});
         },
         "Pitch", -0.2f},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_NEAR(animator->GetFloat(c.parameter), c.expected, 1e-5f) << c.what;
    }
    // A non-player never writes the jump parameter; a renamed standard parameter is written.
    npc->isJumping = true;
    // isJumping is set before both calls, so neither the jump call nor an ordinary one may pass
    // the flag on for an NPC.
    engine->PlayJump();
    engine->PlayIdle();
    EXPECT_FALSE(animator->GetBool("Jump"));
    npc->turnParameter.clear();
    // Speed now goes to Vertical, which still holds 0.25 from the height case, so a reading of 3
    // has to come from the redirected write.
    npc->moveSpeedParameter = "Vertical";
    npc->moveSpeed = 3.0f;
    // The backwards case left this on; with the factor of 0.5 the speed would otherwise come out
    // as -1.5.
    npc->isReversing = false;
    engine->PlayWalk();
    EXPECT_EQ(animator->GetFloat("Vertical"), 3.0f);
    EXPECT_NEAR(animator->GetFloat("Turn"), -0.4f, 1e-5f);
}

TEST_F(Engines, TheStateMachineActionSetsParametersByTypeAndSkipsHeavyTriggers) {
    Walker("StateMachine", States({"idle", "wave"}));
    ActionCharAnim action;
    action.runtimeAnimChar = npc;
    action.methodStateMachine = AnimMethodCharStateMachine::ChangeParameterValue;
    action.parameterName = "Count";
    action.stateMachineParameterType = StateMachineParameterType::Int;
    const float inf = std::numeric_limits<float>::infinity();
    // Fractions are cut toward zero, infinities go to the int limits and NaN becomes 0. C++ leaves
    // a plain cast of the last three undefined, so the action has to handle them itself.
    const struct {
        float value;
        int expected;
    } ints[] = {{2.7f, 2},
                {-2.7f, -2},
                {inf, std::numeric_limits<int>::max()},
                {-inf, std::numeric_limits<int>::min()},
                {std::nanf(""), 0}};
    for (const auto& c : ints) {
        action.parameterValue = c.value;
        // Setting a parameter takes no time: the zero return means the action is finished and asks
        // for no further call.
        EXPECT_EQ(action.Run(), 0.0f);
        EXPECT_EQ(animator->GetInteger("Count"), c.expected) << c.value;
    }
    action.parameterName = "Go";
    action.stateMachineParameterType = StateMachineParameterType::Trigger;
    // Run fires the trigger at value 1. Skip leaves it alone at value 1 and fires it at value 0,
    // so the value acts as a flag for not firing when skipped.
    const struct {
        float value;
        bool skip;
        bool fired;
    } triggers[] = {{1.0f, true, false}, {0.0f, true, true}, {1.0f, false, true}};
    for (const auto& c : triggers) {
        // A trigger left set by the second case would let the third pass without firing anything.
        animator->ResetTrigger("Go");
        action.parameterValue = c.value;
        if (c.skip) {
            action.Skip();
        } else {
            action.Run();
        }
        EXPECT_EQ(animator->IsTriggerSet("Go"), c.fired) << c.value << " skip " << c.skip;
    }
    // Renaming a standard parameter travels in the save record.
    action.methodStateMachine = AnimMethodCharStateMachine::SetStandard;
    action.stateMachineCharParameter = StateMachineCharParameter::MoveSpeedFloat;
    action.parameterName = "Pace";
    action.Run();
    NPCData saved;
    npc->GetAnimEngine()->SaveNPCData(saved, npc);
    // Overwritten between save and load, so that Pace has to come back out of the record.
    npc->moveSpeedParameter = "Speed";
    npc->GetAnimEngine()->LoadNPCData(saved, npc);
    EXPECT_EQ(npc->moveSpeedParameter, "Pace");
}

TEST_F(Engines, PlayingAStateWaitsUntilItHasPlayedThrough) {
    Walker("StateMachine", States({"idle", "wave"}));
    ActionCharAnim action;
    action.animChar = npc;
    action.methodStateMachine = AnimMethodCharStateMachine::PlayCustom;
    action.clip2D = "wave";
    action.fadeTime = 0.2f;
    action.willWait = true;
    // Here the character goes in through animChar, so AssignValues runs before Run; the other
    // tests set runtimeAnimChar directly and do without it.
    action.AssignValues(nullptr);
    // The first call starts the state and returns the pause time, asking to be called again. No
    // frame has run yet, so the action has not seen the state entered.
    EXPECT_EQ(action.Run(), Action::defaultPauseTime);
    EXPECT_TRUE(action.isRunning);
    EXPECT_FALSE(action.enteredCorrectState);
    int frames = 0;
    // Run is polled once before each frame until it returns zero. The limit of 200 frames, over
    // three seconds, ends the loop if that does not happen, and the duration check then fails.
    while (action.Run() != 0.0f && frames < 200) {
        game.Step();
        ++frames;
    }
    EXPECT_TRUE(action.enteredCorrectState);
    EXPECT_FALSE(action.isRunning);
    // The state plays during its fade in too: done a second after the action began.
    EXPECT_NEAR(frames / 60.0f, 1.0f, 0.05f);
}

TEST_F(Engines, SpriteStatesAreNamedAfterTheAnimationAndTheDirection) {
    Walker("SpritesNative", States({"idle_D", "walk_L", "walk_R", "walk", "talk_L", "wave"}));
    AnimEngine* engine = npc->GetAnimEngine();
    npc->SetLookDirection({-1, 0, 0}, true);
    // The look direction and sprite names carry over from case to case: the second still faces
    // left, so a run without a run sprite resolves to walk_L and not plain walk.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* state;
    } cases[] = {
        {"facing left", [&] { engine->PlayWalk(); }, "walk_L"},
        {"no run state: walking",
         [&] {
             npc->runAnimSprite.clear();
             engine->PlayRun();
         },
         "walk_L"},
        {"facing right",
         [&] {
             npc->SetLookDirection({1, 0, 0}, true);
             engine->PlayWalk();
         },
         "walk_R"},
        {"no directions",
         [&] {
             // With both direction flags off the suffix is dropped, although the character still
             // faces right and walk_R exists.
             npc->spriteDirectionData(SpriteDirectionData(false, false));
             engine->PlayWalk();
         },
         "walk"},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(Current(), Hash(c.state)) << c.what;
    }
    // A missing state is reported with its full name.
    npc->spriteDirectionData(SpriteDirectionData(true, false));
    // Facing +z gives the suffix U, and the animator has idle_D but no idle_U.
    npc->SetLookDirection({0, 0, 1}, true);
    const char* warning =
        "Cannot play animation idle_U (layer 0) on character Walker's Animator, Body";
    // LogCount covers the whole log, so the new warning is counted as a difference from whatever
    // was logged before this point.
    const int before = LogCount(engine::LogType::Warning, warning);
    engine->PlayIdle();
    EXPECT_EQ(LogCount(engine::LogType::Warning, warning), before + 1);
}

TEST_F(Engines, CrossFadingSpritesDoesNotRestartAFadeAlreadyUnderWay) {
    Walker("SpritesNative", States({"idle_L", "walk_L"}),
           R"(, "crossfadeAnims": true, "animCrossfadeSpeed": 0.5)");
    npc->SetLookDirection({-1, 0, 0}, true);
    AnimEngine* engine = npc->GetAnimEngine();
    engine->PlayIdle();
    engine->PlayWalk();
    // The fade lasts 0.5 seconds. The second PlayWalk comes 0.2 into it; the next two updates
    // bring the total to 0.4, still fading, and then 0.51, finished. A restart at 0.2 would leave
    // the fade at 0.31 there and the transition still open.
    animator->Update(0.2f);
    engine->PlayWalk();
    animator->Update(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.11f);
    EXPECT_EQ(Current(), Hash("walk_L"));
    EXPECT_FALSE(animator->IsInTransition(0));
    // Asking for the state that is already current must not open a fade from walk_L to itself.
    engine->PlayWalk();
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(Engines, ASkippedCustomSpriteAnimationShowsFromEightyPercent) {
    Walker("SpritesNative", States({"idle_D", "wave_D"}));
    npc->SetLookDirection({0, 0, -1}, true);
    ActionCharAnim action;
    action.runtimeAnimChar = npc;
    action.method = AnimMethodChar::PlayCustom;
    // The state name is the clip name plus the direction suffix: facing -z gives D, hence wave_D.
    action.clip2D = "wave";
    action.includeDirection = true;
    action.idleAfter = false;
    // Skip goes straight into the state with no frames run. With idleAfter off the character keeps
    // its Custom state.
    action.Skip();
    EXPECT_EQ(Current(), Hash("wave_D"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-5f);
    EXPECT_EQ(npc->charState, CharState::Custom);
    // A missing state ends the action at once with a warning.
    action.clip2D = "dance";
    EXPECT_EQ(action.Run(), 0.0f);
    EXPECT_FALSE(action.isRunning);
    EXPECT_EQ(LogCount(engine::LogType::Warning, "Cannot play clip dance_D on Walker"), 1);
}

TEST_F(Engines, TheParameterDrivenSpriteEngineWritesDirectionAndTurns) {
    Walker("SpritesNativeComplex", States({"idle"}), R"(, "doDiagonals": true)");
    AnimEngine* engine = npc->GetAnimEngine();
    // Left and down in equal parts. With doDiagonals on this is DL, halfway between two straight
    // directions, which gives the 45 degree angle below.
    npc->SetLookDirection({-1, 0, -1}, true);
    npc->moveSpeed = 2.0f;
    engine->PlayWalk();
    EXPECT_EQ(animator->GetFloat("Speed"), 2.0f);
    EXPECT_EQ(animator->GetInteger("Direction"), 4);  // DL
    EXPECT_NEAR(animator->GetFloat("Angle"), 45.0f, 1e-3f);
    // A turn on the spot writes -1 for left and zero speed, even though moveSpeed was set to 2
    // above.
    engine->PlayTurnLeft();
    EXPECT_EQ(animator->GetFloat("Turn"), -1.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    // The head's yaw becomes an angle beside the body's.
    engine->TurnHead({-1.0f, 0.0f});
    // A head angle of -1 radian is -57.29578 degrees; 45 - 57.29578 falls below zero, so a full
    // turn is added and the yaw is about 347.704.
    EXPECT_NEAR(animator->GetFloat("Yaw"), 45.0f - 57.29578f + 360.0f, 1e-3f);
}

// Fixture for the engine that plays clips directly. SetUp has the scene running before each test
// body, so a test needs no start call of its own.
class LegacyEngine : public qvtest::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // The clip files must exist before Start opens the scene that names them. Assets are named
        // relative to Resources and without the extension: Resources/Clips/Idle.json is
        // Clips/Idle.
        for (const char* name : {"Idle", "Walk", "LookLeft", "LookRight", "LookUp", "LookDown"}) {
            game.Write(std::string("Resources/Clips/") + name + ".json",
                       R"({"type": "AnimationClip", "length": 1})");
        }
        Start(R"({"name": "Hero", "components": [{"type": "Animation"}, {"type": "NPC",
            "animationEngine": "Legacy", "idleAnim": {"asset": "Clips/Idle"},
            "walkAnim": {"asset": "Clips/Walk"}, "headLookLeftAnim": {"asset": "Clips/LookLeft"},
            "headLookRightAnim": {"asset": "Clips/LookRight"}, "headLookUpAnim": {"asset": "Clips/LookUp"},
            "headLookDownAnim": {"asset": "Clips/LookDown"}}]})");
        npc = Get<NPC>("Hero");
        clips = Get<engine::Animation>("Hero");
    }
    engine::AnimationState* State(const char* name) const { return clips->GetState(name); }
    // False both for a clip that has no state and for one whose state is disabled, so a negative
    // check does not tell the two apart.
    bool Playing(const char* name) const { return State(name) && State(name)->enabled; }

    NPC* npc = nullptr;
    engine::Animation* clips = nullptr;
};

TEST_F(LegacyEngine, StandardClipsPlayOnceEachAndWalkBackwardsWhenReversing) {
    ASSERT_NE(State("Idle"), nullptr);
    EXPECT_TRUE(State("Idle")->enabled);
    game.Step(30);
    const float time = State("Idle")->time;
    EXPECT_GT(time, 0.3f);
    // Asking again for the clip already playing leaves its time untouched; a restart would put it
    // back to zero. No frame runs between the two readings, so they can be compared exactly.
    npc->GetAnimEngine()->PlayIdle();
    EXPECT_EQ(State("Idle")->time, time);
    npc->isReversing = true;
    npc->GetAnimEngine()->PlayWalk();
    EXPECT_LT(State("Walk")->speed, 0.0f);
}

TEST_F(LegacyEngine, HeadLookClipsFreezeOnTheirLastFrameWithTheAnglesWeight) {
    AnimEngine* engine = npc->GetAnimEngine();
    // The sign picks the clip and the size its weight: a yaw of 0.25 is LookRight at 0.25, a pitch
    // of -0.5 is LookDown at 0.5.
    engine->TurnHead({0.25f, -0.5f});
    ASSERT_NE(State("LookRight"), nullptr);
    EXPECT_EQ(State("LookRight")->weight, 0.25f);
    EXPECT_EQ(State("LookRight")->speed, 0.0f);
    EXPECT_EQ(State("LookRight")->normalizedTime(), 1.0f);
    // Sideways and vertical looks use separate layers, 4 and 5, so one does not take the other's
    // place.
    EXPECT_EQ(State("LookRight")->layer, 4);
    EXPECT_EQ(State("LookDown")->weight, 0.5f);
    EXPECT_EQ(State("LookDown")->layer, 5);
    // Changing side has to switch off the opposite clip, and a pitch of zero switches off the
    // vertical pair.
    engine->TurnHead({-0.1f, 0.0f});
    EXPECT_FALSE(Playing("LookRight"));
    EXPECT_EQ(State("LookLeft")->weight, 0.1f);
    EXPECT_FALSE(Playing("LookDown"));
    EXPECT_FALSE(Playing("LookUp"));
    engine->TurnHead({0.0f, 0.0f});
    EXPECT_FALSE(Playing("LookLeft"));
    // Stopping the character's own idle clip does nothing.
    ActionCharAnim action;
    action.runtimeAnimChar = npc;
    action.method = AnimMethodChar::StopCustom;
    action.clip = npc->idleAnim.get();
    action.Run();
    EXPECT_TRUE(State("Idle")->enabled);
    EXPECT_EQ(State("Idle")->weight, 1.0f);
}

}  // namespace
}  // namespace QV
