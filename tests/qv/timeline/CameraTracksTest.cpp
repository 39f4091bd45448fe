// The main-camera and camera-fade tracks through the main camera: shots cut and blend with
// their shakes weighted, the camera reported as current raises the switch-camera events, the
// last shot can stay attached, and a fade clip covers a drawn frame at its weight.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/timeline/PlayableDirector.h"
#include "qv/core/EventManager.h"
#include "qv/timeline/MainCameraMixer.h"
#include "qv/timeline/MainCameraPlayableBehaviour.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::PlayableInput;
using engine::Vector3;

// Sets up a white wall and three cameras at x = 0, 10 and -4, with Home as the gameplay camera,
// and records reported camera switches as "from>to". Most tests pass hand-made inputs straight to
// a mixer, so weights and clip times are exact; the fade test plays a timeline asset through a
// director instead.
class CameraTracks : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // The image and JSON files are written before Start, because the scene it loads refers to
        // them.
        WritePng("White", 255);
        WritePng("Black", 0);
        game.Write(
            "Resources/Sprites/White.json",
            R"({"type": "Sprite", "texture": {"asset": "Textures/White"}, "pixelsPerUnit": 1})");
        game.Write("Resources/Timelines/Fade.json", R"({"type": "TimelineAsset", "tracks": [
            {"type": "CameraFadeTrack", "name": "Fade", "clips": [{"start": 0, "duration": 4,
             "blendInDuration": 2, "asset": {"type": "CameraFadeShot",
             "overlayTexture": {"asset": "Textures/Black"}}}]}]})");
        // The 2 by 2 texture at one pixel a unit, scaled by 40, makes a wall 80 units wide. It
        // gives a plain white ground on which the fade can be measured.
        Start(kNoBlackOut, "", R"({"name": "Wall", "scale": [40, 40, 1], "components": [
            {"type": "SpriteRenderer", "sprite": {"asset": "Sprites/White"}}]})");
        left = MakeCamera("Left", {0, 0, -10});
        right = MakeCamera("Right", {10, 0, -10});
        home = MakeCamera("Home", {-4, 0, -10});
        main->SetGameCamera(home);
        switches.clear();
        // Subscribing after Home is set keeps that first switch out of the record.
        connection =
            EventManager::OnSwitchCamera.Subscribe([this](_Camera* from, _Camera* to, float) {
                switches.push_back(Name(from) + ">" + Name(to));
            });
    }
    void WritePng(const std::string& name, std::uint8_t level) {
        engine::Texture2D texture(2, 2);
        std::vector<engine::Color32> pixels(4, engine::Color32(level, level, level, 255));
        texture.SetPixels32(pixels);
        const auto png = texture.EncodeToPNG();
        // The string is built from iterators because PNG data contains zero bytes, at which a C
        // string would end.
        game.Write("Resources/Textures/" + name + ".png", std::string(png.begin(), png.end()));
    }
    static std::string Name(_Camera* c) { return c ? c->gameObject()->name : "none"; }
    MainCameraPlayableBehaviour Shot(_Camera* camera, float shake) {
        MainCameraPlayableBehaviour b;
        b.gameCamera = camera;
        b.shakeIntensity = shake;
        // Lets the mixer raise the switch events that the tests record.
        b.callCustomEvents = true;
        return b;
    }
    _Camera* left = nullptr;
    _Camera* right = nullptr;
    _Camera* home = nullptr;
    std::vector<std::string> switches;
    // Declared after switches, so it is destroyed first and the callback cannot reach a list that
    // is gone.
    engine::ScopedConnection connection;
};

TEST_F(CameraTracks, ALoneFullShotShowsItsCameraAndShakesWithItsWholeIntensity) {
    MainCameraMixer mixer(1);
    MainCameraPlayableBehaviour shot = Shot(right, 2.0f);
    // An input holds the behaviour, its weight, the time within the clip and the clip's duration.
    const PlayableInput inputs[] = {{&shot, 1.0f, 0.3, 2.0}};
    mixer.ProcessFrame(inputs);
    EXPECT_EQ(MainPosition(), Vector3(10, 0, -10));
    // The shot's intensity is multiplied by its weight and by 0.2, so 2 becomes 0.4 here.
    EXPECT_FLOAT_EQ(main->shakeIntensity, 2.0f * 0.2f);
    EXPECT_TRUE(main->timelineOverride);
    // Stopping has to release the override and clear the shake, or both would outlast the
    // timeline.
    mixer.OnGraphStop(inputs);
    EXPECT_FALSE(main->timelineOverride);
    EXPECT_FLOAT_EQ(main->shakeIntensity, 0.0f);
}

