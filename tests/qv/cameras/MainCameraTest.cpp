// The main camera follows its game camera: cuts, transitions (and a transition started during
// another), the remembered gameplay cameras, shakes, the crossfade image, and the direct-control
// heading held across a cut to a turned view; a crossfade grabbed while a shake turns the view;
// the audio listener that goes on and off with the camera.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Host.h"
#include "engine/core/Random.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/StateHandler.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Each camera differs from A along one axis, B by 10 in x and C by 20 in y, so one coordinate of
// the main camera's position tells how far a blend has gone.
class MainCameraSwitch : public qvtest::CameraFixture {
protected:
    // The cameras are made after Start and stepped for one frame, so each test begins with all
    // three in a running scene and none of them attached by the test yet.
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

// Without a duration the view is in place before a frame has run, which is why no step precedes
// the first position check. The one-second blend takes 60 frames, and x runs from 0 to 10 over
// them.
TEST_F(MainCameraSwitch, ACutCopiesAtOnceAndATransitionBlendsByItsCurve) {
    main->SetGameCamera(a);
    EXPECT_EQ(MainPosition(), Vector3(0, 0, -10));
    EXPECT_FALSE(main->IsInTransition());

    main->SetGameCamera(b, 1.0f, MoveMethod::Linear);
    // The origin can be asked for only while the blend runs: A here, null again once it has ended.
    EXPECT_EQ(main->GetTransitionFromCamera(), a);
    game.Step(30);  // half of the 60 frames
    // Halfway in a linear blend x is 5. One frame moves it by 10 / 60, about 0.17, so the
    // tolerance of 0.2 forgives one frame of difference in when counting begins.
    EXPECT_NEAR(MainPosition().x, 5.0f, 0.2f);
    // That makes 61 frames, one more than the blend needs, so the end does not hang on rounding in
    // the summed time.
    game.Step(31);
    EXPECT_FALSE(main->IsInTransition());
    EXPECT_EQ(main->GetTransitionFromCamera(), nullptr);
    EXPECT_NEAR(MainPosition().x, 10.0f, 1e-4f);
}

// The second blend has to begin at the mixed view, near (5, 0, -10), and not at A or B, or the
// picture would jump.
TEST_F(MainCameraSwitch, ASecondTransitionStartsFromTheBlendOnScreenWithoutKeepingSpeed) {
    main->SetGameCamera(a);
    main->SetGameCamera(b, 1.0f, MoveMethod::Linear, nullptr, true);
    EXPECT_TRUE(main->retainPreviousSpeed);
    game.Step(30);
    const Vector3 onScreen = MainPosition();
    main->SetGameCamera(c, 1.0f, MoveMethod::Linear, nullptr, true);
    // Both calls ask to keep the speed, but the request is dropped when a transition is already
    // running.
    EXPECT_FALSE(main->retainPreviousSpeed);
    EXPECT_EQ(main->oldCameraData.position, onScreen);
    game.Step();
    // From about (5, 0, -10) to C is a distance of 20.6, so one of 60 linear frames moves the view
    // by 0.34. Speed carried over from the first blend, or a start at another point, would miss
    // this.
    EXPECT_NEAR(glm::length(MainPosition() - onScreen), glm::length(Vector3(0, 20, -10) - onScreen) / 60.0f, 0.02f);
}

TEST_F(MainCameraSwitch, BlendingToTheAttachedCameraStartsFromTheViewButNamesNoOrigin) {
    main->SetGameCamera(a);
    // No frame runs after the move, so the main camera still shows (0, 0, -10) while A stands at x
    // = 4. The two places differ, and oldCameraData reveals which of them the blend starts from.
    a->transform()->position({4, 0, -10});
    main->SetGameCamera(a, 1.0f);
    EXPECT_TRUE(main->IsInTransition());
    EXPECT_EQ(main->GetTransitionFromCamera(), nullptr);
    EXPECT_EQ(main->oldCameraData.position, Vector3(0, 0, -10));
}

// The look-up prefers a remembered camera other than the attached one. With A alone known it
// answers A, after B is attached it answers A again, and once C is remembered it answers B.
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
    // C is attached by now, yet the newest remembered camera is still B.
    EXPECT_EQ(main->lastNavCamera.get(), b);
    KickStarter::stateHandler()->EnforceCutsceneMode(false);
    game.Step(2);
    EXPECT_EQ(main->lastNavCamera.get(), c);
    EXPECT_EQ(main->GetLastGameplayCamera(), b);
}

