// The camera kinds against the main camera: a switch that does nothing to the attached
// camera and waits for a timed transition, the shake divisors per kind of game camera (and
// the 2.5D camera's backdrop shaking with it), the split amounts and which camera is the main
// view, fades that wait unless instant, and the active-camera check with its output parameter.

#include <gtest/gtest.h>

#include "qv/actions/camera/ActionCamera.h"
#include "qv/actions/camera/ActionCameraCheck.h"
#include "qv/actions/camera/ActionCameraCrossfade.h"
#include "qv/actions/camera/ActionCameraShake.h"
#include "qv/actions/camera/ActionCameraSplit.h"
#include "qv/actions/camera/ActionCameraTP.h"
#include "qv/actions/camera/ActionFade.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/cameras/GameCamera25D.h"
#include "qv/cameras/GameCamera2D.h"
#include "qv/cameras/GameCameraAnimated.h"
#include "qv/cameras/GameCameraThirdPerson.h"
#include "qv/sceneobjects/BackgroundImage.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

// These tests drive the camera actions directly, without an action list, against the main camera
// of a small running scene. Begin prepares an action and runs it once; the test then steps the
// game and calls Run again on the same object, whose isRunning flag carries the wait between
// calls. Skip is tried as the other way to finish, and must leave the end state at once. SetUp
// attaches the plain camera "First" before each test, so the results are read as changes from that
// state in the main camera's attachment, transition, fade, shake and split.
class CameraActions : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // The clip is written before Start, because the Rail camera in the scene names Clips/Pan
        // as its asset.
        game.Write("Resources/Clips/Pan.json", R"({"type": "AnimationClip", "length": 1})");
        Start(kNoBlackOut, "", R"({"name": "Rail", "components": [{"type": "Camera"},
                {"type": "Animation"}, {"type": "GameCameraAnimated", "clip": {"asset": "Clips/Pan"}}]},
            {"name": "Room", "components": [{"type": "Camera"}, {"type": "GameCamera25D"}]},
            {"name": "Backdrop", "components": [{"type": "BackgroundImage"}]},
            {"name": "Hero", "id": 20},
            {"name": "Sign", "id": 21, "position": [5, 1.5, 5]},
            {"name": "Orbit", "components": [{"type": "GameCameraThirdPerson",
                "targetIsPlayer": false, "target": {"object": 20}, "detectCollisions": false}],
             "children": [{"name": "Lens", "components": [{"type": "Camera"}]}]})");
        first = MakeCamera("First", {0, 0, -10});
        second = MakeCamera("Second", {4, 0, -10});
        main->SetGameCamera(first);
    }
    // The parameters have to be assigned before Run, which uses the values they supply. The tests
    // read the result as a wait: zero is finished, below zero means call Run again later, and a
    // positive number, as with the shake, is a time in seconds.
    static float Begin(Action& action, std::vector<ActionParameter>* parameters = nullptr) {
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        return action.Run();
    }

    // The name must belong to an object in the started scene, since the result of Find is used
    // directly.
    template <class T>
    T* Get(const std::string& name) {
        return engine::GameObject::Find(name)->GetComponent<T>();
    }

    _Camera* first = nullptr;
    _Camera* second = nullptr;
};

TEST_F(CameraActions, SwitchWaitsForItsTransitionAndDoesNothingToTheAttachedCamera) {
    ActionCamera same;
    same.linkedCamera = first;
    same.transitionTime = 1.0f;
    same.willWait = true;
    // First is already attached by SetUp, so neither the one-second transition nor willWait makes
    // the action wait.
    EXPECT_EQ(Begin(same), 0.0f);
    EXPECT_FALSE(main->IsInTransition());

    ActionCamera timed;
    timed.linkedCamera = second;
    timed.transitionTime = 0.5f;
    timed.willWait = true;
    EXPECT_LT(Begin(timed), 0.0f);
    EXPECT_TRUE(timed.isRunning);
    // The attachment changes at the start of the blend; only the picture takes the half second to
    // follow.
    EXPECT_EQ(main->attachedCamera(), second);
    // Ten frames must fall short of the 0.5 s transition and forty in all must outlast it, so both
    // counts depend on the length of a frame.
    game.Step(10);
    EXPECT_LT(timed.Run(), 0.0f) << "still blending";
    game.Step(30);
    EXPECT_EQ(timed.Run(), 0.0f);

    ActionCamera back;
    back.linkedCamera = first;
    back.transitionTime = 2.0f;
    // Begin would run the action, so the values are assigned by hand to test Skip alone. Skip must
    // ignore the two-second transition and attach the camera at once.
    back.AssignValues(nullptr);
    back.Skip();
    EXPECT_EQ(main->attachedCamera(), first);
    EXPECT_FALSE(main->IsInTransition());
}

