#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

class ContactProbe : public Behaviour {
public:
    std::vector<std::string> enters;
    void OnCollisionEnter2D(Collision2D* c) override { enters.push_back(c->gameObject()->name); }
};

// A ball of radius 0.5 at the origin, a wall whose left face is at x = 3.
class Bodies2D : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        GameObject* wall = game.host().CreateGameObject("Wall");
        wall->transform()->position({4, 0, 0});
        wall->AddComponent<BoxCollider2D>()->size = {2, 10};
        ball = game.host().CreateGameObject("Ball");
        ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
        body = ball->AddComponent<Rigidbody2D>();
        body->gravityScale = 0.0f;
    }

    qvtest::TestGame game;
    GameObject* ball = nullptr;
    Rigidbody2D* body = nullptr;
};

TEST_F(Bodies2D, ADynamicBodyStopsAtAWall) {
    for (int i = 0; i < 120; ++i) {
        body->velocity({4, 0});
        game.Step();
    }
    EXPECT_NEAR(ball->transform()->position().x, 2.5f, 0.05f);
    EXPECT_NEAR(ball->transform()->position().y, 0.0f, 1e-3f);
}

TEST_F(Bodies2D, GravityFreezesAndKinematicMoves) {
    body->gravityScale = 1.0f;
    game.Step(30);
    EXPECT_LT(ball->transform()->position().y, -0.5f);

    const float y = ball->transform()->position().y;
    body->constraints = RigidbodyConstraints2D::FreezePositionY;
    body->velocity({1, -5});
    game.Step(10);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, y);
    EXPECT_GT(ball->transform()->position().x, 0.05f);

    // A kinematic body goes where it is moved, through the wall.
    body->constraints = RigidbodyConstraints2D::None;
    body->isKinematic(true);
    body->MovePosition({6, 0});
    game.Step(2);
    EXPECT_NEAR(ball->transform()->position().x, 6.0f, 1e-4f);

    // Placing the object moves the body with it at the next fixed step.
    ball->transform()->position({-3, 1, 0});
    game.Step(3);
    EXPECT_NEAR(body->position().x, -3.0f, 1e-4f);
}

// A kinematic root carrying its colliders on children, placed after it was made (as a spawner
// places a copy) and then slid left by its transform, must hit the ball where it is drawn.
TEST_F(Bodies2D, ChildCollidersOfAMovedKinematicBodyMeetADynamicBody) {
    GameObject* pipe = game.host().CreateGameObject("Pipe");
    pipe->transform()->position({10, 0, 0});
    pipe->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    for (const float y : {0.0f, 5.0f}) {
        GameObject* part = game.host().CreateGameObject("Part");
        part->transform()->SetParent(pipe->transform(), false);
        part->transform()->localPosition({0, y, 0});
        part->AddComponent<BoxCollider2D>()->size = {1, 2};
    }
    pipe->transform()->position({2, 0, 0});
    auto* probe = ball->AddComponent<ContactProbe>();
    for (int i = 0; i < 60; ++i) {
        pipe->transform()->position(pipe->transform()->position() - Vector3(0.05f, 0, 0));
        game.Step();
    }
    EXPECT_EQ(probe->enters, std::vector<std::string>{"Part"});
    // The pipe's left face is at x = -1.5 now: the ball has been pushed ahead of it.
    EXPECT_LT(ball->transform()->position().x, -1.9f);
    EXPECT_NEAR(pipe->transform()->position().x, -1.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
