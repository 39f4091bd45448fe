// Sliding puzzle pieces: they run until a wall or a stopper halts them, holding the framework
// off while they slide and giving it back exactly once when they stop.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/KinematicMovement.h"
#include "game/MovingBlock.h"
#include "tests/game/GameFixture.h"

namespace Game::gametest {
namespace {

// Walls are on layer 8; the pieces' own layer (0) stays out of their masks, as a ray that
// starts inside a collider hits it.
const char* const kPuzzle = R"(
    {"name": "Block", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "MovingBlock", "collisionMask": 256}]},
    {"name": "Wall", "layer": 8, "position": [3.2, 0, 0],
     "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
    {"name": "Ball", "position": [0, 5, 0], "components": [
        {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.5},
        {"type": "KinematicMovement", "stopperLayer": 256}]},
    {"name": "BallWall", "layer": 8, "position": [3, 5, 0],
     "components": [{"type": "BoxCollider2D", "size": [1, 4]}]},
    {"name": "Stop", "position": [0, 8, 0], "components": [
        {"type": "BoxCollider2D", "size": [0.2, 0.2], "isTrigger": true},
        {"type": "KinematicStopper"}]})";

class Sliding : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start("", "", kPuzzle);
        block = On<MovingBlock>("Block");
        ball = On<KinematicMovement>("Ball");
        ASSERT_TRUE(block && ball);
        Frames(1);
        game.log().Clear();
    }
    float X(engine::Behaviour* b) { return b->transform()->position().x; }
    MovingBlock* block = nullptr;
    KinematicMovement* ball = nullptr;
};

TEST_F(Sliding, BlockStopsAgainstTheWallAndGivesTheFrameworkBackOnce) {
    block->MoveRight();
    Frames(1);
    EXPECT_FALSE(FrameworkOn());
    // At 10 units a second the steps overshoot the gap; the probe reaches the whole step.
    Frames(10);
    EXPECT_FLOAT_EQ(X(block), 2.2f);
    EXPECT_FALSE(block->isMoving);
    EXPECT_EQ(block->moveDirection, engine::Vector2(0.0f));
    EXPECT_TRUE(game.log().Contains("Collision detected with Wall"));
    EXPECT_TRUE(FrameworkOn());
    EXPECT_EQ(SwitchesOff(), 1);
    EXPECT_EQ(SwitchesOn(), 1);

    // Against the wall already: the block does not start and the framework stays on.
    block->MoveRight();
    Frames(2);
    EXPECT_FALSE(block->isMoving);
    EXPECT_EQ(SwitchesOff(), 1);
}

TEST_F(Sliding, DisabledUpdatesHoldABlockThatResumesWhenEnabled) {
    block->MoveRight();
    Frames(1);
    block->DisableUpdates();
    const float held = X(block);
    Frames(5);
    EXPECT_EQ(X(block), held);
    EXPECT_TRUE(block->isMoving);
    block->EnableUpdates();
    Frames(10);
    EXPECT_FLOAT_EQ(X(block), 2.2f);
    EXPECT_EQ(SwitchesOn(), 1);
}

TEST_F(Sliding, RoundPieceStopsAtAWallOrAStopperAndSwitchesOnOnce) {
    ball->MoveRight();
    EXPECT_FALSE(FrameworkOn());
    Frames(16);
    EXPECT_TRUE(FrameworkOn());
    EXPECT_EQ(ball->moveDirection, engine::Vector2(0.0f));
    EXPECT_NEAR(X(ball), 2.0f, 0.05f);
    Frames(8);  // resting against the wall switches nothing more
    EXPECT_EQ(SwitchesOn(), 1);

    // Already touching: off on the move, on again in the next physics step.
    ball->MoveRight();
    EXPECT_FALSE(FrameworkOn());
    Frames(1);
    EXPECT_TRUE(FrameworkOn());
    EXPECT_EQ(SwitchesOn(), 2);

    // A stopper in open space halts it and gives the framework back.
    ball->transform()->position({0.0f, 5.0f, 0.0f});
    Frames(1);
    ball->MoveUp();
    Frames(16);
    EXPECT_NEAR(ball->transform()->position().y, 7.3f, 0.3f);
    EXPECT_TRUE(FrameworkOn());
    EXPECT_EQ(SwitchesOn(), 3);
}

}  // namespace
}  // namespace Game::gametest
