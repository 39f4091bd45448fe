// The hold-to-reveal of hotspots against gameplay and simulated input, the camera-drag sound
// against the drag speed (its playing and its pitch), and the scrolling ground.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Host.h"
#include "engine/core/HostModule.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/CameraDragSound.h"
#include "game/LoopGround.h"
#include "qv/control/PlayerInput.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/speech/Sound.h"
#include "tests/game/GameFixture.h"
#include "tests/support/WavFile.h"

namespace Game::gametest {
namespace {

using QV::HighlightState;

// Presses or releases a key while the host samples the next frame's input.
class KeyAtSample : public engine::HostModule {
public:
    // Hands over the waiting key change at the host's sampling step, so that the press or release
    // belongs to the frame about to run. The value is then cleared, which makes each change count
    // once.
    void SampleInput() override {
        if (next) engine::InputSystem::Current()->KeyEvent(engine::KeyCode::F, *next);
        next.reset();
    }
    // Empty means no change, true a press and false a release.
    std::optional<bool> next;
};

// Builds the JSON of a hotspot whose highlight sits on the same object. The id is used twice, for
// the object and for the reference back to it, so it must be unique in the scene: Spot("Door", 40)
// points its hotspot at object 40.
std::string Spot(const std::string& name, int id) {
    return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) +
           R"(, "components": [{"type": "Highlight"}, {"type": "Hotspot", "highlight": {"object": )" +
           std::to_string(id) + R"(, "component": "Highlight"}}]})";
}

class PlaySettings : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game.Write("Resources/Audio/Slide.wav", qvtest::SilentWav(1.0f));
        Start("", "",
              Spot("Door", 40) + ", " + Spot("Lamp", 41) +
                  R"(, {"name": "Reveal", "components": [{"type": "HoldToFlash"}]},
            {"name": "Slide", "id": 42, "components": [{"type": "AudioSource",
                "playOnAwake": false, "clip": {"asset": "Audio/Slide"}}, {"type": "Sound"},
                {"type": "CameraDragSound", "moveSound": {"object": 42, "component": "Sound"}}]},
            {"name": "Ground", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled",
                "size": [5, 1]}, {"type": "LoopGround", "_speed": 8}]})");
        // Ties the FlashHold button to the F key, the one that KeyAtSample sends.
        engine::InputAxis hold;
        hold.name = "FlashHold";
        hold.positiveButton = engine::KeyCode::F;
        engine::InputSystem::Current()->Configure(std::vector<engine::InputAxis>{hold});
        auto key = std::make_unique<KeyAtSample>();
        // The host takes ownership of the module in the call below, so the plain pointer is saved
        // first.
        key_ = key.get();
        game.host().AddModule(std::move(key));
    }
    // Runs one frame after setting the change, so on return the scene has already reacted to it.
    void Key(bool down) {
        key_->next = down;
        Frames(1);
    }
    // Returns state and direction together so that one comparison checks both. The name must exist
    // in the scene, as the result of the lookup is used unchecked.
    static std::pair<HighlightState, int> Lit(const std::string& name) {
        const QV::Highlight* h = On<QV::Highlight>(name);
        return {h->highlightState, h->direction};
    }
    // Both are the Flash state; only the direction tells brightening, 1, from dimming, -1.
    const std::pair<HighlightState, int> kFlashing{HighlightState::Flash, 1};
    const std::pair<HighlightState, int> kDimming{HighlightState::Flash, -1};
    KeyAtSample* key_ = nullptr;
};

TEST_F(PlaySettings, HoldingTheButtonRevealsHotspotsOnlyInGameplay) {
    QV::KickStarter::playerInput()->SimulateInputButton("FlashHold");
    Frames(1);
    EXPECT_EQ(Lit("Door").first, HighlightState::None) << "simulated input does not reveal";

    Key(true);
    EXPECT_EQ(Lit("Door"), kFlashing);
    EXPECT_EQ(Lit("Lamp"), kFlashing);
    // The long hold time keeps the hotspots lit for as long as the button is down.
    EXPECT_EQ(On<QV::Highlight>("Door")->flashHoldTime, 1000.0f);
    Key(false);
    EXPECT_EQ(Lit("Door"), kDimming);

    // Ten frames of 1/16 s give the dimming 0.625 s to finish.
    Frames(10);
    EXPECT_EQ(Lit("Door").first, HighlightState::None);

    Key(true);
    EXPECT_EQ(Lit("Lamp"), kFlashing);
    // The key is still held here, so it is the change of game state and not a release that ends
    // the flash.
    Cutscene(true);
    Frames(1);
    EXPECT_EQ(Lit("Lamp"), kDimming) << "leaving gameplay puts the flash out at once";
    Frames(10);
    // The release and new press give a fresh button-down outside gameplay. Without them the check
    // would only show that a key held from before does nothing.
    Key(false);
    Key(true);
    EXPECT_EQ(Lit("Lamp").first, HighlightState::None) << "outside gameplay the button does nothing";
}

