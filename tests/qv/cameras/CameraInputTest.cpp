// The cameras read the player's input through the input reader: a camera drag pans the drag
// camera, the named axes, drags and free aim turn the third-person camera, its zoom button and
// zoom axis zoom it, and the wheel zooms the first-person camera. Every input here comes in
// through the reader's override hooks.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "qv/cameras/FirstPersonCamera.h"
#include "qv/cameras/GameCamera2DDrag.h"
#include "qv/cameras/GameCameraThirdPerson.h"
#include "qv/control/PlayerInput.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

class CameraInput : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Start(kNoBlackOut, "", R"({"name": "Hero", "id": 20},
            {"name": "Orbit", "components": [{"type": "GameCameraThirdPerson",
                "targetIsPlayer": false, "target": {"object": 20}, "detectCollisions": false}],
             "children": [{"name": "Lens", "components": [{"type": "Camera", "fieldOfView": 60}]}]},
            {"name": "Head", "components": [{"type": "Camera", "fieldOfView": 40},
                {"type": "FirstPersonCamera", "targetIsPlayer": false,
                 "allowMouseWheelZooming": true}]})");
        input = KickStarter::playerInput();
        ASSERT_NE(input, nullptr);
        orbit = engine::GameObject::Find("Orbit")->GetComponent<GameCameraThirdPerson>();
        drag = MakeCamera<GameCamera2DDrag>("Drag");
        input->InputMousePositionDelegate = [this](bool) { return pointer; };
        input->InputGetMouseButtonDelegate = [this](int b) { return b == 0 && held; };
        input->InputGetDragStateDelegate = [this](DragState) { return dragState; };
        input->InputGetAxisDelegate = [this](const std::string& name) {
            return name == axisName ? axisValue : 0.0f;
        };
        input->InputGetButtonDelegate = [this](const std::string& name) {
            return name == buttonName;
        };
        input->InputGetFreeAimDelegate = [this](bool) { return aim; };
        game.Step();  // the reader takes the pointer's resting place
    }

    // Frames of a held camera drag whose pointer moves by step pixels a frame.
    void Drag(engine::Vector2 step, int frames) {
        held = true;
        dragState = DragState::_Camera;
        // The reader measures the pointer's movement per second itself while a drag state is set.
        for (int i = 0; i < frames; ++i) {
            pointer += step;
            game.Step();
        }
    }

    void AttachOrbit() {
        main->SetGameCamera(orbit);
        orbit->SnapBehindTarget(0.0f);
        game.Step();
    }

    PlayerInput* input = nullptr;
    GameCameraThirdPerson* orbit = nullptr;
    GameCamera2DDrag* drag = nullptr;
    engine::Vector2 pointer{100.0f, 50.0f};
    bool held = false;
    DragState dragState = DragState::None;
    std::string axisName;
    float axisValue = 0.0f;
    std::string buttonName;
    engine::Vector2 aim{0.0f, 0.0f};
};