TEST_F(CameraActions, ATimedSwitchToA25DCameraIsMadeAtOnceWithAWarning) {
    ActionCamera room;
    room.linkedCamera = Get<GameCamera25D>("Room");
    room.transitionTime = 2.0f;
    room.willWait = true;
    // The zero shows that the switch drops both the two-second transition and the wait, instead of
    // blending to the room.
    EXPECT_EQ(Begin(room), 0.0f);
    EXPECT_FALSE(room.isRunning);
    EXPECT_EQ(main->attachedCamera(), room.linkedCamera.get());
    EXPECT_FALSE(main->IsInTransition());
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Switching to a 2.5D camera (Room) must be instantaneous."));
}

TEST_F(CameraActions, SwitchingToAnAnimatedCameraPlaysItsClipAndCanWaitForIt) {
    auto* rail = Get<GameCameraAnimated>("Rail");
    ActionCamera to;
    to.linkedCamera = rail;
    to.willWait = true;
    to.waitForAnimation = true;
    EXPECT_LT(Begin(to), 0.0f);
    EXPECT_TRUE(rail->IsPlaying());
    // The clip lasts one second: 30 frames leave it playing, and 70 in all take it past its end.
    game.Step(30);
    EXPECT_LT(to.Run(), 0.0f) << "the clip lasts a second";
    game.Step(40);
    EXPECT_FALSE(rail->IsPlaying());
    EXPECT_EQ(to.Run(), 0.0f);

    // Switching to it again, while attached, does not even start the clip.
    ActionCamera again;
    // Rail is still attached from the switch above, which is what makes this a switch to the same
    // camera.
    again.linkedCamera = rail;
    again.willWait = true;
    again.waitForAnimation = true;
    EXPECT_EQ(Begin(again), 0.0f);
    EXPECT_FALSE(rail->IsPlaying());

    // A crossfade to it starts the clip too.
    main->SetGameCamera(first);
    ActionCameraCrossfade fade;
    fade.linkedCamera = rail;
    fade.transitionTime = 0.5f;
    Begin(fade);
    EXPECT_TRUE(rail->IsPlaying());
}

TEST_F(CameraActions, RotateThirdPersonByEachMethod) {
    auto* orbit = Get<GameCameraThirdPerson>("Orbit");
    orbit->targetMovementInfluencesPitch = false;  // the pitch stays where the move left it
    main->SetGameCamera(orbit);
    orbit->SnapBehindTarget(0.0f);
    engine::Transform* sign = engine::GameObject::Find("Sign")->transform();

    ActionCameraTP look;
    look.thirdPersonCamera = orbit;
    look.method = NewTPCamMethod::SetLookAtOverride;
    look.lookAtOverride = sign;
    EXPECT_EQ(Begin(look), 0.0f);
    EXPECT_EQ(orbit->lookAtOverride.get(), sign);
    ActionCameraTP clear;
    clear.thirdPersonCamera = orbit;
    clear.method = NewTPCamMethod::ClearLookAtOverride;
    EXPECT_EQ(Begin(clear), 0.0f);
    EXPECT_EQ(orbit->lookAtOverride.get(), nullptr);

    // A Vector3 parameter replaces the spin and pitch; a timed move is waited for.
    std::vector<ActionParameter> parameters(1);
    parameters[0].ID = 0;
    parameters[0].parameterType = ParameterType::Vector3;
    // The x value becomes the spin and y the pitch. Ending at 40 rather than at the authored -90
    // proves that the parameter took over.
    parameters[0].vector3Value = {40.0f, 10.0f, 0.0f};
    ActionCameraTP turn;
    turn.thirdPersonCamera = orbit;
    turn.newSpinAngle = -90.0f;
    turn.newRotationParameterID = 0;
    turn.transitionTime = 0.5f;
    turn.willWait = true;
    EXPECT_LT(Begin(turn, &parameters), 0.0f);
    EXPECT_TRUE(orbit->IsAutoMoving());
    game.Step(5);
    EXPECT_LT(turn.Run(), 0.0f);
    // Far more frames than the half second needs, so that the move has surely ended before the
    // angles are compared.
    game.Step(600);
    EXPECT_EQ(turn.Run(), 0.0f);
    EXPECT_FALSE(turn.isRunning);
    EXPECT_NEAR(orbit->SpinAngle(), 40.0f, 0.1f);
    EXPECT_NEAR(orbit->PitchAngle(), 10.0f, 0.1f);

    // Snapping takes the rendering camera's direction: the main camera behind the target.
    main->transform()->rotation(engine::QuaternionFromEuler({0, -30, 0}));
    ActionCameraTP snap;
    snap.thirdPersonCamera = orbit;
    snap.method = NewTPCamMethod::SnapToMainCamera;
    EXPECT_EQ(Begin(snap), 0.0f);
    // The main camera was turned -30 degrees about the vertical axis, and the orbit camera must
    // take that same angle as its spin, replacing the 40 left by the timed turn.
    EXPECT_NEAR(orbit->SpinAngle(), -30.0f, 0.1f);

    // With no camera assigned there is nothing to wait for, whatever willWait and the transition
    // time say.
    ActionCameraTP none;
    none.willWait = true;
    none.transitionTime = 1.0f;
    EXPECT_EQ(Begin(none), 0.0f);
}

