// Held draggables: a held press grabs the draggable under the pointer and the release drops
// it, a hotspot with a use interaction takes the press instead, a press that has not passed
// the drag threshold feeds no drag, a new press drops what is held, and a draggable grabbed
// twice is held once; what is held slows the player. A drag of the pointer moves a draggable
// along its track.

#include <gtest/gtest.h>

#include <string>

#include "qv/core/EventManager.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/sceneobjects/Moveable_PickUp.h"
#include "tests/qv/control/InteractionFixture.h"

namespace QV {
namespace {

using engine::Vector3;

class HeldObjects : public qvtest::InteractionFixture {
protected:
    void StartWith(const std::string& extraComponents = "") {
        Start(R"({"name": "Crate", "id": 30, "position": [5, 0, 0], "components": [
                    {"type": "BoxCollider", "size": [1, 1, 1]},
                    {"type": "Rigidbody", "useGravity": false},
                    {"type": "Moveable_PickUp"})" +
                  extraComponents + "]}",
              R"(, "dragThreshold": 0.1)");
        crate = Object("Crate")->GetComponent<Moveable_PickUp>();
        ASSERT_NE(crate, nullptr);
    }
    // Pressed on the crate, then held for `frames` more frames.
    void PressAndHold(int frames) {
        Press(Pixel(5, 0));
        held = true;
        game.Step(frames);
    }
    void Release() {
        held = false;
        game.Step();
        game.Step(20);  // past the double-click window
    }

    Moveable_PickUp* crate = nullptr;
};

TEST_F(HeldObjects, AHeldPressGrabsAndTheReleaseDrops) {
    StartWith();
    PressAndHold(3);
    ASSERT_TRUE(input->IsDragObjectHeld(crate));
    EXPECT_TRUE(crate->IsHeld());
    EXPECT_TRUE(input->pickUpIsHeld);
    EXPECT_FALSE(input->draggableIsHeld);

    // A pointer creeping within the drag threshold (20 pixels here) feeds no drag.
    for (int i = 1; i <= 5; ++i) {
        pointer = Pixel(5, 0) + engine::Vector2(2.0f * i, 0.0f);
        game.Step();
        EXPECT_EQ(input->dragState, DragState::PreMoveable);
        EXPECT_EQ(input->GetDragForce(crate), Vector3(0.0f));
    }
    for (int i = 1; i <= 5; ++i) {
        pointer += engine::Vector2(4.0f, 0.0f);
        game.Step();
    }
    EXPECT_EQ(input->dragState, DragState::Moveable);
    EXPECT_NE(input->GetDragForce(crate), Vector3(0.0f));

    Release();
    EXPECT_FALSE(input->IsDragObjectHeld());
    EXPECT_FALSE(crate->IsHeld());
    EXPECT_FALSE(input->pickUpIsHeld);

    // The grab event of an object already held adds no second record.
    EventManager::Call_OnGrabMoveable(crate);
    EventManager::Call_OnGrabMoveable(crate);
    EXPECT_EQ(input->GetHeldObjectData().size(), 1u);
    EventManager::Call_OnDropMoveable(crate);
    EXPECT_TRUE(input->GetHeldObjectData().empty());
}

TEST_F(HeldObjects, WhatIsHeldSlowsThePlayersWalk) {
    StartWith();
    crate->playerMovementReductionFactor = 0.5f;
    // The distance walked in 30 frames from a standstill toward the left end of the floor.
    auto walk = [this] {
        player->Halt();
        game.Step();
        const float from = PlayerPosition().x;
        player->MoveToPoint(Vector3(-8.0f, 0.0f, 0.0f));
        game.Step(30);
        return from - PlayerPosition().x;
    };
    walk();  // turns the player to face the way it walks
    const float free = walk();
    PressAndHold(2);
    ASSERT_TRUE(input->IsDragObjectHeld(crate));
    const float slowed = walk();
    EXPECT_GT(free, 0.2f);
    EXPECT_NEAR(slowed, free * 0.5f, free * 0.02f);
}

TEST_F(HeldObjects, AHotspotWithAUseInteractionTakesThePress) {
    StartWith(R"(, {"type": "Interaction"}, {"type": "Hotspot", "provideUseInteraction": true,
                   "useButtons": [{"interaction": {"object": 30, "component": "Interaction"}}]})");
    PressAndHold(3);
    EXPECT_FALSE(input->IsDragObjectHeld());
    Release();

    Object("Crate")->GetComponent<Hotspot>()->useButtons[0].interaction = nullptr;
    PressAndHold(3);
    EXPECT_TRUE(input->IsDragObjectHeld(crate)) << "nothing to run: the draggable is grabbed";
}

TEST_F(HeldObjects, ANewPressDropsWhatIsHeldAndGrabsNothing) {
    StartWith();
    PressAndHold(3);
    ASSERT_TRUE(input->IsDragObjectHeld(crate));
    input->GetHeldObjectData(crate)->ignoreDragState = true;  // kept past its press
    Release();
    ASSERT_TRUE(input->IsDragObjectHeld(crate));

    input->InputGetDragStateDelegate = [](DragState) { return DragState::None; };
    PressAndHold(4);
    EXPECT_FALSE(input->IsDragObjectHeld());
    EXPECT_FALSE(crate->IsHeld());
}

// A drawer on a straight track along +x from (2, 0), two units long, moved by the drag's
// force (no rigid body): the pointer is pressed on it and dragged 50 pixels (five units) in
// 25 frames, then held still.
struct DrawerDragRow {
    const char* name;
    engine::Vector2 step;  // pointer motion per frame, in pixels
    bool moves;
};

class DrawerDrag : public HeldObjects, public ::testing::WithParamInterface<DrawerDragRow> {};

TEST_P(DrawerDrag, ADragOfThePointerMovesADraggableAlongItsTrack) {
    const DrawerDragRow& row = GetParam();
    Start(R"({"name": "Rail", "id": 40, "position": [2, 0, 0], "rotation": [0, 0, -90],
                "components": [{"type": "DragTrack_Straight", "maxDistance": 2,
                                "generateColliders": false}]},
             {"name": "Drawer", "id": 41, "position": [2, 0, 0], "components": [
                {"type": "BoxCollider", "size": [1, 1, 1]},
                {"type": "Moveable_Drag", "track": {"object": 40, "component": "DragTrack_Straight"}}]})",
          R"(, "dragThreshold": 0.05)");
    auto* drawer = Object("Drawer")->GetComponent<Moveable_Drag>();
    ASSERT_NE(drawer, nullptr);
    Press(Pixel(2, 0));
    held = true;
    game.Step();
    ASSERT_TRUE(input->IsDragObjectHeld(drawer));
    for (int i = 0; i < 25; ++i) {
        pointer += row.step;
        game.Step();
    }
    game.Step(20);
    // The drag's force is the pointer's speed times the step over 50, so a slow drag only
    // nudges the drawer: along the track it moves on, across it not at all.
    if (row.moves) {
        EXPECT_GT(drawer->trackValue(), 0.0f);
    } else {
        // The track's turned axis is not exactly +x in floats: across it, no more than rounding.
        EXPECT_NEAR(drawer->trackValue(), 0.0f, 1e-4f);
    }
    Release();
    EXPECT_FALSE(drawer->IsHeld());
}

INSTANTIATE_TEST_SUITE_P(Directions, DrawerDrag,
                         ::testing::Values(DrawerDragRow{"along", {2.0f, 0.0f}, true},
                                           DrawerDragRow{"across", {0.0f, 2.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QV