TEST_F(CameraInput, ACameraDragPansTheAttachedDragCamera) {
    main->SetGameCamera(drag);
    Drag({-2.0f, 0.0f}, 1);
    // The drag per frame x 50: -100, which reaches the top speed 5 x 100 / 1000 at once.
    EXPECT_NEAR(drag->DeltaPosition().x, -0.5f, 1e-4f);
    EXPECT_NEAR(drag->GetPosition().x, 0.005f, 1e-6f);
    Drag({-2.0f, 0.0f}, 9);
    EXPECT_NEAR(drag->transform()->position().x, 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(drag->GetPosition().y, 0.0f);
}

// A drag that is not a camera drag, or a drag while another camera is attached, moves nothing.
TEST_F(CameraInput, OnlyACameraDragOfTheAttachedCameraPans) {
    struct Case {
        DragState state;
        bool attachOther;
    };
    for (const Case c : {Case{DragState::Player, false}, Case{DragState::_Camera, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        main->SetGameCamera(c.attachOther ? static_cast<_Camera*>(orbit) : drag);
        drag->SetPosition({0.0f, 0.0f});
        held = true;
        dragState = c.state;
        for (int i = 0; i < 5; ++i) {
            input->deltaDragMouse = {-120.0f, 0.0f};
            game.Step();
        }
        EXPECT_FLOAT_EQ(drag->GetPosition().x, 0.0f);
    }
}

TEST_F(CameraInput, TheNamedAxesTurnTheThirdPersonCamera) {
    AttachOrbit();
    const float spin = orbit->targetSpinAngle;
    const float pitch = orbit->targetPitchAngle;
    axisName = "CursorHorizontal";
    axisValue = 1.0f;
    game.Step();
    // Smoothed by 0.3 x (dt / 0.02) = a quarter, then times the influence 3.
    EXPECT_NEAR(orbit->targetSpinAngle - spin, 0.75f, 1e-4f);
    EXPECT_NEAR(orbit->targetPitchAngle, pitch, 1e-4f);
    axisName = "CursorVertical";
    game.Step(20);
    EXPECT_LT(orbit->targetPitchAngle, pitch - 1.0f);  // the pitch axis raises the view
}

TEST_F(CameraInput, ADragControlledThirdPersonCameraTurnsByTheDragOrByFreeAim) {
    orbit->isDragControlled = true;
    AttachOrbit();
    float spin = orbit->targetSpinAngle;
    Drag({3.0f, 0.0f}, 1);
    // The drag per second (180) / 500, smoothed to a quarter, times 3.
    EXPECT_NEAR(orbit->targetSpinAngle - spin, 0.27f, 1e-4f);

    // With the cursor locked the free aim turns it, not the drag.
    input->SetInGameCursorState(true);
    aim = {0.0f, 2.0f};
    game.Step(2);
    ASSERT_TRUE(input->IsCursorLocked());
    ASSERT_GT(input->GetFreeAim().y, 0.0f);
    spin = orbit->targetSpinAngle;
    const float pitch = orbit->targetPitchAngle;
    Drag({3.0f, 0.0f}, 20);
    EXPECT_LT(orbit->targetPitchAngle, pitch - 1.0f);
    // A steady drag would have turned it by about 18 degrees; the spin only coasts out.
    EXPECT_LT(orbit->targetSpinAngle - spin, 1.0f);

    // Without a camera drag neither moves it.
    dragState = DragState::None;
    game.Step(40);
    spin = orbit->targetSpinAngle;
    game.Step(5);
    EXPECT_NEAR(orbit->targetSpinAngle, spin, 1e-3f);
}

TEST_F(CameraInput, TheZoomButtonNarrowsTheLensAndTheZoomAxisShortensTheDistance) {
    orbit->zoomMethod = GameCameraThirdPerson::ZoomMethod::ButtonControlsFOV;
    AttachOrbit();
    engine::Camera* lens = orbit->Camera();
    ASSERT_NE(lens, nullptr);
    buttonName = "Mouse ScrollWheel";
    game.Step(240);
    EXPECT_NEAR(lens->fieldOfView, 30.0f, 0.1f);
    buttonName.clear();
    game.Step(240);
    EXPECT_NEAR(lens->fieldOfView, 60.0f, 0.1f);

    orbit->zoomMethod = GameCameraThirdPerson::ZoomMethod::AxisControlsDistance;
    axisName = "Mouse ScrollWheel";
    axisValue = 1.0f;
    game.Step();
    EXPECT_NEAR(orbit->zoomAmount, 1.0f - 1.0f / 60.0f, 1e-4f);
    game.Step(60);
    EXPECT_FLOAT_EQ(orbit->zoomAmount, 0.5f);  // never below the limit
}

TEST_F(CameraInput, EachWheelNotchZoomsTheFirstPersonCameraByThreeDegrees) {
    auto* head = engine::GameObject::Find("Head")->GetComponent<FirstPersonCamera>();
    main->SetGameCamera(head);
    engine::Camera* lens = head->Camera();
    axisName = "Mouse ScrollWheel";
    axisValue = 0.1f;
    head->_UpdateFPCamera();
    EXPECT_FLOAT_EQ(lens->fieldOfView, 37.0f);
    axisValue = -5.0f;
    head->_UpdateFPCamera();
    head->_UpdateFPCamera();
    EXPECT_FLOAT_EQ(lens->fieldOfView, 43.0f);
    main->SetGameCamera(orbit);  // not attached: the wheel does nothing
    head->_UpdateFPCamera();
    EXPECT_FLOAT_EQ(lens->fieldOfView, 43.0f);
}

}  // namespace
}  // namespace QV
