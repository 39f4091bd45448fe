// Point-and-click movement: a click on the floor walks or runs the player along the navigation
// engine's points, and the click point itself; first-person free aim through the head camera.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "qv/cameras/FirstPersonCamera.h"
#include "qv/core/EventManager.h"
#include "tests/qv/control/InteractionFixture.h"

namespace QV {
namespace {

// Moves the player by taps at the screen points of world positions, then checks the destination,
// the choice of walking or running and the player's path. Watch subscribes to the point-and-click
// notice and is called after Start; ends and runs grow together, one entry a notice, so their size
// also tells whether a tap moved the player at all. Three tests make no tap and call the movement
// object directly.
class PointAndClick : public qvtest::InteractionFixture {
protected:
    void Watch() {
        clicks_ = EventManager::OnPointAndClick.Subscribe(
            [this](const std::vector<engine::Vector3>& points, bool run) {
                // An empty path is stored as -99 on every axis, so its notice still counts but
                // matches none of the expected destinations.
                ends.push_back(points.empty() ? engine::Vector3(-99.0f) : points.back());
                runs.push_back(run);
            });
    }
    std::vector<engine::Vector3> ends;
    std::vector<bool> runs;
    // Declared last and so destroyed first, this ends the subscription before the vectors its
    // handler fills are gone.
    engine::ScopedConnection clicks_;
};

TEST_F(PointAndClick, AClickOnTheFloorWalksThereAndADoubleClickRuns) {
    Start();
    Watch();
    Tap(Pixel(4, 2));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_LT(glm::length(ends[0] - engine::Vector3(4, 2, 0)), 0.01f);
    EXPECT_FALSE(runs[0]);
    EXPECT_NE(player->GetPath(), nullptr);
    // Three frames keep the taps apart yet stay inside the double-click window.
    game.Step(3);
    Tap(Pixel(-6, -2));
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(runs[1]) << "the second click inside the double-click window runs";
    game.Step(600);
    // The second destination replaces the first: the player had set out for (4, 2) but must end at
    // (-6, -2).
    EXPECT_LT(glm::length(PlayerPosition() - engine::Vector3(-6, -2, 0)), 0.2f);
}

TEST_F(PointAndClick, AClickBesideThePlayerMovesNothing) {
    Start();
    Watch();
    Tap(Pixel(0.05f, 0.0f));
    EXPECT_TRUE(ends.empty()) << "within the destination threshold of 0.1";
    EXPECT_EQ(player->GetPath(), nullptr);
}

TEST_F(PointAndClick, WithRequiredToWalkASingleClickNeverMoves) {
    Start("", R"(, "doubleClickMovement": "RequiredToWalk")");
    Watch();
    Tap(Pixel(4, 2));
    EXPECT_TRUE(ends.empty());
    game.Step(4);
    Tap(Pixel(4, 2));
    ASSERT_EQ(ends.size(), 1u) << "the double click walks";
}

TEST_F(PointAndClick, ALockedPlayerIsNotMovedAndWarns) {
    Start();
    player->upMovementLocked = player->downMovementLocked = true;
    player->leftMovementLocked = player->rightMovementLocked = true;
    // The points are passed in directly, so this tests the lock where the move is made, not in the
    // click handling.
    movement->PointMovePlayer({engine::Vector3(3, 0, 0)}, false);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Cannot move the Player because their Movement has been locked."),
              1);
    EXPECT_EQ(player->GetPath(), nullptr);
}

TEST_F(PointAndClick, TheClickPointAtTheOriginIsAHit) {
    Start();
    // A miss is an empty optional, so a hit whose position is all zeros is not mistaken for one.
    const std::optional<engine::Vector3> hit = movement->ClickPoint(Pixel(0, 0), true);
    ASSERT_TRUE(hit.has_value()) << "a real hit at the world origin";
    EXPECT_LT(glm::length(*hit), 0.01f);
    EXPECT_FALSE(movement->ClickPoint(Pixel(9.5f, 4.5f), true).has_value()) << "off the mesh";
}

TEST_F(PointAndClick, AClickOffTheMeshFindsItBelowThePointer) {
    // The mesh ends at y = 4; the pointer is at 4.5 and the walkable click range reaches down.
    Start("", R"(, "walkableClickRange": 0.2)");
    Watch();
    Tap(Pixel(2, 4.5f));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_LT(ends[0].y, 4.01f);
    // The search keeps the pointer's x and lowers y from 4.5 to the mesh's edge.
    EXPECT_NEAR(ends[0].x, 2.0f, 0.01f);
}

// The head camera's sensitivity turns the body, and the vertical aim tilts the head.
TEST_F(PointAndClick, FirstPersonAimTurnsByTheHeadsSensitivityAndTiltsTheHead) {
    Start("", R"(, "movementMethod": "FirstPerson")");
    engine::GameObject* head = game.host().CreateGameObject("Head");
    head->transform()->SetParent(player->transform(), false);
    head->AddComponent<engine::Camera>();
    auto* camera = head->AddComponent<FirstPersonCamera>();
    camera->sensitivity = {30.0f, 15.0f};
    player->FirstPersonCamera(head->transform());
    const engine::Quaternion before = player->TransformRotation();
    input->freeAim = {0.1f, -0.2f};
    movement->UpdatePlayerMovement();
    // Multiplying by the inverse of the earlier rotation leaves just the turn made by this update,
    // whichever way the player faced before.
    const engine::Quaternion turn = glm::inverse(before) * player->TransformRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 3.0f, 1e-3f) << "0.1 x 30, not x 15";
    EXPECT_FLOAT_EQ(camera->GetTargetTilt(), 3.0f);  // 15 x 0.2, looking down
    EXPECT_FLOAT_EQ(camera->GetTilt(), 3.0f);
}

}  // namespace
}  // namespace QV