TEST_F(CameraTracks, TwoHalfShotsShowTheMidpointAndHalfOfEachShake) {
    MainCameraMixer mixer(2);
    MainCameraPlayableBehaviour a = Shot(left, 1.0f);
    MainCameraPlayableBehaviour b = Shot(right, 3.0f);
    // The earlier clip is further in: it is the one blended toward, at 1 - 0.5.
    const PlayableInput inputs[] = {{&a, 0.5f, 1.5, 2.0}, {&b, 0.5f, 0.5, 2.0}};
    mixer.ProcessFrame(inputs);
    EXPECT_NEAR(MainPosition().x, 5.0f, 1e-4f);
    // Each shake is scaled by its own weight before they are added: 0.5 + 1.5 = 2, and 2 times 0.2
    // is 0.4.
    EXPECT_FLOAT_EQ(main->shakeIntensity, (1.0f * 0.5f + 3.0f * 0.5f) * 0.2f);
    // The later clip's camera is the current one.
    EXPECT_EQ(switches.back(), "none>Right");
}

TEST_F(CameraTracks, ALoneShotBlendingOutHandsBackAndItsShakeFadesWithIt) {
    MainCameraMixer mixer(1);
    MainCameraPlayableBehaviour shot = Shot(right, 1.0f);
    struct Frame {
        float weight;
        double local;
        float x;
        const char* current;
    };
    // The shot blends with Home, so x is -4 + weight * 14: 3 at 0.5, 10 at 1 and -0.5 at 0.25. The
    // half of the clip decides which camera is current: 0.2 s of 2 s counts as blending in, 1.8 s
    // as blending out.
    const Frame frames[] = {{0.5f, 0.2, 3.0f, "Right"},  // blending in: the shot is current
                            {1.0f, 1.0, 10.0f, "Right"},
                            {0.25f, 1.8, -0.5f, "Home"}};  // second half, fading out
    for (const Frame& f : frames) {
        const PlayableInput inputs[] = {{&shot, f.weight, f.local, 2.0}};
        mixer.ProcessFrame(inputs);
        EXPECT_NEAR(MainPosition().x, f.x, 1e-4f) << f.local;
        EXPECT_EQ(Name(mixer.lastFrameCamera.get()), f.current) << f.local;
        EXPECT_FLOAT_EQ(main->shakeIntensity, f.weight * 0.2f) << f.local;
    }
    // Three frames give two events, since a frame that keeps the same current camera raises none.
    EXPECT_EQ(switches, (std::vector<std::string>{"none>Right", "Right>Home"}));
    const PlayableInput none[] = {{&shot, 0.0f, 0.0, 2.0}};
    mixer.ProcessFrame(none);  // no active clip: the override ends, the current camera stays
    EXPECT_FALSE(main->timelineOverride);
    mixer.OnGraphStop(none);
    EXPECT_EQ(switches.size(), 2u);
}

TEST_F(CameraTracks, SetsCameraAfterRunningLeavesTheLastFullShotAttached) {
    MainCameraMixer mixer(1);
    MainCameraPlayableBehaviour shot = Shot(right, 0.0f);
    shot.callCustomEvents = false;
    shot.setsCameraAfterRunning = true;
    // A weight of 0.6 shows the shot but does not attach it; that takes the full weight used
    // below.
    const PlayableInput blending[] = {{&shot, 0.6f, 0.1, 2.0}};
    mixer.ProcessFrame(blending);
    EXPECT_EQ(main->attachedCamera(), home);
    const PlayableInput full[] = {{&shot, 1.0f, 1.0, 2.0}};
    mixer.ProcessFrame(full);
    EXPECT_EQ(main->attachedCamera(), right);
    mixer.OnGraphStop(full);
    // Lets the main camera run by itself after the stop, to show that it stays with the attached
    // camera.
    game.Step(2);
    EXPECT_EQ(main->attachedCamera(), right);
    EXPECT_NEAR(MainPosition().x, 10.0f, 1e-4f);
}

TEST_F(CameraTracks, AFadeClipAtAQuarterWeightCoversTheDrawnFrameByAQuarter) {
    auto* asset = game.host().resources().Load<engine::TimelineAsset>("Timelines/Fade");
    ASSERT_NE(asset, nullptr);
    auto* director =
        game.host().CreateGameObject("Director")->AddComponent<engine::PlayableDirector>();
    director->Play(asset);
    game.Step(31);  // half a second into a two-second blend-in
    EXPECT_NEAR(main->GetFadeAlpha(), 0.25f, 0.01f);
    const engine::FrameImage* frame = engine::FrameCapture::LastFrame();
    ASSERT_NE(frame, nullptr);
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{100, 50}, std::pair{180, 90}}) {
        // Pixels are stored row by row, hence y * width + x.
        const engine::Color32 c = frame->pixels[static_cast<size_t>(y * frame->width + x)];
        // A quarter of black over white leaves 255 * 0.75 = 191.25; the tolerance allows for
        // rounding and the fade's small timing error.
        EXPECT_NEAR(c.r, 191, 2) << x << "," << y;
        EXPECT_NEAR(c.b, 191, 2) << x << "," << y;
    }
    // Stopping the director must also give the fade back, as the mixer did for the camera.
    director->Stop();
    EXPECT_FALSE(main->timelineFadeOverride);
}

}  // namespace
}  // namespace QV
