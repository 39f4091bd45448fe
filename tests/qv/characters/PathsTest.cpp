/*
 * Checks the order in which path nodes are visited, the spacing and rebuilding of paths, and how
 * the navigation manager sets itself up. The path tests generate objects with evenly spaced nodes
 * and walk them by feeding each answer of GetNextNode back in as the next question, where -1 means
 * the path has ended. The manager tests start scenes with two meshes and look at which engine was
 * created, which layer each mesh landed on and which warnings were logged. A mesh is switched on
 * or off by its layer: 8 when it is in use, 2 when it is not.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/Paths.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

class PathNodes : public qvtest::CharacterFixture {
protected:
    // A path object of that type with nodes 0 .. n - 1 along x.
    static std::string PathObject(const std::string& name, QV_PathType type, int nodes) {
        std::string list;
        // Three nodes give "[0, 0, 0], [1, 0, 0], [2, 0, 0]"; the separator is written before
        // every node but the first.
        for (int i = 0; i < nodes; ++i) list += (i ? ", [" : "[") + std::to_string(i) + ", 0, 0]";
        return R"({"name": ")" + name + R"(", "components": [{"type": "Paths", "pathType": ")" +
               std::string(engine::EnumName(type)) + R"(", "nodes": [)" + list + "]}]}";
    }
    // The nodes visited from node 0, given each time the node before it.
    static std::vector<int> Walk(const Paths& path, int steps, bool locked = false,
                                 QV_PathType lockedType = QV_PathType::ForwardOnly) {
        std::vector<int> visited;
        int current = 0;
        // At the start the previous node equals the current one, which is how a walk without a
        // direction is expressed.
        int previous = 0;
        // The loop ends after a -1, but that -1 has already been recorded, so the expected lists
        // contain it as their last entry.
        for (int i = 0; i < steps && current >= 0; ++i) {
            const int next = path.GetNextNode(current, previous, locked, lockedType);
            visited.push_back(next);
            // Shifted before current is overwritten. PingPong depends on this pair for its
            // direction: at node 1, coming from 0 leads to 2 and coming from 2 leads to 0.
            previous = current;
            current = next;
        }
        return visited;
    }
};

TEST_F(PathNodes, EachPathTypeNamesTheNextNode) {
    struct Case {
        const char* name;
        QV_PathType type;
        int nodes;
        bool locked;
        QV_PathType lockedType;
        std::vector<int> expected;
    };
    // In the locked rows lockedType governs how the path runs, but its own type still counts: a
    // Loop locked to ForwardOnly stops after node 2, while a ReverseOnly path locked to Loop goes
    // round backwards, 0, 2, 1, 0, 2. A plain ReverseOnly walk ends immediately, because node 0 is
    // already its last. With two nodes a random choice that never repeats the current node can
    // only alternate.
    const Case cases[] = {
        {"PingPong", QV_PathType::PingPong, 3, false, QV_PathType::ForwardOnly, {1, 2, 1, 0, 1, 2}},
        {"Loop", QV_PathType::Loop, 3, false, QV_PathType::ForwardOnly, {1, 2, 0, 1}},
        {"ForwardOnly", QV_PathType::ForwardOnly, 3, false, QV_PathType::ForwardOnly, {1, 2, -1}},
        {"ReverseOnly", QV_PathType::ReverseOnly, 3, false, QV_PathType::ForwardOnly, {-1}},
        {"SingleNode", QV_PathType::Loop, 1, false, QV_PathType::ForwardOnly, {-1}},
        {"LockedLoopAsForward", QV_PathType::Loop, 3, true, QV_PathType::ForwardOnly, {1, 2, -1}},
        {"LockedForwardAsLoop", QV_PathType::ForwardOnly, 3, true, QV_PathType::Loop, {1, 2, 0, 1}},
        {"LockedReverseAsLoop", QV_PathType::ReverseOnly, 3, true, QV_PathType::Loop, {2, 1, 0, 2}},
        {"RandomOfTwoAlternates",
         QV_PathType::IsRandom,
         2,
         false,
         QV_PathType::ForwardOnly,
         {1, 0, 1, 0}},
    };
    std::string objects;
    for (const Case& c : cases) {
        objects += (objects.empty() ? "" : ", ") + PathObject(c.name, c.type, c.nodes);
    }
    Start(objects);
    // Seeds the generator so that the random row repeats from run to run.
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        const Paths* path = Get<Paths>(c.name);
        // The expected length also sets the number of steps, so endless paths are compared over
        // just that stretch.
        EXPECT_EQ(Walk(*path, static_cast<int>(c.expected.size()), c.locked, c.lockedType),
                  c.expected)
            << c.name;
        // Asked about the last node and answered from the path's own type, not the locked one:
        // LockedForwardAsLoop still reports a stop. A single node is a stop for any type.
        EXPECT_EQ(path->WillStopAtNextNode(c.nodes - 1),
                  c.type == QV_PathType::ForwardOnly || c.nodes == 1)
            << c.name;
    }
}

TEST_F(PathNodes, SpacingAndRoutesFromTheOwnPosition) {
    // The first leg, 2.5 long, exceeds the limit of 1 and is cut into 3 equal parts of about 0.83;
    // the second, 0.5 long, stays whole. That makes 1 + 3 + 1 = 5 points.
    const std::vector<Vector3> spaced =
        Paths::SetMaxDistances({{0, 0, 0}, {2.5f, 0, 0}, {2.5f, 0.5f, 0}}, 1.0f);
    ASSERT_EQ(spaced.size(), 5u);
    EXPECT_NEAR(spaced[1].x, 2.5f / 3.0f, 1e-5f);
    EXPECT_NEAR(spaced[2].x, 5.0f / 3.0f, 1e-5f);
    EXPECT_EQ(spaced[3], Vector3(2.5f, 0, 0));
    // A limit of 0 means no splitting, so the two points come back as they were.
    EXPECT_EQ(Paths::SetMaxDistances({{0, 0, 0}, {3, 0, 0}}, 0.0f).size(), 2u);

    Start(PathObject("Route", QV_PathType::Loop, 2));
    Paths* path = Get<Paths>("Route");
    path->transform()->position({1, 1, 1});
    // Gives the path commands to lose, so that the check for an empty list below proves something.
    path->nodeCommands.resize(2);
    path->BuildNavPath({{1.0005f, 1, 1}, {4, 1, 1}});
    // The first point given is only 0.0005 away from the object, so it merges with the object's
    // own position instead of adding a third node.
    EXPECT_EQ(path->nodes, (std::vector<Vector3>{{1, 1, 1}, {4, 1, 1}}));
    EXPECT_EQ(path->pathType, QV_PathType::ForwardOnly);
    EXPECT_TRUE(path->nodeCommands.empty());
    // From (1, 1, 1) to (4, 1, 1) is 3; the type is no longer Loop, so no way back is counted.
    EXPECT_FLOAT_EQ(path->GetTotalLength(), 3.0f);
}

// The navigation manager's scene start: which engine, which meshes, which warnings.
struct StartCase {
    const char* name;
    const char* settings;
    const char* engine;  // "" for none
    // 8 when the mesh was turned on, 2 when it was turned off, and 0 when it was left on the layer
    // it started with.
    int defaultLayer;
    bool noMeshWarning;
    bool customWarning;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class NavigationStart : public qvtest::CharacterFixture,
                        public testing::WithParamInterface<StartCase> {
protected:
    void StartScene(const std::string& settings, bool withCharacter) {
        std::string objects =
            R"({"name": "Default", "id": 10, "components": [{"type": "PolygonCollider2D"}, {"type": "NavigationMesh"}]},
                                 {"name": "Other", "id": 11, "components": [{"type": "PolygonCollider2D"}, {"type": "NavigationMesh"}]})";
        // The warning about a missing mesh depends on there being a character to move, so the NPC
        // is optional.
        if (withCharacter) objects += R"(, {"name": "Someone", "components": [{"type": "NPC"}]})";
        Start(objects, settings, k2DSettings);
    }
    NavigationEngine* Engine() { return KickStarter::navigationManager()->navigationEngine.get(); }
    static constexpr int kNavMeshLayer = 8;
    static constexpr int kIgnoreRaycast = 2;
};

TEST_P(NavigationStart, TheMethodNamesTheEngineAndTheDefaultMeshTurnsOnWhenItIsNeeded) {
    const StartCase& c = GetParam();
    StartScene(c.settings, true);
    const NavigationEngine* engine = Engine();
    // Looks up the registered name of the object's actual type, as the pointer is to the base
    // class; no engine gives an empty string.
    EXPECT_EQ(engine ? engine::TypeRegistry::NameOf(typeid(*engine)) : std::string(), c.engine);
    EXPECT_EQ(Object("Default")->layer, c.defaultLayer);
    // Every other mesh is turned off, whatever the engine.
    EXPECT_EQ(Object("Other")->layer, kIgnoreRaycast);
    // Compares "logged exactly once" with the expected flag, so a warning logged twice fails the
    // rows that expect it.
    EXPECT_EQ(LogCount(engine::LogType::Warning, "No NavMesh set.") == 1, c.noMeshWarning);
    EXPECT_EQ(LogCount(engine::LogType::Warning, "a custom script must be assigned") == 1,
              c.customWarning);
}

// The default mesh is turned off wherever the settings do not name it, as in NoDefaultMesh. The
// two Custom rows that end without an engine log no warning about a mesh, and only a missing class
// name brings the custom script warning, not a name that yields no engine. A built-in engine's
// name works as a custom class too.
INSTANTIATE_TEST_SUITE_P(
    Methods, NavigationStart,
    testing::Values(
        StartCase{"AgentNavigationNeedsNoMesh", R"(, "navMesh": {"object": 10})",
                  "NavigationEngine_AgentNavigation", 0, false, false},
        StartCase{"PolygonTurnsTheDefaultOn",
                  R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 10})",
                  "NavigationEngine_PolygonCollider", 8, false, false},
        StartCase{"GridTurnsTheDefaultOn",
                  R"(, "navigationMethod": "AStar2D", "navMesh": {"object": 10})",
                  "NavigationEngine_AStar2D", 8, false, false},
        StartCase{"NoDefaultMesh", R"(, "navigationMethod": "AStar2D")", "NavigationEngine_AStar2D",
                  2, true, false},
        StartCase{"CustomWithoutAClass", R"(, "navigationMethod": "Custom")", "", 2, false, true},
        StartCase{"CustomUnknownClass",
                  R"(, "navigationMethod": "Custom", "customNavigationClass": "Hotspot")", "", 2,
                  false, false},
        StartCase{
            "CustomBuiltInClass",
            R"(, "navigationMethod": "Custom", "customNavigationClass": "NavigationEngine_AStar2D", "navMesh": {"object": 10})",
            "NavigationEngine_AStar2D", 8, false, false}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

class NavigationRestart : public qvtest::CharacterFixture {};

TEST_F(NavigationRestart, ReinitialisingMakesANewEngineAndAMeshlessSceneWithoutCharactersIsQuiet) {
    Start(
        R"({"name": "Default", "id": 10, "components": [{"type": "PolygonCollider2D"}, {"type": "NavigationMesh"}]})",
        R"(, "navigationMethod": "AStar2D")", k2DSettings);
    // The same settings warn when a character is present; here there is none.
    EXPECT_EQ(LogCount(engine::LogType::Warning, "No NavMesh set."), 0);
    NavigationManager* manager = KickStarter::navigationManager();
    ASSERT_NE(manager->navigationEngine, nullptr);
    // A mark on the engine in use: a new engine does not carry it.
    manager->navigationEngine->vertexData = {Vector3(1, 2, 3)};
    // Passing the mesh makes it the default, which the scene's own settings did not do.
    manager->OnAwake(Get<NavigationMesh>("Default"));
    ASSERT_NE(manager->navigationEngine, nullptr);
    // The engines are told apart by content, not by address, since a new object may be given the
    // address of one just freed.
    EXPECT_TRUE(manager->navigationEngine->vertexData.empty());
    EXPECT_EQ(Object("Default")->layer, 8);
}

}  // namespace
}  // namespace QV