TEST_F(CameraActions, ShakeStrengthDependsOnTheAttachedCameraAndShakesA25DBackdrop) {
    GameCamera2D* flat = MakeCamera<GameCamera2D>("Flat");
    auto* room = Get<GameCamera25D>("Room");
    // The backdrop has to be linked to the room first, since the shake reaches it through the
    // attached 2.5D camera.
    room->backgroundImage = Get<BackgroundImage>("Backdrop");
    struct Case {
        _Camera* attached;
        float expected;
        float backdrop;
    };
    // An intensity of 10 gives about 0.149 on the main camera for the plain and 2.5D cameras
    // (divided by 67) and about 0.303 for the 2D one (divided by 33). The backdrop gets 10 / 0.67,
    // about 14.9, and only while the room is attached.
    for (const Case& c : {Case{first, 10.0f / 67.0f, 0.0f}, Case{flat, 10.0f / 33.0f, 0.0f},
                          Case{room, 10.0f / 67.0f, 10.0f / 0.67f}}) {
        main->SetGameCamera(c.attached);
        ActionCameraShake shake;
        shake.shakeIntensity = 10;
        shake.duration = 2.0f;
        shake.willWait = true;
        const std::string name = c.attached->gameObject()->name;
        // The first Run returns the whole duration as its wait, so the second one, made here
        // without stepping the game, already reports the end.
        EXPECT_FLOAT_EQ(Begin(shake), 2.0f);
        EXPECT_FLOAT_EQ(main->shakeIntensity, c.expected) << name;
        EXPECT_FLOAT_EQ(room->backgroundImage->shakeIntensity, c.backdrop) << name;
        EXPECT_EQ(shake.Run(), 0.0f);
        // Skip stops the shake on both the main camera and the backdrop, which also gives the next
        // case a still start.
        shake.Skip();
        EXPECT_FALSE(main->IsShaking());
        EXPECT_EQ(room->backgroundImage->shakeIntensity, 0.0f) << name;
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
        // The two amounts may not add up to more than 1: 0.7 + 0.5 is 1.2, so the second is cut to
        // 1 - 0.7 = 0.3 and the first is kept.
        EXPECT_FLOAT_EQ(split.splitAmount2, 0.3f);
        EXPECT_EQ(main->attachedCamera(), mainIsTopLeft ? first : second);
        EXPECT_EQ(main->splitCamera.get(), mainIsTopLeft ? second : first);
        EXPECT_EQ(main->isTopLeftSplit, mainIsTopLeft);
    }
    // The split left by the last pass of the loop is still on here, so there is something to turn
    // off, and no cameras need to be named for it.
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
    // Together with the ten frames above this makes 35, enough to finish the half-second fade; an
    // alpha of 1 is fully faded out.
    game.Step(25);
    EXPECT_EQ(out.Run(), 0.0f);
    EXPECT_FLOAT_EQ(main->GetFadeAlpha(), 1.0f);

    ActionFade in;
    in.fadeSpeed = 0.5f;
    // Instant wins over both fadeSpeed and willWait. It starts from the full black of the first
    // fade, so the alpha of 0 is a real change.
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
    // Kept for comparison, so that the test does not rely on what the default integer is.
    const int untouched = parameters[1].intValue;
    for (int id : {0, 1}) {
        ActionCameraCheck check;
        // The condition holds because the skipped crossfade above left Second attached. It is true
        // for both parameters, as the output parameter's type does not affect the answer.
        check.cameraToCheck = second;
        check.detectedCameraParameterID = id;
        check.AssignValues(&parameters);
        EXPECT_TRUE(check.CheckCondition());
    }
    EXPECT_EQ(parameters[0].gameObject.get(), second->gameObject());
    EXPECT_EQ(parameters[1].intValue, untouched) << "a parameter of another type is left alone";
    EXPECT_EQ(parameters[1].gameObject.get(), nullptr);

    // Without a camera to check, the condition is false even though the main camera has one
    // attached.
    ActionCameraCheck none;
    none.AssignValues(nullptr);
    EXPECT_FALSE(none.CheckCondition());
}

}  // namespace
}  // namespace QV
