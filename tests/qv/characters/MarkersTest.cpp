/*
 * Checks how a scene decides where characters stand: which start answers for the scene left
 * behind, where a placed player ends up, which way a 2D marker faces, where random points fall and
 * when a click marker disappears. Each test describes its objects as JSON and passes them to the
 * fixture's Start, which has to come first because later lookups and managers refer to that
 * started scene. The previous scene is fed in through SceneChanger::LoadMainData, so no real scene
 * change is needed. Two suites are tables whose rows share one test body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/ClickMarker.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerStart.h"
#include "qv/characters/RandomMarker.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/save/MainData.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Which previous scenes a start matches, for the player switching and scene-naming modes.
struct MatchCase {
    // Becomes part of the generated test's name, so it must be unique within the table and hold
    // only letters, digits or underscores.
    const char* name;
    const char* settings;
    // Spliced in right after the component's type, so a non-empty value has to begin with a comma.
    const char* start;  // PlayerStart fields
    // Index and name are given separately, so a row can make them disagree and show which one is
    // compared.
    int previousIndex;
    const char* previousName;
    bool matches;
    friend void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }
};

class StartMatching : public qvtest::CharacterFixture,
                      public testing::WithParamInterface<MatchCase> {};

TEST_P(StartMatching, TheStartMatchesOnlyItsPreviousScene) {
    const MatchCase& c = GetParam();
    Start(
        std::string(R"({"name": "Start", "components": [{"type": "PlayerStart")") + c.start + "}]}",
        "", c.settings);
    // The previous scene is set directly.
    auto* start = Get<PlayerStart>("Start");
    SaveSystem* save = KickStarter::saveSystem();
    // The same ID is passed to MatchesPreviousScene below, so the question is asked on behalf of
    // the current player.
    save->CurrentPlayerID(4);
    SceneChanger* changer = KickStarter::sceneChanger();
    MainData main;
    main.previousSceneIndex = c.previousIndex;
    main.previousSceneName = std::string(c.previousName);
    changer->LoadMainData(main);
    EXPECT_EQ(start->MatchesPreviousScene(4), c.matches);
}

// The rows with index 5 show that saving by name ignores the previous index: a start with
// previousScene 0 still matches, because index 0 stands for "Main" and that name is compared. The
// row after them is the reverse, with equal indices but the name "Elsewhere", and fails. In
// ByNumberNone both sides are -1, yet "no scene" does not count as a match.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartMatching,
    testing::Values(
        MatchCase{"ByNumber", "", R"(, "previousScene": 0)", 0, "Main", true},
        MatchCase{"ByNumberOtherScene", "", R"(, "previousScene": 1)", 0, "Main", false},
        MatchCase{"ByNumberNone", "", R"(, "previousScene": -1)", -1, "", false},
        MatchCase{"ByNameWhileSavingByNumber", "",
                  R"(, "chooseSceneBy": "Name", "previousSceneName": "Main")", 0, "Main", true},
        MatchCase{"ByNameEmptyNeverMatches", "", R"(, "chooseSceneBy": "Name")", 0, "Main", false},
        MatchCase{"SavingByName", R"(, "referenceScenesInSave": "Name")",
                  R"(, "chooseSceneBy": "Name", "previousSceneName": "Main")", 5, "Main", true},
        MatchCase{"SavingByNameIndexNamesScene", R"(, "referenceScenesInSave": "Name")",
                  R"(, "previousScene": 0)", 5, "Main", true},
        MatchCase{"SavingByNameOtherName", R"(, "referenceScenesInSave": "Name")",
                  R"(, "previousScene": 0)", 0, "Elsewhere", false},
        // Limits apply only when players can be switched.
        MatchCase{
            "LimitsIgnoredWithoutSwitching", "",
            R"(, "previousScene": 0, "limitByActive": "InactivePlayersOnly", "limitByPlayer": true, "playerIDs": [1])",
            0, "Main", true}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

class Markers : public qvtest::CharacterFixture {};

TEST_F(Markers, ThePlayerStartComesFromThePreviousSceneElseTheDefault) {
    Start(
        R"({"name": "Bound", "id": 20, "components": [{"type": "PlayerStart", "previousScene": 3}]},
             {"name": "Fallback", "id": 21, "components": [{"type": "PlayerStart", "previousScene": 0}]},
             {"name": "Other", "id": 22, "components": [{"type": "PlayerStart", "previousScene": 0}]})",
        R"(, "defaultPlayerStart": {"object": 21, "component": "PlayerStart"})");
    SceneSettings* scene = KickStarter::sceneSettings();
    ASSERT_EQ(scene->defaultPlayerStart.get(), Get<PlayerStart>("Fallback"));
    MainData main;
    main.previousSceneIndex = 0;
    KickStarter::sceneChanger()->LoadMainData(main);
    // Both the default and "Other" match scene 0: the others are asked first.
    EXPECT_EQ(scene->GetPlayerStart(0), Get<PlayerStart>("Other"));
    // Changing the struct is not enough; it has to be loaded again before the start is asked for.
    // Only "Bound" names scene 3.
    main.previousSceneIndex = 3;
    KickStarter::sceneChanger()->LoadMainData(main);
    EXPECT_EQ(scene->GetPlayerStart(0), Get<PlayerStart>("Bound"));
    // No start names scene 7, so the default is returned although its own previousScene is 0.
    main.previousSceneIndex = 7;
    KickStarter::sceneChanger()->LoadMainData(main);
    EXPECT_EQ(scene->GetPlayerStart(0), Get<PlayerStart>("Fallback")) << "none matches";
}

TEST_F(Markers, PlacingThePlayerTurnsKeepsTheOffsetAndWarnsWithoutACamera) {
    Start(R"({"name": "Hero", "position": [1, 0, 1], "components": [{"type": "Player"}]},
             {"name": "Door", "position": [0, 0, 0], "components": [{"type": "Marker"}]},
             {"name": "Start", "position": [5, 0, 2], "rotation": [0, 90, 0],
              "components": [{"type": "PlayerStart"}]})");
    Player* hero = Get<Player>("Hero");
    ASSERT_EQ(KickStarter::player(), hero) << "the scene's own player is made active";
    // Declared before the connection because the handler captures it by reference. Locals are
    // destroyed in reverse order, so the vector outlives the subscription.
    std::vector<std::string> occupied;
    engine::ScopedConnection c =
        EventManager::OnOccupyPlayerStart.Subscribe([&occupied](Player* p, PlayerStart* s) {
            occupied.push_back(p->gameObject()->name + "@" + s->gameObject()->name);
        });
    // The player stood 1 to the right of and 1 in front of the door it left by.
    KickStarter::sceneChanger()->SetRelativePosition(Get<Marker>("Door"));
    auto* start = Get<PlayerStart>("Start");
    start->PlacePlayerAt();
    // The offset from the door is (1, 0, 1) and is added in world axes: (5, 0, 2) + (1, 0, 1) =
    // (6, 0, 3). The start's 90 degree turn does not rotate it.
    EXPECT_NEAR(glm::length(Position("Hero") - Vector3(6, 0, 3)), 0.0f, 1e-4f);
    // A 90 degree turn about y takes forward from +z to +x, so x near 1 means the player took over
    // the start's rotation.
    EXPECT_NEAR(hero->TransformForward().x, 1.0f, 1e-4f) << "facing the start's way";
    EXPECT_EQ(occupied, std::vector<std::string>{"Hero@Start"});
    EXPECT_EQ(LogCount(engine::LogType::Warning, "PlayerStart 'Start' has no Camera On Start"), 1);
    // The second placement has no stored offset left, so the player lands exactly on the start.
    start->PlacePlayerAt();
    EXPECT_NEAR(glm::length(Position("Hero") - Vector3(5, 0, 2)), 0.0f, 1e-4f)
        << "the offset is used once";
}

TEST_F(Markers, ANative2DMarkerFacesAlongItsScreenTurn) {
    Start(R"({"name": "Mark", "rotation": [0, 0, 90], "components": [{"type": "Marker"}]})", "",
          k2DSettings);
    auto* marker = Get<Marker>("Mark");
    // A turn of +90 about z is counter-clockwise on screen, while the forward angle counts the
    // other way, hence -90. Screen up turned that way points left, which gives the x of -1 below.
    EXPECT_NEAR(marker->ForwardAngle(), -90.0f, 1e-3f);
    const Vector3 forward = marker->ForwardDirection();
    EXPECT_NEAR(forward.x, -1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

// Where a random marker may put its points.
struct ShapeCase {
    const char* name;
    const char* collider;
    // Receives the point relative to the marker's position. It is a plain function pointer, so the
    // lambdas in the table cannot capture anything.
    bool (*inside)(const Vector3&);
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class RandomMarkers : public qvtest::CharacterFixture,
                      public testing::WithParamInterface<ShapeCase> {};

TEST_P(RandomMarkers, PointsStayInsideTheShape) {
    const ShapeCase& c = GetParam();
    // Placed at (10, 20, 7), doubled in size.
    Start(std::string(R"({"name": "Spot", "position": [10, 20, 7], "scale": [2, 2, 2],
                          "components": [)") +
          c.collider + R"(, {"type": "RandomMarker"}]})");
    auto* marker = Get<RandomMarker>("Spot");
    bool spread = false;
    // A reference point for the spread check: a marker that kept returning one valid point would
    // pass every inside test and fail only there.
    const Vector3 first = marker->Position();
    for (int i = 0; i < 300; ++i) {
        const Vector3 p = marker->Position();
        // Subtracting the marker's position leaves the scaled offset, which is what the shape
        // predicates are written for. ASSERT stops at the first stray point instead of reporting
        // up to 300.
        ASSERT_TRUE(c.inside(p - Vector3(10, 20, 7))) << p.x << " " << p.y << " " << p.z;
        spread = spread || glm::length(p - first) > 0.1f;
    }
    EXPECT_TRUE(spread);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RandomMarkers,
    testing::Values(
        ShapeCase{"Box", R"({"type": "BoxCollider", "center": [1, 0, 0], "size": [1, 2, 3]})",
                  [](const Vector3& d) {
                      // The scale of 2 applies to centre and size alike: centre x 1 becomes 2, and
                      // the half extents 0.5, 1 and 1.5 become 1, 2 and 3.
                      return std::fabs(d.x - 2) <= 1.0f && std::fabs(d.y) <= 2.0f &&
                             std::fabs(d.z) <= 3.0f;
                  }},
        ShapeCase{"Sphere", R"({"type": "SphereCollider", "radius": 1.5})",
                  [](const Vector3& d) { return glm::length(d) <= 3.0f + 1e-4f; }},
        ShapeCase{"Box2D", R"({"type": "BoxCollider2D", "size": [4, 1]})",
                  [](const Vector3& d) {
                      // Size 4 by 1 has half extents 2 and 0.5, doubled to 4 and 1. A 2D shape
                      // must leave the marker's z untouched, so that is compared exactly.
                      return std::fabs(d.x) <= 4.0f && std::fabs(d.y) <= 1.0f && d.z == 0.0f;
                  }},
        ShapeCase{"Circle2D", R"({"type": "CircleCollider2D", "offset": [0.5, 0], "radius": 1})",
                  [](const Vector3& d) {
                      // The offset 0.5 doubles to 1 and the radius 1 to 2; the small margin
                      // absorbs rounding in the distance.
                      return std::hypot(d.x - 1.0f, d.y) <= 2.0f + 1e-4f && d.z == 0.0f;
                  }}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// With no collider to sample, the marker falls back to its own position and logs one warning.
TEST_F(Markers, ARandomMarkerWithoutAShapeWarnsAndStaysPut) {
    Start(R"({"name": "Spot", "position": [1, 2, 3], "components": [{"type": "RandomMarker"}]})");
    EXPECT_EQ(Get<RandomMarker>("Spot")->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(LogCount(engine::LogType::Warning, "RandomMaker Spot cannot get a random position"),
              1);
}

TEST_F(Markers, AClickMarkerShrinksAndGoes) {
    Start(
        R"({"name": "Click", "scale": [2, 2, 2], "components": [{"type": "ClickMarker", "lifeTime": 0.5}]},
             {"name": "Gone", "components": [{"type": "ClickMarker", "lifeTime": 0}]})");
    // Two steps are enough for the marker with life time 0 to be gone, while the other has only
    // begun to shrink from its scale of 2.
    game.Step(2);
    EXPECT_EQ(Object("Gone"), nullptr) << "no life time: destroyed at once";
    float previous = Object("Click")->transform()->localScale().x;
    EXPECT_LT(previous, 2.0f);
    // The object is dereferenced unchecked here, so it must outlast these 22 steps in all. A
    // change to lifeTime or to the step length needs the counts looked at again.
    for (int i = 0; i < 20; ++i) {
        game.Step();
        const float now = Object("Click")->transform()->localScale().x;
        // Equal scales are allowed; only growth between two steps is an error.
        EXPECT_LE(now, previous);
        previous = now;
    }
    // After 42 steps in total the 0.5 second life time must have run out and the object must be
    // gone.
    game.Step(20);
    EXPECT_EQ(Object("Click"), nullptr);
}

}  // namespace
}  // namespace QV
