/*
 * Drives a falling ball, a walking controller and capsule queries against a box floor and wall,
 * then casts rays at a lone capsule. The fixture opens an empty scene before it creates the boxes,
 * whose faces lie at round coordinates, so an expected resting place is a face plus or minus a
 * radius. The ball needs game steps to move, while the controller and the overlap checks are
 * expected to answer at once, with no step between the call and the check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// A floor whose top is at y = 0 and a wall whose near face is at x = 3.
class Bodies3D : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        // The wall also spans y 0 to 4 and z -5 to 5, so the slanted move and the capsule checks
        // below stay within its face.
        wall = Box("Wall", {4, 2, 0}, {2, 4, 10});
    }

    BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size) {
        GameObject* object = game.host().CreateGameObject(name);
        object->transform()->position(at);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }

    qvtest::TestGame game;
    BoxCollider* floor = nullptr;
    BoxCollider* wall = nullptr;
};

TEST_F(Bodies3D, ARigidBodyFallsOntoTheFloorAndStopsAtTheWall) {
    GameObject* ball = game.host().CreateGameObject("Ball");
    ball->transform()->position({0, 3, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = ball->AddComponent<Rigidbody>();
    body->constraints = RigidbodyConstraints::FreezeRotation;
    game.Step(120);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.06f);
    for (int i = 0; i < 120; ++i) {
        // The speed is set again before each step to keep the ball pressed on the wall. Its own y
        // velocity is passed back so that gravity and the floor still decide the height. It stops
        // at 3 - 0.5 = 2.5.
        body->velocity({3, body->velocity().y, 0});
        game.Step();
    }
    EXPECT_NEAR(ball->transform()->position().x, 2.5f, 0.06f);
}

TEST_F(Bodies3D, AControllerFallsGroundsAndSlidesAlongAWall) {
    GameObject* walker = game.host().CreateGameObject("Walker");
    walker->transform()->position({0, 2, 0});
    auto* controller = walker->AddComponent<CharacterController>();
    controller->center = {0, 1, 0};
    controller->Move({0, -5, 0});
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(walker->transform()->position().y, 0.0f, 0.06f);
    // The lower sphere reaches down to 0.5 - 0.6 = -0.1, under the floor's top, so the floor alone
    // is enough for a hit.
    EXPECT_TRUE(Physics::CheckCapsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.6f));

    // Pushing into the wall at a slant: stopped in x, sliding on in z.
    controller->Move({5, 0, 2});
    EXPECT_NEAR(walker->transform()->position().x, 2.5f, 0.06f);
    EXPECT_NEAR(walker->transform()->position().z, 2.0f, 0.1f);
    EXPECT_NE(
        static_cast<int>(controller->collisionFlags()) & static_cast<int>(CollisionFlags::Sides),
        0);

    // Ignoring the wall lets it through.
    Physics::IgnoreCollision(controller, wall);
    // Starting from x = 2.5, the full 2 units lead to 4.5, which is inside the wall's span of 3 to
    // 5.
    controller->Move({2, 0, 0});
    EXPECT_NEAR(walker->transform()->position().x, 4.5f, 0.06f);
}

TEST_F(Bodies3D, CapsuleChecksSeeLayersAndTriggers) {
    wall->gameObject()->layer = 9;
    // The capsule reaches x = 2.8 + 0.3 = 3.1, just into the wall, and goes no lower than y = 0.7,
    // so the floor cannot be what answers.
    EXPECT_TRUE(Physics::CheckCapsule({2.8f, 1, 0}, {2.8f, 2, 0}, 0.3f));
    EXPECT_FALSE(Physics::CheckCapsule({2.8f, 1, 0}, {2.8f, 2, 0}, 0.3f, 1 << 0));
    EXPECT_FALSE(Physics::CheckCapsule({0, 2, 0}, {0, 3, 0}, 0.3f));
    wall->isTrigger = true;
    EXPECT_TRUE(Physics::CheckCapsule({2.8f, 1, 0}, {2.8f, 2, 0}, 0.3f));
    Physics::queriesHitTriggers = false;
    EXPECT_FALSE(Physics::CheckCapsule({2.8f, 1, 0}, {2.8f, 2, 0}, 0.3f));
    // The flag is shared by the whole program and SetUp does not reset it, so it must be put back
    // for later tests.
    Physics::queriesHitTriggers = true;
}

TEST(CapsuleCollider, RaysHitItsSidesAndEnds) {
    qvtest::TestGame game;
    game.Write("Scenes/Main.json", R"({"objects": []})");
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    // Radius and height keep their defaults. The bounds of 1 x 2 x 1 checked at the end give the
    // surfaces used here: sides at 0.5 and ends at 1, so a ray from x = -5 travels 4.5 and one at
    // y = 2 passes over the top.
    auto* capsule = game.host().CreateGameObject("Capsule")->AddComponent<CapsuleCollider>();
    struct Case {
        Vector3 origin;
        Vector3 direction;
        float expected;  // -1: a miss
    } cases[] = {{{-5, 0, 0}, {1, 0, 0}, 4.5f},
                 {{0, 5, 0}, {0, -1, 0}, 4.0f},
                 {{0, 0, 0}, {1, 0, 0}, 0.0f},
                 {{-5, 2, 0}, {1, 0, 0}, -1.0f}};
    for (const Case& c : cases) {
        const auto hit = capsule->Intersect(Ray{c.origin, c.direction});
        if (c.expected < 0.0f) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(*hit, c.expected, 1e-4f);
        }
    }
    EXPECT_EQ(capsule->bounds().size(), Vector3(1, 2, 1));
}

}  // namespace
}  // namespace engine