// Two seconds are 120 frames. The loop stops one short of that, where some intensity must remain,
// and the two steps after it pass the end, where it must be exactly zero.
TEST_F(MainCameraSwitch, AShakeDecaysFromItsStartAndNeitherAdvancesNorShowsWhilePaused) {
    main->SetGameCamera(a);
    // A fixed seed gives the same offsets on each run, so the bounds below do not depend on
    // chance.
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
    // Another frame runs with the intensity at zero, so the position compared next holds no offset
    // from the last shaken frame.
    game.Step();
    EXPECT_EQ(MainPosition(), Vector3(0, 0, -10));

    main->Shake(1.0f, 2.0f, CameraShakeEffect::TranslateAndRotate);
    KickStarter::stateHandler()->EnforcePauseMode(true);
    game.Step(10);
    // An intensity of exactly 1 shows that none of the ten paused frames counted towards the
    // decay. The position check after it shows that the offset is held back as well.
    EXPECT_EQ(main->shakeIntensity, 1.0f);
    EXPECT_EQ(MainPosition(), Vector3(0, 0, -10));
    KickStarter::stateHandler()->EnforcePauseMode(false);
}

// Half a second is 30 frames. The first step grabs the old view and attaches B with the image
// still fully opaque; the 31 after it run past the end of the fade.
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
    // The fade flags alone would also pass without a picture, so the log is searched for the
    // failed grab.
    EXPECT_FALSE(game.log().Contains("crossfade texture was not succesfully generated"));
}

TEST_F(MainCameraSwitch, ACrossfadeGrabbedWhileAShakeTurnsTheViewShowsTheWholeBackground) {
    // A background as wide as the cellar's, red above and blue below, filling the view.
    engine::Screen::width(1280);
    engine::Screen::height(720);
    // At 72 pixels a unit the picture measures 24 by 10 units. The spare width keeps the middle
    // column covered while the shake moves and turns the view.
    engine::Texture2D texture(1728, 720);
    std::vector<engine::Color32> pixels(1728 * 720, engine::Color32(0, 0, 255, 255));
    // Pixel rows count from the bottom, so the fill from row 360 on colours the upper half.
    std::fill(pixels.begin() + 1728 * 360, pixels.end(), engine::Color32(255, 0, 0, 255));
    texture.SetPixels32(pixels);
    const auto sprite = engine::Sprite::Create(&texture, {}, {0.5f, 0.5f}, 72.0f);
    // The renderer gets a bare pointer; the local variable owns the sprite and has to live until
    // the last step.
    game.host().CreateGameObject("Background")->AddComponent<engine::SpriteRenderer>()->sprite =
        sprite.get();
    b->transform()->position({100, 0, -10});  // the new view shows nothing of it
    main->SetGameCamera(a);
    engine::Random::InitState(3);
    // This shake lasts 120 frames, so it is still turning the view when the grab is made five
    // frames in.
    main->Shake(0.4f, 2.0f, CameraShakeEffect::TranslateAndRotate);
    game.Step(5);
    main->Crossfade(0.5f, b);
    game.Step(2);
    ASSERT_TRUE(main->isCrossfading);
    // The grab covers the new view almost fully: each half keeps its colour on every row.
    const engine::FrameImage* frame = engine::FrameCapture::LastFrame();
    ASSERT_NE(frame, nullptr);
    for (int fromTop = 60; fromTop < 660; fromTop += 3) {
        // The border between the colours lies at row 360 and is moved by the shake, so the 60 rows
        // on either side of it are not judged.
        if (fromTop > 300 && fromTop < 420) continue;
        // The frame is stored from the bottom row up: 60 from the top is row 659. Adding 640 picks
        // the middle column.
        const engine::Color32 c = frame->pixels[static_cast<size_t>((719 - fromTop) * 1280 + 640)];
        const bool top = fromTop < 360;
        EXPECT_GT(top ? c.r : c.b, 200) << "row " << fromTop;
        EXPECT_LT(top ? c.b : c.r, 40) << "row " << fromTop;
    }
}

