/*
 * Asks which 2D colliders a disc or a point meets, and how layer, trigger, depth and enabled state
 * narrow the answer. Each test gets an empty scene in which the fixture places a room with a hole
 * and two overlapping shapes, in an order that matters because results follow it. The queries
 * return the full count even when the buffer is too small for it. The last test moves, scales and
 * reshapes the room between queries to see that the answers follow.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// A 10 x 10 room at the origin with a 2 x 2 hole in its middle, a box at (20, 0) and a
// circle at (20, 0.5) overlapping it.
class Overlaps : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        room = Place<PolygonCollider2D>("Room", {0, 0});
        room->SetPath(0, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
        // The second path cuts the hole. Both paths run counter-clockwise, so the hole does not
        // rest on opposite winding.
        room->SetPath(1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        // Placed before the circle, so it comes first where both are hit.
        Place<BoxCollider2D>("Box", {20, 0})->size = {2, 2};
        Place<CircleCollider2D>("Circle", {20, 0.5f})->radius = 0.5f;
    }

    template <class T>
    T* Place(const std::string& name, Vector2 at) {
        GameObject* object = game.host().CreateGameObject(name);
        object->transform()->position({at.x, at.y, 0.0f});
        return object->AddComponent<T>();
    }

    int Circle(Vector2 at, float radius) {
        return Physics2D::OverlapCircle(at, radius, ContactFilter2D{}, buffer);
    }

    qvtest::TestGame game;
    PolygonCollider2D* room = nullptr;
    // One slot, fewer than the two colliders met where box and circle overlap.
    std::array<Collider2D*, 1> buffer{};
};

TEST_F(Overlaps, DiscsAndPointsCountEveryColliderTheyMeet) {
    struct Case {
        const char* name;
        Vector2 at;
        float radius;
        // The hole's edge is at y = 1, so a disc at 0.99 with radius 0.02 reaches 1.01 and touches
        // the room. From outside, 5.4 - 0.5 = 4.9 is just past the wall at 5.
        int expected;
    } cases[] = {
        {"InsideTheRoom", {3, 3}, 0.02f, 1},
        {"InsideTheHole", {0, 0}, 0.02f, 0},
        {"TouchingTheHoleEdge", {0, 0.99f}, 0.02f, 1},
        {"OutsideEverything", {10, 10}, 0.5f, 0},
        {"ReachingTheRoomFromOutside", {5.4f, 0}, 0.5f, 1},
        {"WhereBoxAndCircleOverlap", {20, 0.5f}, 0.02f, 2},
        {"NanCentre", {std::nanf(""), 0}, 1.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Circle(c.at, c.radius), c.expected) << c.name;
        // A point must hit only where it lies inside a shape itself. The large discs reach a shape
        // from outside or miss, so the radius rules them out, and the point near the hole's edge
        // is still in the hole.
        EXPECT_EQ(Physics2D::OverlapPoint(c.at, ContactFilter2D{}, buffer) > 0,
                  c.radius < 0.1f && c.expected > 0 && std::string(c.name) != "TouchingTheHoleEdge")
            << c.name;
    }
    // The count goes past the buffer; the buffer keeps the first in enable order.
    ASSERT_EQ(Circle({20, 0.5f}, 0.02f), 2);
    EXPECT_EQ(buffer[0]->gameObject()->name, "Box");
}

TEST_F(Overlaps, FiltersByLayerTriggerAndDepth) {
    room->gameObject()->layer = 8;
    ContactFilter2D filter;
    filter.SetLayerMask(1 << 8);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 3}, 0.1f, filter, buffer), 1);
    filter.SetLayerMask(1 << 9);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 3}, 0.1f, filter, buffer), 0);
    // The next filter sets no layer mask, so the trigger flag alone has to exclude the room.
    room->isTrigger = true;
    ContactFilter2D noTriggers;
    noTriggers.useTriggers = false;
    EXPECT_EQ(Physics2D::OverlapCircle({3, 3}, 0.1f, noTriggers, buffer), 0);
    ContactFilter2D deep;
    // The room is at z = 0, outside the range 1..2.
    deep.SetDepth(1.0f, 2.0f);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 3}, 0.1f, deep, buffer), 0);
    room->enabled(false);
    EXPECT_EQ(Circle({3, 3}, 0.1f), 0);
}

TEST_F(Overlaps, ClosestPointsAndBoundsFollowTheTransform) {
    // A point in the solid part is its own closest point; others go to the nearest edge.
    EXPECT_EQ(room->ClosestPoint({3, 3}), Vector2(3, 3));
    EXPECT_EQ(room->ClosestPoint({8, 0}), Vector2(5, 0));
    EXPECT_EQ(room->ClosestPoint({0.5f, 0}), Vector2(1, 0));  // in the hole: to its edge
    room->transform()->position({1, 2, 3});
    room->transform()->localScale({2, 1, 1});
    const Bounds b = room->bounds();
    // x is 1 plus or minus 5 * 2, y is 2 plus or minus 5, and z is flat at the object's own 3.
    EXPECT_EQ(b.min(), Vector3(-9, -3, 3));
    EXPECT_EQ(b.max(), Vector3(11, 7, 3));
    EXPECT_EQ(Circle({10.5f, 2}, 0.02f), 1);
    // A changed path is seen at once.
    room->SetPath(0, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // Drops the hole, which now coincides with the outer path, leaving a solid square over x -1..3
    // and y 1..3 in the world.
    room->pathCount(1);
    EXPECT_EQ(Circle({10.5f, 2}, 0.02f), 0);
    EXPECT_EQ(Circle({1, 2}, 0.02f), 1);
}

}  // namespace
}  // namespace engine
