/*
 * Checks grid path finding on two levels, first on bare grids and then through the navigation
 * engine of a running scene. The bare tests lay a Grid2D over a box collider, overwrite the
 * isWalkable flags with a known map and ask Pathfinding or the grid itself, so the right answer
 * follows from the map. Random maps have no answer written down, so a separate search in this file
 * supplies it. The scene tests let a polygon collider and a standing character shape the grid, and
 * ask for routes through the engine held by KickStarter's navigation manager.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/navigation/Grid2D.h"
#include "qv/characters/navigation/NavigationEngine_AStar2D.h"
#include "qv/characters/navigation/Pathfinding.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/CharacterFixture.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

using engine::Vector2;
using engine::Vector3;

// A grid over a box collider, cells of 0.1; walkability comes from a bitmap (the seam).
class Grids : public testing::Test {
protected:
    // Opens a scene without objects, so the areas a test makes are the only colliders it adds. A
    // failed ASSERT here also keeps the test body from running.
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
    }
    // The box gets its place and size before the Grid2D is built over it, so the cells are laid
    // out over the final area. Each axis gets its size divided by 0.1 in cells: {1.2, 1.0} gives
    // 12 columns and 10 rows.
    Grid2D MakeGrid(Vector2 size, Vector2 centre = {0, 0}) {
        engine::GameObject* object = game.host().CreateGameObject("Area");
        object->transform()->position({centre.x, centre.y, 0});
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        return Grid2D(box, 0.1f, 0.1f);
    }
    // Rows are written top row first; '#' is blocked.
    static void Paint(Grid2D& grid, const std::vector<std::string>& rows) {
        // Row 0 of the text is the highest y, so the row index is turned over: with ten rows,
        // rows[0] lands on y = 9 and rows[9] on y = 0. The text must not be larger than the grid,
        // as nothing here checks the range.
        const int h = static_cast<int>(rows.size());
        for (int r = 0; r < h; ++r) {
            for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
                grid.At(x, h - 1 - r).isWalkable = rows[r][x] != '#';
            }
        }
    }
    qvtest::TestGame game;
};

// An independent search: plain Dijkstra over the bitmap with the same step costs.
int Dijkstra(Grid2D& grid, const Node& from, const Node& to) {
    const int w = grid.gridSizeX;
    const int h = grid.gridSizeY;
    std::vector<int> cost(static_cast<size_t>(w * h), std::numeric_limits<int>::max());
    using Entry = std::pair<int, int>;
    // std::greater turns the queue into a min-heap, so the cheapest open cell comes out first.
    // Each entry is a cost and a cell index of x * h + y; with h = 30, cell (2, 5) is 65, and 65 /
    // 30 and 65 % 30 give 2 and 5 back.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(from.GridX * h + from.GridY)] = 0;
    open.push({0, from.GridX * h + from.GridY});
    while (!open.empty()) {
        const auto [c, index] = open.top();
        open.pop();
        // A cell is pushed again whenever a cheaper way to it turns up, and the older entry stays
        // in the queue. Such an entry costs more than the recorded best and is passed over here.
        if (c > cost[static_cast<size_t>(index)]) continue;
        const int x = index / h;
        const int y = index % h;
        // Returning when the target is popped, not when it is first pushed, is what makes the cost
        // the lowest: every entry still open costs at least as much.
        if (x == to.GridX && y == to.GridY) return c;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int nx = x + dx;
                const int ny = y + dy;
                if ((dx == 0 && dy == 0) || !grid.InRange(nx, ny) || !grid.At(nx, ny).IsWalkable())
                    continue;
                const int next = c + (dx != 0 && dy != 0 ? 14 : 10);
                int& best = cost[static_cast<size_t>(nx * h + ny)];
                if (next < best) {
                    best = next;
                    open.push({next, nx * h + ny});
                }
            }
        }
    }
    return -1;
}

// Compares FindRoute with Dijkstra on forty random maps. Costs are compared rather than cells,
// because several different routes can share the lowest cost.
TEST_F(Grids, RawRoutesAreOptimalAndEmptyExactlyWhenUnreachable) {
    Grid2D grid = MakeGrid({3, 3});
    ASSERT_EQ(grid.gridSizeX, 30);
    Pathfinding pathfinding;
    std::vector<Node*> route;
    int unreachable = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        // Seeding on each round ties the map and both end cells to the seed, so the number in a
        // failure message is enough to build the same case again.
        engine::Random::InitState(seed);
        // About 30 % blocked; every fourth grid more, so that some are cut in parts.
        const float blocked = seed % 4 == 0 ? 0.55f : 0.3f;
        for (int x = 0; x < 30; ++x) {
            for (int y = 0; y < 30; ++y)
                grid.At(x, y).isWalkable = engine::Random::value() > blocked;
        }
        Node& from = grid.At(engine::Random::Range(0, 30), engine::Random::Range(0, 30));
        Node& to = grid.At(engine::Random::Range(0, 30), engine::Random::Range(0, 30));
        // The random fill may have blocked either end. Both are opened before the two searches
        // run, so they see the same map. The ends may also be the same cell; the expected cost is
        // then 0 and a route must still be reported as found.
        from.isWalkable = to.isWalkable = true;
        const int expected = Dijkstra(grid, from, to);
        const bool found = pathfinding.FindRoute(&from, &to, grid, route);
        // An unreachable target has the cost -1 and the same cell has 0, so the test for
        // "reachable" is >= 0 and not > 0.
        ASSERT_EQ(found, expected >= 0) << "seed " << seed;
        if (!found) {
            EXPECT_TRUE(route.empty());
            ++unreachable;
            continue;
        }
        // Adds up the route from the start cell on, so the first step is priced too. The limits of
        // 1 on both axes prove that no cell is skipped, which a matching total alone would not
        // show.
        int cost = 0;
        const Node* previous = &from;
        for (const Node* n : route) {
            EXPECT_TRUE(n->IsWalkable());
            EXPECT_LE(std::abs(n->GridX - previous->GridX), 1);
            EXPECT_LE(std::abs(n->GridY - previous->GridY), 1);
            cost += Pathfinding::GetDistance(*previous, *n);
            previous = n;
        }
        EXPECT_EQ(previous, &to) << "seed " << seed;
        EXPECT_EQ(cost, expected) << "seed " << seed;
    }
    // Both kinds of grid came up.
    EXPECT_GT(unreachable, 0);
    EXPECT_LT(unreachable, 40);
}

// Here the points come from FindPath, whose legs may span many cells, so checking the end of each
// leg is not enough. The wall in column 6 reaches from y = 0 to y = 6 and the roof lies at y = 8,
// which leaves the gap at y = 7 as the short way from one arm to the other.
TEST_F(Grids, PulledRoutesRoundAUCrossNoBlockedCell) {
    Grid2D grid = MakeGrid({1.2f, 1.0f});
    Paint(grid, {"............", "....#####...", "....#...#...", "....#.#.#...", "....#.#.#...",
                 "....#.#.#...", "....#.#.#...", "......#.....", "......#.....", "......#....."});
    Pathfinding pathfinding;
    // From the bottom of the left arm to the bottom of the right arm.
    const Vector3 start = Vector3(grid.At(5, 0).Position, 0);
    const Vector3 end = Vector3(grid.At(7, 0).Position, 0);
    const std::vector<Vector3> points = pathfinding.FindPath(start, end, grid);
    ASSERT_FALSE(points.empty());
    // Both ends are taken from cell centres, so the last point can be compared exactly.
    EXPECT_EQ(points.back(), end);
    // Walk every leg finely (off the cell corners, which diagonal steps may graze): each
    // point lies on a walkable cell.
    Vector3 from = start;
    for (const Vector3& to : points) {
        for (int k = 0; k < 200; ++k) {
            // The added half puts the samples in the middle of 200 equal parts: the first lies at
            // 0.0025 of the leg and the last at 0.9975, so neither end of the leg is sampled.
            const Vector3 p = from + (to - from) * ((static_cast<float>(k) + 0.5f) / 200.0f);
            const Node* cell = grid.CellContaining({p.x, p.y});
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->IsWalkable()) << "crosses " << cell->ToString();
        }
        from = to;
    }
}

// Each case blocks one cell and asks for the line in both directions, since the answer must not
// depend on which end comes first. On the line from (0, 0) to (6, 2) y rises by a third per
// column: it leaves column 0 at about 0.17, short of the 0.5 where cell (0, 1) begins, and at
// column 3 it is at y = 1, well below (3, 3).
TEST_F(Grids, ALineIsClearOnlyWhenEveryCellItCrossesIsWalkable) {
    Grid2D grid = MakeGrid({1, 1});
    struct Case {
        const char* name;
        std::array<int, 2> a;
        std::array<int, 2> b;
        std::array<int, 2> blocked;
        bool clear;
    } cases[] = {
        {"TwoColumnsApartAcrossABlock", {0, 4}, {2, 6}, {1, 5}, false},
        {"TheColumnBeforeTheEnd", {0, 0}, {5, 5}, {4, 4}, false},
        {"TheHalfOfTheFirstColumn", {0, 0}, {6, 2}, {0, 1}, true},
        {"ACellBesideTheLine", {0, 0}, {6, 2}, {3, 3}, true},
        {"SameColumn", {3, 0}, {3, 9}, {3, 5}, false},
        {"SameRow", {0, 7}, {9, 7}, {8, 7}, false},
        {"OpenDiagonal", {0, 0}, {9, 3}, {9, 9}, true},
    };
    for (const Case& c : cases) {
        // The grid is shared by the cases, so the cell blocked by the previous one has to be
        // opened again.
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) grid.At(x, y).isWalkable = true;
        }
        grid.At(c.blocked[0], c.blocked[1]).isWalkable = false;
        EXPECT_EQ(Pathfinding::PathIsClear(grid, grid.At(c.a[0], c.a[1]), grid.At(c.b[0], c.b[1])),
                  c.clear)
            << c.name;
        EXPECT_EQ(Pathfinding::PathIsClear(grid, grid.At(c.b[0], c.b[1]), grid.At(c.a[0], c.a[1])),
                  c.clear)
            << c.name << " reversed";
    }
}

// A point's cell is its distance from the lower edge divided by 0.1 and rounded down: -0.31 lies
// 0.19 from the edge, which is column 1. Points outside are pulled to the nearest edge cell, so x
// = -7 gives column 0, and 0.5, the upper edge itself, gives column 9 rather than 10.
TEST_F(Grids, PointsFindTheCellThatHoldsThemAndThinAreasStillHaveCells) {
    Grid2D grid = MakeGrid({1, 1});  // x and y from -0.5 to 0.5: ten cells each
    struct Case {
        Vector2 point;
        int x;
        int y;
    } cases[] = {{{-0.41f, -0.49f}, 0, 0},
                 {{-0.31f, 0.0f}, 1, 5},
                 {{0.49f, 0.44f}, 9, 9},
                 {{-7.0f, 0.26f}, 0, 7},
                 {{0.5f, 3.0f}, 9, 9}};
    for (const Case& c : cases) {
        const Node* node = grid.PositionToNode(c.point);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->ToString(), Node(true, {}, c.x, c.y).ToString())
            << c.point.x << ", " << c.point.y;
    }
    // NaN belongs to no cell and cannot be pulled to an edge, so the answer is null.
    EXPECT_EQ(grid.PositionToNode({std::nanf(""), 0}), nullptr);
    // An axis narrower than half a cell gets one cell across, not none (its centre lies
    // outside the strip, so it cannot be walked).
    Grid2D strip = MakeGrid({1, 0.04f}, {0, 5});
    // 0.04 is less than half of 0.1 and would round to no row at all; one row is kept, and ten
    // columns by one row make the MaxSize of 10. With no walkable cell in it, looking up a point
    // gives null and FindPath gives an empty list.
    EXPECT_EQ(strip.gridSizeY, 1);
    EXPECT_EQ(strip.MaxSize(), 10);
    EXPECT_EQ(strip.PositionToNode({0.0f, 5.0f}), nullptr);
    Pathfinding pathfinding;
    EXPECT_TRUE(pathfinding.FindPath({-0.45f, 5, 0}, {0.45f, 5, 0}, strip).empty());
}

// Pins the order in which GetNearestOnMesh tries cells around (4, 4): up, right, down, left, then
// the corners clockwise from the upper right. Ring n looks only at the eight cells n steps away in
// those directions, so ring five meets (9, 9), while (5, 6) is on none of them.
TEST_F(Grids, ABlockedCellGivesTheFirstWalkableCellOfTheRingSearch) {
    Grid2D grid = MakeGrid({1, 1});
    struct Case {
        const char* name;
        std::vector<std::array<int, 2>> walkable;
        std::array<int, 2> expected;  // {-1, -1}: none
    } cases[] = {
        {"AboveFirst", {{3, 4}, {5, 4}, {4, 3}, {4, 5}}, {4, 5}},
        {"ThenRight", {{3, 4}, {5, 4}, {4, 3}}, {5, 4}},
        {"ThenBelow", {{3, 4}, {4, 3}}, {4, 3}},
        {"ThenLeft", {{3, 4}, {5, 5}}, {3, 4}},
        {"CornersUpperRightFirst", {{3, 5}, {3, 3}, {5, 3}, {5, 5}}, {5, 5}},
        {"ThenLowerRight", {{3, 5}, {3, 3}, {5, 3}}, {5, 3}},
        {"ThenLowerLeft", {{3, 5}, {3, 3}}, {3, 3}},
        {"ThenUpperLeft", {{3, 5}}, {3, 5}},
        // Ring two's eight cells miss (5, 6); ring three meets the column above.
        {"OffTheEightCellsTheSearchWidens", {{5, 6}, {4, 7}}, {4, 7}},
        // At ring five two of the eight cells lie off the grid; the corner is still tested.
        {"AtTheGridEdgeTheSearchGoesOn", {{9, 9}}, {9, 9}},
        {"OnlyOffTheEightCellsNothingIsFound", {{5, 6}}, {-1, -1}},
    };
    for (const Case& c : cases) {
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) grid.At(x, y).isWalkable = false;
        }
        for (const auto& [x, y] : c.walkable) grid.At(x, y).isWalkable = true;
        // The log is emptied for each case, so a warning from an earlier one cannot count here.
        game.log().Clear();
        // Cell (4, 4) has its centre at -0.5 + 4.5 * 0.1 = -0.05 on both axes, the position that
        // the message below names.
        const Node* found = grid.GetNearestOnMesh(&grid.At(4, 4));
        if (c.expected[0] < 0) {
            EXPECT_EQ(found, nullptr) << c.name;
            EXPECT_TRUE(
                game.log().Contains("Error cannot find nearest node to position (-0.05, -0.05)"))
                << c.name;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->ToString(), grid.At(c.expected[0], c.expected[1]).ToString()) << c.name;
        EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0) << c.name;
    }
    // A walkable cell is its own nearest.
    grid.At(4, 4).isWalkable = true;
    EXPECT_EQ(grid.GetNearestOnMesh(&grid.At(4, 4)), &grid.At(4, 4));
}

// The grid engine in a scene: a 4 x 2 room with a standing character in its middle.
class GridScene : public qvtest::CharacterFixture {
protected:
    void SetUp() override {
        // This SetUp replaces the base fixture's, which therefore has to be called by hand before
        // Start.
        CharacterFixture::SetUp();
        Start(
            R"({"name": "NavMesh", "id": 10, "components": [{"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
                PathsJson({{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}}) +
                R"(}, {"type": "NavigationMesh"}]},
                 {"name": "Stander", "position": [0.05, 0.05, 0], "components": [{"type": "CircleCollider2D", "radius": 0.3}, {"type": "NPC"}]})",
            R"(, "navigationMethod": "AStar2D", "navMesh": {"object": 10})", k2DSettings);
        // The cast gives null if the scene's navigationMethod led to another kind of engine, and
        // the check below then stops the test before the pointer is used.
        engine_ = dynamic_cast<NavigationEngine_AStar2D*>(
            KickStarter::navigationManager()->navigationEngine.get());
        ASSERT_NE(engine_, nullptr);
        grid = engine_->GetGrid(Get<NavigationMesh>("NavMesh")->Collider2Ds().front());
        ASSERT_NE(grid, nullptr);
    }
    // Counts the cells marked as taken by a character. This mark is kept in evadeCharacter, apart
    // from isWalkable.
    int Blocked() {
        int count = 0;
        for (int x = 0; x < grid->gridSizeX; ++x) {
            for (int y = 0; y < grid->gridSizeY; ++y)
                count += grid->At(x, y).evadeCharacter ? 1 : 0;
        }
        return count;
    }
    // Both pointers are borrowed: the engine is held by the navigation manager, and the grid is
    // obtained from that engine.
    NavigationEngine_AStar2D* engine_ = nullptr;
    Grid2D* grid = nullptr;
};

// The straight way at y = 0.05 runs through the character, so the route has to bend. The marks are
// read after GetPointsArray because that call brings them up to date; the second call, made once
// the character moves, leaves none.
TEST_F(GridScene, AStandingCharacterBlocksADiamondThatRoutesAvoid) {
    ASSERT_EQ(grid->gridSizeX, 40);
    const std::vector<Vector3> route = engine_->GetPointsArray({-1.5f, 0.05f, 0}, {1.5f, 0.05f, 0});
    ASSERT_FALSE(route.empty());
    const Node* c = grid->CellContaining({0.05f, 0.05f});
    // The diamond: its tips three cells out, its corners' cells free.
    for (const auto& [dx, dy, blocked] : std::vector<std::tuple<int, int, bool>>{{0, 0, true},
                                                                                 {3, 0, true},
                                                                                 {-3, 0, true},
                                                                                 {0, 3, true},
                                                                                 {0, -3, true},
                                                                                 {1, 1, true},
                                                                                 {3, 3, false},
                                                                                 {-3, -3, false},
                                                                                 {4, 0, false}}) {
        EXPECT_EQ(grid->At(c->GridX + dx, c->GridY + dy).evadeCharacter, blocked)
            << dx << ", " << dy;
    }
    Vector3 from(-1.5f, 0.05f, 0);
    for (const Vector3& to : route) {
        // Off the cell corners, which diagonal steps may graze.
        for (int k = 0; k < 100; ++k) {
            const Vector3 p = from + (to - from) * ((static_cast<float>(k) + 0.5f) / 100.0f);
            EXPECT_FALSE(grid->CellContaining({p.x, p.y})->evadeCharacter) << p.x << ", " << p.y;
        }
        from = to;
    }
    // 1.5 lies 3.5 from the left edge, just on the border between two columns, so the expected
    // cell is looked up instead of written down.
    EXPECT_EQ(route.back(), Vector3(grid->CellContaining({1.5f, 0.05f})->Position, 0));
    // Walking, it blocks nothing.
    Get<NPC>("Stander")->charState = CharState::Move;
    engine_->GetPointsArray({-1.5f, 0.05f, 0}, {1.5f, 0.05f, 0});
    EXPECT_EQ(Blocked(), 0);
}

// A target 0.02 away, less than a cell's width, gives an empty list rather than a single point.
// One above the room ends in the top row, whose centre is half a cell below the edge: 1 - 0.05 =
// 0.95.
TEST_F(GridScene, TheSameCellGivesNoRouteAndAnOutsideTargetEndsOnTheNearestCell) {
    EXPECT_TRUE(engine_->GetPointsArray({-1.5f, 0.5f, 0}, {-1.52f, 0.51f, 0}).empty());
    const std::vector<Vector3> route = engine_->GetPointsArray({-1.5f, 0.5f, 0}, {-1.5f, 3, 0});
    ASSERT_FALSE(route.empty());
    EXPECT_NEAR(route.back().y, 0.95f, 1e-4f);
}

// A U of one-unit cells: two columns joined along the top, the middle column a hole.
class GridRingScene : public qvtest::CharacterFixture {};

// The target lies in the hole, at column 1 and row 5. The cell above it is in the hole too, so the
// search takes the one to the right, (2.5, 5.5). The route must then climb the left column, cross
// the top and come down on the right, although the left neighbour is a shorter walk from the
// start.
TEST_F(GridRingScene, ARouteToABlockedCellEndsWhereTheRingSearchMeetsTheMeshFirst) {
    Start(
        R"({"name": "NavMesh", "id": 10, "components": [{"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
            PathsJson({{{0, 0}, {3, 0}, {3, 11}, {0, 11}}, {{1, 0}, {2, 0}, {2, 10}, {1, 10}}}) +
            R"(}, {"type": "NavigationMesh", "accuracy": 10}]})",
        R"(, "navigationMethod": "AStar2D", "navMesh": {"object": 10})", k2DSettings);
    NavigationEngine* engine = KickStarter::navigationManager()->navigationEngine.get();
    ASSERT_NE(engine, nullptr);
    // The left and right neighbours are equally near: the right one comes first.
    const std::vector<Vector3> route = engine->GetPointsArray({0.5f, 0.5f, 0}, {1.5f, 5.5f, 0});
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), Vector3(2.5f, 5.5f, 0));
}

}  // namespace
}  // namespace QV