class CameraCut : public qvtest::CameraFixture {};

// The two cuts without a turn come first, because the flag must still be off when the turned
// camera is attached. Otherwise its being on would prove nothing about that cut.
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

// The main camera's listener is the one on its own object, else the one on its engine
// camera's object; switching the camera off switches that listener off, and with neither the
// look-up warns.
struct ListenerCase {
    const char* name;
    bool onOwnObject;
    bool onLensObject;
    // googletest calls this to name the case in a failure message, where it would otherwise dump
    // the bytes of the struct.
    friend void PrintTo(const ListenerCase& c, std::ostream* os) { *os << c.name; }
};

class MainCameraListener : public qvtest::CameraFixture,
                           public testing::WithParamInterface<ListenerCase> {};

TEST_P(MainCameraListener, TheCameraSwitchesItsOwnListener) {
    Start();
    // The engine camera sits on a child of the main camera's object.
    engine::GameObject* lens = game.host().CreateGameObject("Lens");
    lens->transform()->SetParent(main->transform());
    lens->AddComponent<engine::Camera>();
    // With the engine camera gone from the main camera's own object, the look-up has to go to the
    // child. Own object and engine camera's object are then two places, as the cases need.
    game.host().DestroyImmediate(main->GetComponent<engine::Camera>());
    engine::AudioListener* own =
        GetParam().onOwnObject ? main->gameObject()->AddComponent<engine::AudioListener>() : nullptr;
    engine::AudioListener* lensEars =
        GetParam().onLensObject ? lens->AddComponent<engine::AudioListener>() : nullptr;
    // The listener on the own object wins when both exist.
    engine::AudioListener* expected = own ? own : lensEars;

    EXPECT_EQ(main->AudioListener(), expected);
    main->Disable();
    EXPECT_FALSE(main->IsEnabled());
    // Read this as an implication: the case without a listener passes, and the others require
    // theirs to be off.
    EXPECT_TRUE(!expected || !expected->enabled());
    EXPECT_TRUE(!lensEars || lensEars == expected || lensEars->enabled()) << "not the camera's listener";
    // A listener is still heard only in the case with both, where the one on the child is not the
    // camera's and stays on.
    EXPECT_EQ(engine::AudioListener::listening(), lensEars && lensEars != expected);
    main->Enable();
    EXPECT_TRUE(!expected || expected->enabled());
    main->SetAudioState(false);
    EXPECT_TRUE(!expected || !expected->enabled());
    EXPECT_TRUE(main->IsEnabled()) << "the audio switch leaves the picture on";
    // The warning must appear in the case with no listener and stay away in the other three.
    EXPECT_EQ(game.log().Contains(engine::LogType::Warning,
                                  "No AudioListener found on the MainCamera."),
              expected == nullptr);
}

// The last argument turns each name into the test's suffix, so the names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MainCameraListener,
                         testing::Values(ListenerCase{"OnItsObject", true, false},
                                         ListenerCase{"OnItsCamerasObject", false, true},
                                         ListenerCase{"ItsObjectFirst", true, true},
                                         ListenerCase{"Nowhere", false, false}),
                         [](const testing::TestParamInfo<ListenerCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace QV
