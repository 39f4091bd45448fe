// The camera kinds against the main camera: a switch that does nothing to the attached
// camera and waits for a timed transition, the shake divisors per kind of game camera, the
// split amounts and which camera is the main view, fades that wait unless instant, and the
// active-camera check with its output parameter.

#include <gtest/gtest.h>

#include "qv/actions/camera/ActionCamera.h"
#include "qv/actions/camera/ActionCameraCheck.h"
#include "qv/actions/camera/ActionCameraCrossfade.h"
#include "qv/actions/camera/ActionCameraShake.h"
#include "qv/actions/camera/ActionCameraSplit.h"
#include "qv/actions/camera/ActionFade.h"
#include "qv/cameras/GameCamera2D.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

class CameraActions : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Start();
        first = MakeCamera("First", {0, 0, -10});
        second = MakeCamera("Second", {4, 0, -10});
        main->SetGameCamera(first);
    }
    static float Begin(Action& action, std::vector<ActionParameter>* parameters = nullptr) {
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        return action.Run();
    }

    _Camera* first = nullptr;
    _Camera* second = nullptr;
};

TEST_F(CameraActions, SwitchWaitsForItsTransitionAndDoesNothingToTheAttachedCamera) {
    ActionCamera same;
    same.linkedCamera = first;
    same.transitionTime = 1.0f;
    same.willWait = true;
    EXPECT_EQ(Begin(same), 0.0f);
    EXPECT_FALSE(main->IsInTransition());

    ActionCamera timed;
    timed.linkedCamera = second;
    timed.transitionTime = 0.5f;
    timed.willWait = true;
    EXPECT_LT(Begin(timed), 0.0f);
    EXPECT_TRUE(timed.isRunning);
    EXPECT_EQ(main->attachedCamera(), second);
    game.Step(10);
    EXPECT_LT(timed.Run(), 0.0f) << "still blending";
    game.Step(30);
    EXPECT_EQ(timed.Run(), 0.0f);

    ActionCamera back;
    back.linkedCamera = first;
    back.transitionTime = 2.0f;
    back.AssignValues(nullptr);
    back.Skip();
    EXPECT_EQ(main->attachedCamera(), first);
    EXPECT_FALSE(main->IsInTransition());
}

TEST_F(CameraActions, ShakeStrengthDependsOnTheAttachedCamera) {
    GameCamera2D* flat = MakeCamera<GameCamera2D>("Flat");
    struct Case {
        _Camera* attached;
        float expected;
    };
    for (const Case& c : {Case{first, 10.0f / 67.0f}, Case{flat, 10.0f / 33.0f}}) {
        main->SetGameCamera(c.attached);
        ActionCameraShake shake;
        shake.shakeIntensity = 10;
        shake.duration = 2.0f;
        shake.willWait = true;
        EXPECT_FLOAT_EQ(Begin(shake), 2.0f);
        EXPECT_FLOAT_EQ(main->shakeIntensity, c.expected) << c.attached->gameObject()->name;
        EXPECT_EQ(shake.Run(), 0.0f);
        shake.Skip();
        EXPECT_FALSE(main->IsShaking());
    }
}

TEST_F(CameraActions, SplitAmountsAreCappedAndTheMainViewFollowsTheFlag) {
    for (bool mainIsTopLeft : {true, false}) {
        ActionCameraSplit split;
        split.cam1 = first;
        split.cam2 = second;
        split.splitAmount1 = 0.7f;
        split.splitAmount2 = 0.5f;
        split.mainIsTopLeft = mainIsTopLeft;
        EXPECT_EQ(Begin(split), 0.0f);
        EXPECT_FLOAT_EQ(split.splitAmount2, 0.3f);
        EXPECT_EQ(main->attachedCamera(), mainIsTopLeft ? first : second);
        EXPECT_EQ(main->splitCamera.get(), mainIsTopLeft ? second : first);
        EXPECT_EQ(main->isTopLeftSplit, mainIsTopLeft);
    }
    ActionCameraSplit off;
    off.turnOff = true;
    Begin(off);
    EXPECT_EQ(main->splitCamera.get(), nullptr);
}

TEST_F(CameraActions, FadeWaitsUntilDoneUnlessInstant) {
    ActionFade out;
    out.fadeType = FadeType::fadeOut;
    out.fadeSpeed = 0.5f;
    out.willWait = true;
    EXPECT_LT(Begin(out), 0.0f);
    game.Step(10);
    EXPECT_LT(out.Run(), 0.0f);
    game.Step(25);
    EXPECT_EQ(out.Run(), 0.0f);
    EXPECT_FLOAT_EQ(main->GetFadeAlpha(), 1.0f);

    ActionFade in;
    in.fadeSpeed = 0.5f;
    in.isInstant = true;
    in.willWait = true;
    EXPECT_EQ(Begin(in), 0.0f);
    EXPECT_FALSE(main->isFading());
    EXPECT_FLOAT_EQ(main->GetFadeAlpha(), 0.0f);
}

TEST_F(CameraActions, CrossfadeSwitchesOnSkipAndCheckReportsTheActiveCamera) {
    ActionCameraCrossfade fade;
    fade.linkedCamera = second;
    fade.transitionTime = 1.0f;
    fade.AssignValues(nullptr);
    fade.Skip();
    EXPECT_EQ(main->attachedCamera(), second);

    std::vector<ActionParameter> parameters(2);
    parameters[0].ID = 0;
    parameters[0].parameterType = ParameterType::GameObject;
    parameters[1].ID = 1;
    parameters[1].parameterType = ParameterType::Integer;
    const int untouched = parameters[1].intValue;
    for (int id : {0, 1}) {
        ActionCameraCheck check;
        check.cameraToCheck = second;
        check.detectedCameraParameterID = id;
        check.AssignValues(&parameters);
        EXPECT_TRUE(check.CheckCondition());
    }
    EXPECT_EQ(parameters[0].gameObject.get(), second->gameObject());
    EXPECT_EQ(parameters[1].intValue, untouched) << "a parameter of another type is left alone";
    EXPECT_EQ(parameters[1].gameObject.get(), nullptr);

    ActionCameraCheck none;
    none.AssignValues(nullptr);
    EXPECT_FALSE(none.CheckCondition());
}

}  // namespace
}  // namespace QV
