// The main camera's fields of a player's save record: written and read back with a box
// overlay, a running shake and transitions; reused records and bad saved values.

#include <gtest/gtest.h>

#include <limits>

#include "qv/core/ConstantID.h"
#include "qv/save/records/PlayerData.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Saves and loads the main camera through PlayerData on a started game with two cameras, A with ID
// 11 and B with ID 12. The record holds cameras as these integer IDs, so a load has to find the
// camera objects again through their ConstantID components. Some tests save a live state, change
// it, load and compare; others fill a record by hand to try single fields. SetUp runs the base
// fixture and Start first, then makes the cameras and steps once before a test uses them.
class CameraSave : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Start();
        a = Identified("A", 11, {0, 0, -10});
        b = Identified("B", 12, {6, 0, -10});
        game.Step();
    }
    _Camera* Identified(const std::string& name, int id, Vector3 position) {
        _Camera* camera = MakeCamera(name, position);
        camera->gameObject()->AddComponent<ConstantID>()->SetManualID(id);
        return camera;
    }
    _Camera* a = nullptr;
    _Camera* b = nullptr;
};

TEST_F(CameraSave, ABoxOverlayTravelsByItsRectangleAndTheDepthIsNotRestoredFromTheRecord) {
    main->SetGameCamera(a);
    main->SetGameCamera(b);
    main->Camera()->depth = 2.0f;
    main->SetBoxOverlay(a, b, {0.1f, 0.2f, 0.3f, 0.4f}, false);
    const PlayerData saved = main->SaveData(PlayerData{});
    EXPECT_EQ(saved.gameCamera, 12);
    // Attaching A and then B leaves B as the last navigation camera and moves A to second place.
    EXPECT_EQ(saved.lastNavCamera, 12);
    EXPECT_EQ(saved.lastNavCamera2, 11);
    // An overlay is saved as a split screen that is neither vertical nor top-left, with its own
    // rectangle fields.
    EXPECT_TRUE(saved.isSplitScreen);
    EXPECT_FALSE(saved.splitIsVertical);
    EXPECT_FALSE(saved.isTopLeftSplit);
    EXPECT_EQ(saved.splitCameraID, 11);
    EXPECT_FLOAT_EQ(saved.splitAmountMain, 2.0f);  // the depth before the overlay
    EXPECT_FLOAT_EQ(saved.splitAmountOther, 0.0f);
    EXPECT_FLOAT_EQ(saved.overlayRectWidth, 0.3f);
    EXPECT_FLOAT_EQ(saved.mainCameraLocX, 6.0f);

    // Takes the overlay off and goes back to A, so the checks below hold only if the load itself
    // brings back B, the overlay and its rectangle.
    main->RemoveSplitScreen();
    main->SetGameCamera(a);
    main->LoadData(saved, true);
    EXPECT_EQ(main->attachedCamera(), b);
    EXPECT_EQ(main->splitCamera.get(), a);
    EXPECT_EQ(main->splitOrientation, CameraSplitOrientation::Overlay);
    EXPECT_FLOAT_EQ(main->Camera()->rect.x, 0.1f);
    EXPECT_FLOAT_EQ(main->Camera()->rect.height, 0.4f);
    // The depth comes from the split camera, one above it, and not from the 2 kept in
    // splitAmountMain.
    EXPECT_FLOAT_EQ(main->Camera()->depth, a->Camera()->depth + 1.0f);
    EXPECT_EQ(main->lastNavCamera.get(), b);
    EXPECT_EQ(main->lastNavCamera2.get(), a);
}

TEST_F(CameraSave, AReusedRecordLosesTheCamerasThatAreNoLongerSet) {
    PlayerData record;
    main->SetGameCamera(a);
    main->SetGameCamera(b);
    record = main->SaveData(record);
    ASSERT_EQ(record.gameCamera, 12);

    // The record still holds 12 and 11 from the first save. Saving into it again has to write 0
    // over them, or a later load would bring back cameras that are no longer set.
    main->_attachedCamera = nullptr;
    main->lastNavCamera = nullptr;
    main->lastNavCamera2 = nullptr;
    record = main->SaveData(record);
    EXPECT_EQ(record.gameCamera, 0);
    EXPECT_EQ(record.lastNavCamera, 0);
    EXPECT_EQ(record.lastNavCamera2, 0);
    EXPECT_FLOAT_EQ(record.mainCameraLocX, main->transform()->position().x);
}

// The record keeps what is left of a shake: the restored one decays on as the saved one would.
TEST_F(CameraSave, ARestoredShakeGoesOnWhereItWas) {
    main->SetGameCamera(a);
    main->Shake(1.0f, 2.0f);
    // Intensity 1 fades to 0 over 2 seconds, so 60 steps of a sixtieth leave 0.5 and 1 second to
    // go.
    game.Step(60);
    const PlayerData saved = main->SaveData(PlayerData{});
    EXPECT_NEAR(saved.shakeIntensity, 0.5f, 0.01f);
    EXPECT_NEAR(saved.shakeDuration, 1.0f, 0.01f);
    // Lets the original shake run on to 1.5 seconds as the yardstick, about 0.25. The restored one
    // gets the same 30 steps from the save point and has to agree.
    game.Step(30);
    const float unsaved = main->shakeIntensity;
    main->StopShaking();
    main->LoadData(saved, true);
    game.Step(30);
    EXPECT_NEAR(main->shakeIntensity, unsaved, 0.01f);
    // Half a second is left, 30 steps; the extra one carries the shake past its end whatever the
    // rounding.
    game.Step(31);
    EXPECT_EQ(main->shakeIntensity, 0.0f);

    PlayerData noDuration;
    noDuration.shakeIntensity = 0.5f;
    main->LoadData(noDuration, true);
    EXPECT_FALSE(main->IsShaking());
}

TEST_F(CameraSave, ATransitionTowardTheSavedCameraGoesOnWhenNotSnapping) {
    main->SetGameCamera(a);
    PlayerData record;
    record.gameCamera = 12;
    main->SetGameCamera(b, 1.0f);
    game.Step(10);
    // The record names B, where the one-second transition is already heading after 10 steps.
    // Without snapping it is left to run; the second load snaps, which ends it at B's position.
    main->LoadData(record, false);
    EXPECT_TRUE(main->IsInTransition());
    main->LoadData(record, true);
    EXPECT_FALSE(main->IsInTransition());
    EXPECT_EQ(main->transform()->position(), Vector3(6, 0, -10));
}

TEST_F(CameraSave, SavedNumbersThatAreNotFiniteAreLeftOut) {
    main->transform()->position({1, 2, 3});
    PlayerData record;
    record.mainCameraLocX = std::numeric_limits<float>::quiet_NaN();
    record.mainCameraRotY = std::numeric_limits<float>::infinity();
    record.shakeIntensity = std::numeric_limits<float>::quiet_NaN();
    // The duration is usable, so the NaN intensity alone has to keep the shake from starting.
    record.shakeDuration = 3.0f;
    main->LoadData(record, true);
    const Vector3 p = main->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_FALSE(main->IsShaking());
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "'mainCameraLocX' is not a finite number"));
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "'shakeIntensity' is not a finite number"));
}

}  // namespace
}  // namespace QV