TEST_F(PlaySettings, TheDragSoundFollowsTheCameraDrag) {
    QV::PlayerInput* input = QV::KickStarter::playerInput();
    auto* sound = On<QV::Sound>("Slide");
    struct Step {
        QV::DragState state;
        engine::Vector2 drag;
        bool playing;
        bool fading;
    };
    // The rows build on each other: the sound started by the second row is the one that the third
    // fades out. The drag (0.3, 0.4) has length 0.5, while 0.05 stays below what starts the sound.
    const Step table[] = {
        {QV::DragState::_Camera, {0.05f, 0.0f}, false, false},  // too slow to sound
        {QV::DragState::_Camera, {0.3f, 0.4f}, true, false},
        {QV::DragState::Player, {0.3f, 0.4f}, true, true},  // another drag: fades out
    };
    for (const Step& step : table) {
        input->dragState = step.state;
        input->deltaDragMouse = step.drag;
        input->dragVector = step.drag;
        // Update is called directly, with no frame in between, so the drag values set above are
        // the ones it reads.
        On<CameraDragSound>("Slide")->Update();
        EXPECT_EQ(sound->IsPlaying(), step.playing) << step.drag.x;
        EXPECT_EQ(sound->IsFadingOut(), step.fading) << step.drag.x;
    }
}

TEST_F(PlaySettings, TheDragSoundsPitchEasesTowardTheDragSpeed) {
    // A frame is 1/16 s, so each update covers 3/16 of the way to the target pitch.
    Frames(1);
    // The expected pitches hold only for this frame length, so the test stops here if it differs.
    ASSERT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 16.0f);
    QV::PlayerInput* input = QV::KickStarter::playerInput();
    auto* drag = On<CameraDragSound>("Slide");
    engine::AudioSource* source = On<QV::Sound>("Slide")->audioSource();
    ASSERT_NE(source, nullptr);
    struct Row {
        const char* what;
        QV::DragState state;
        float speed;
        float factor;
        float from;
        float pitch;
    };
    // The target is the drag speed times the factor, capped at 1. First row: 1 - 0.5 * 3/16 =
    // 0.90625. Second: speed 4 is capped to 1, so 0.5 + 0.5 * 3/16 = 0.59375. Third: the target is
    // 0.25 and 0.25 * 3/16 = 0.046875.
    const Row table[] = {
        {"down toward the speed", QV::DragState::_Camera, 0.5f, 1.0f, 1.0f, 0.90625f},
        {"up toward a capped 1", QV::DragState::_Camera, 4.0f, 1.0f, 0.5f, 0.59375f},
        {"scaled by the factor", QV::DragState::_Camera, 0.5f, 0.5f, 0.0f, 0.046875f},
        {"no camera drag aims at 0", QV::DragState::Player, 0.5f, 1.0f, 1.0f, 0.8125f},
        {"a factor of 0 leaves it", QV::DragState::_Camera, 0.5f, 0.0f, 0.7f, 0.7f},
        {"a negative factor leaves it", QV::DragState::_Camera, 0.5f, -1.0f, 0.7f, 0.7f},
    };
    // Each row sets every input again, the starting pitch included, so the rows do not depend on
    // their order.
    for (const Row& row : table) {
        input->dragState = row.state;
        input->dragVector = input->deltaDragMouse = {0.0f, row.speed};
        drag->slidePitchFactor = row.factor;
        source->pitch = row.from;
        drag->Update();
        EXPECT_FLOAT_EQ(source->pitch, row.pitch) << row.what;
    }

    // Held at one speed, the pitch closes in without overshooting.
    input->dragState = QV::DragState::_Camera;
    input->dragVector = input->deltaDragMouse = {0.3f, 0.4f};
    drag->slidePitchFactor = 1.0f;
    source->pitch = 1.0f;
    for (int i = 0; i < 40; ++i) drag->Update();
    // Each update leaves 13/16 of the distance to 0.5. After 40 of them about 0.00012 remains,
    // more than the tolerance, so jumping straight to the target would fail here.
    EXPECT_NEAR(source->pitch, 0.5f + 0.5f * std::pow(13.0f / 16.0f, 40.0f), 1e-5f);
    EXPECT_GT(source->pitch, 0.5f);
}

TEST_F(PlaySettings, TheGroundWidensThenSpringsBack) {
    // 8 units a second at 16 frames a second: half a unit a frame from 5, back at 6.5.
    auto* ground = On<engine::SpriteRenderer>("Ground");
    // From 6.0 the next step reaches 6.5 and the width returns to 5 within the same frame, so 6.5
    // is never seen.
    const float widths[] = {5.5f, 6.0f, 5.0f, 5.5f};
    const float first = ground->size.x;
    ASSERT_TRUE(first == 5.0f || first == 5.5f) << first;  // opening may run a frame
    // If a frame has already run, the width is 5.5 and the first entry is skipped.
    size_t from = first == 5.0f ? 0 : 1;
    for (size_t i = from; i < std::size(widths); ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(ground->size.x, widths[i]) << i;
    }
}

}  // namespace
}  // namespace Game::gametest
