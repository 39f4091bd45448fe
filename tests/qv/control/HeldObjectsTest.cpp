// Held draggables: a held press grabs the draggable under the pointer and the release drops
// it, a hotspot with a use interaction takes the press instead, a press that has not passed
// the drag threshold feeds no drag, a new press drops what is held, and a draggable grabbed
// twice is held once.

#include <gtest/gtest.h>

#include <string>

#include "qv/core/EventManager.h"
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

}  // namespace
}  // namespace QV
