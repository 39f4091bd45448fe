// The main camera follows its game camera: cuts, transitions (and a transition started during
// another), the remembered gameplay cameras, shakes, the crossfade image, and the direct-control
// heading held across a cut to a turned view.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/StateHandler.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Vector3;

class MainCameraSwitch : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Start();
        a = MakeCamera("A", {0, 0, -10});
        b = MakeCamera("B", {10, 0, -10});
        c = MakeCamera("C", {0, 20, -10});
        game.Step();
    }
    _Camera* a = nullptr;
    _Camera* b = nullptr;
    _Camera* c = nullptr;
};

TEST_F(MainCameraSwitch, ACutCopiesAtOnceAndATransitionBlendsByItsCurve) {
    main->SetGameCamera(a);
    EXPECT_EQ(MainPosition(), Vector3(0, 0, -10));
    EXPECT_FALSE(main->IsInTransition());

    main->SetGameCamera(b, 1.0f, MoveMethod::Linear);
    EXPECT_EQ(main->GetTransitionFromCamera(), a);
    game.Step(30);  // half of the 60 frames
    EXPECT_NEAR(MainPosition().x, 5.0f, 0.2f);
    game.Step(31);
    EXPECT_FALSE(main->IsInTransition());
    EXPECT_EQ(main->GetTransitionFromCamera(), nullptr);
    EXPECT_NEAR(MainPosition().x, 10.0f, 1e-4f);
}

TEST_F(MainCameraSwitch, ASecondTransitionStartsFromTheBlendOnScreenWithoutKeepingSpeed) {
    main->SetGameCamera(a);
    main->SetGameCamera(b, 1.0f, MoveMethod::Linear, nullptr, true);
    EXPECT_TRUE(main->retainPreviousSpeed);
    game.Step(30);
    const Vector3 onScreen = MainPosition();
    main->SetGameCamera(c, 1.0f, MoveMethod::Linear, nullptr, true);
    EXPECT_FALSE(main->retainPreviousSpeed);
    EXPECT_EQ(main->oldCameraData.position, onScreen);
    game.Step();
    EXPECT_NEAR(glm::length(MainPosition() - onScreen), glm::length(Vector3(0, 20, -10) - onScreen) / 60.0f, 0.02f);
}

TEST_F(MainCameraSwitch, BlendingToTheAttachedCameraStartsFromTheViewButNamesNoOrigin) {
    main->SetGameCamera(a);
    a->transform()->position({4, 0, -10});
    main->SetGameCamera(a, 1.0f);
    EXPECT_TRUE(main->IsInTransition());
    EXPECT_EQ(main->GetTransitionFromCamera(), nullptr);
    EXPECT_EQ(main->oldCameraData.position, Vector3(0, 0, -10));
}

TEST_F(MainCameraSwitch, TheLastGameplayCameraIsTheOneBeforeTheAttachedOne) {
    EXPECT_EQ(main->GetLastGameplayCamera(), nullptr);
    EXPECT_TRUE(game.log().Contains("Could not get the last gameplay camera - was it previously set?"));
    main->SetGameCamera(a);
    EXPECT_EQ(main->GetLastGameplayCamera(), a);
    main->SetGameCamera(b);
    EXPECT_EQ(main->GetLastGameplayCamera(), a);
    // Switched during a cutscene, the camera is remembered once the game is back in play.
    KickStarter::stateHandler()->EnforceCutsceneMode(true);
    main->SetGameCamera(c);
    EXPECT_EQ(main->lastNavCamera.get(), b);
    KickStarter::stateHandler()->EnforceCutsceneMode(false);
    game.Step(2);
    EXPECT_EQ(main->lastNavCamera.get(), c);
    EXPECT_EQ(main->GetLastGameplayCamera(), b);
}

TEST_F(MainCameraSwitch, AShakeDecaysFromItsStartAndNeitherAdvancesNorShowsWhilePaused) {
    main->SetGameCamera(a);
    engine::Random::InitState(5);
    main->Shake(1.0f, 2.0f, CameraShakeEffect::Translate);
    float largest = 0.0f;
    for (int frame = 0; frame < 119; ++frame) {
        game.Step();
        largest = std::max(largest, glm::length(MainPosition() - Vector3(0, 0, -10)));
        ASSERT_GE(main->shakeIntensity, 0.001f) << frame;
    }
    EXPECT_LE(largest, 0.5f);
    EXPECT_GT(largest, 0.0f);
    game.Step(2);
    EXPECT_EQ(main->shakeIntensity, 0.0f);
    game.Step();
    EXPECT_EQ(MainPosition(), Vector3(0, 0, -10));

    main->Shake(1.0f, 2.0f, CameraShakeEffect::TranslateAndRotate);
    KickStarter::stateHandler()->EnforcePauseMode(true);
    game.Step(10);
    EXPECT_EQ(main->shakeIntensity, 1.0f);
    EXPECT_EQ(MainPosition(), Vector3(0, 0, -10));
    KickStarter::stateHandler()->EnforcePauseMode(false);
}

TEST_F(MainCameraSwitch, ACrossfadeShowsTheGrabbedFrameOverTheNewView) {
    main->SetGameCamera(a);
    main->Crossfade(0.5f, b);
    game.Step();
    EXPECT_TRUE(main->isCrossfading);
    EXPECT_EQ(main->attachedCamera(), b);
    EXPECT_FLOAT_EQ(main->GetFadeAlpha(), 1.0f);
    game.Step(31);
    EXPECT_FALSE(main->isCrossfading);
    EXPECT_FLOAT_EQ(main->GetFadeAlpha(), 0.0f);
    EXPECT_FALSE(game.log().Contains("crossfade texture was not succesfully generated"));
}

class CameraCut : public qvtest::CameraFixture {};

TEST_F(CameraCut, OnlyACutToATurnedViewHoldsTheDirectControlHeading) {
    Start(std::string(kNoBlackOut) + R"(, "movementMethod": "Direct")", "",
          R"({"name": "Hero", "components": [{"type": "Player"}]})");
    PlayerInput* input = KickStarter::playerInput();
    ASSERT_NE(KickStarter::player(), nullptr);
    _Camera* ahead = MakeCamera("Ahead");
    _Camera* beside = MakeCamera("Beside", {5, 0, -10});
    _Camera* turned = MakeCamera("Turned");
    turned->transform()->rotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    game.Step();
    main->SetGameCamera(ahead);
    main->SetGameCamera(beside);
    EXPECT_FALSE(input->IsCameraLockSnapped()) << "the view still faces the same way";
    main->SetGameCamera(turned);
    EXPECT_TRUE(input->IsCameraLockSnapped());
}

}  // namespace
}  // namespace QV
