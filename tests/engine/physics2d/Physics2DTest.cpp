/*
 * Casts rays at a handful of 2D shapes and checks which collider is hit, how far away and with
 * what normal. The fixture lays out the shapes so that rays from the origin along different axes
 * meet different ones. A table covers single rays, each case in a newly built scene, and separate
 * tests cover the order of several hits, disabled colliders, and scale and rotation.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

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

constexpr int kLowLayer = 8;

// A box (x 4..6), a circle (centre (0, 5), radius 1), a square ring (10, 0) with a hole
// (outer 2, inner 1 from its centre) and, on its own layer, a box below the origin.
class Rays : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        Place<BoxCollider2D>("Box", {5, 0})->size = {2, 2};
        Place<CircleCollider2D>("Circle", {0, 5})->radius = 1.0f;
        // In the world its walls fill x 8..9 and 11..12, with the hole between them.
        auto* ring = Place<PolygonCollider2D>("Ring", {10, 0});
        ring->SetPath(0, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
        ring->SetPath(1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        auto* low = Place<BoxCollider2D>("Low", {0, -5});
        low->size = {2, 2};
        low->gameObject()->layer = kLowLayer;
    }

    template <class T>
    T* Place(const std::string& name, Vector2 at) {
        GameObject* object = game.host().CreateGameObject(name);
        object->transform()->position({at.x, at.y, 0.0f});
        return object->AddComponent<T>();
    }

    qvtest::TestGame game;
};

// One ray and its answer; the distance and normal are ignored when no hit is expected.
struct RayCase {
    const char* name;
    Vector2 origin;
    Vector2 direction;
    float distance;
    int layerMask;
    const char* expected;  // "" for no hit
    float hitDistance;
    Vector2 normal;
    // GoogleTest finds this by argument lookup and prints the name instead of the struct's bytes.
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class RayTable : public Rays, public testing::WithParamInterface<RayCase> {};

TEST_P(RayTable, HitsTheNearestColliderItMayConsider) {
    const RayCase& c = GetParam();
    const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.layerMask);
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(hit);
        // Leaves here because a miss has no collider to look at below.
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
    // Distances are in world units whatever the direction's length: with (3, 0) the box is still 4
    // away, not 4/3.
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
}

constexpr float kFar = 100.0f;
constexpr int kAll = Physics2D::AllLayers;

// The distances follow from the layout: the box's near side is 5 - 1 = 4, the circle's 5 - 1 = 4,
// the ring's outer edge is 3 above y = -5, and the low box's top is at -5 + 1 = -4. A ray starting
// inside solid material hits at 0 with the normal against its direction. GoogleTest needs names
// that are unique and made of letters and digits, as it builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayTable,
    testing::Values(
        RayCase{"Box", {0, 0}, {1, 0}, kFar, kAll, "Box", 4, {-1, 0}},
        RayCase{"UnnormalisedDirection", {0, 0}, {3, 0}, kFar, kAll, "Box", 4, {-1, 0}},
        RayCase{"Circle", {0, 0}, {0, 1}, kFar, kAll, "Circle", 4, {0, -1}},
        RayCase{"RingFromOutside", {10, -5}, {0, 1}, kFar, kAll, "Ring", 3, {0, -1}},
        RayCase{"RingFromItsHole", {10, 0}, {0, 1}, kFar, kAll, "Ring", 1, {0, -1}},
        RayCase{"FromInsideTheBox", {5, 0}, {1, 0}, kFar, kAll, "Box", 0, {-1, 0}},
        RayCase{"FromInsideTheRing", {8.5f, 0}, {0, 1}, kFar, kAll, "Ring", 0, {0, -1}},
        RayCase{"TooShort", {0, 0}, {1, 0}, 3.5f, kAll, "", 0, {0, 0}},
        RayCase{"LayerLeftOut", {0, 0}, {0, -1}, kFar, ~(1 << kLowLayer), "", 0, {0, 0}},
        RayCase{"LayerIncluded", {0, 0}, {0, -1}, kFar, 1 << kLowLayer, "Low", 4, {0, 1}},
        RayCase{"ZeroDirection", {0, 0}, {0, 0}, kFar, kAll, "", 0, {0, 0}}),
    [](const testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

// The ray along y = 0 passes below the circle and above the low box. It crosses both walls of the
// ring, yet the ring is listed once.
TEST_F(Rays, AllHitsComeNearestFirstAndDisabledCollidersAreSkipped) {
    std::vector<std::string> names;
    for (const RaycastHit2D& hit : Physics2D::RaycastAll({-10, 0}, {1, 0}, kFar, kAll)) {
        names.push_back(hit.collider->gameObject()->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Box", "Ring"}));

    // With the nearer box off, the same line must reach the ring behind it.
    GameObject::Find("Box")->GetComponent<BoxCollider2D>()->enabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, kFar, kAll).collider->gameObject()->name, "Ring");
}

TEST_F(Rays, ScaleAndRotationOfTheObjectCarryOver) {
    GameObject* box = GameObject::Find("Box");
    // The width becomes 2 * 2 = 4, so the near side moves from 4 to 3.
    box->transform()->localScale({2, 1, 1});  // x 3..7
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, kFar, kAll).distance, 3.0f, 1e-4f);
    // The scaled width now lies along y, which leaves 5 - 1 = 4 as the near side; applying the
    // scale after the turn would give 3.
    box->transform()->localEulerAngles({0, 0, 90});  // now y -2..2, x 4..6
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, kFar, kAll).distance, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
