// The sample game's menus, in its frame images: a subtitle menu under each line beside a canvas
// menu whose button the input script clicks to run a list, the hotspot label of that button
// following the pointer, and a pause menu on a key that dims the screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

// The sample's first 290 frames, with a frame image every so many frames.
class DemoMenus : public testing::Test {
protected:
    void Play(int shotEvery) {
        engine::Log::SetStderr(false);
        const int code =
            qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "290", "--data",
                         data.path().string(), "--shots", (data.path() / "shots").string(),
                         "--shot-every", std::to_string(shotEvery)});
        engine::Log::SetStderr(true);
        ASSERT_EQ(code, 0);
    }

    // Frame N's image; pixels are read from the top left, as the frame is seen.
    struct Shot {
        std::unique_ptr<engine::Texture2D> image = std::make_unique<engine::Texture2D>(1, 1);
        bool loaded = false;
        engine::Color At(int x, int yFromTop) const {
            return image->GetPixel(x, image->height() - 1 - yFromTop);
        }
        float Brightness(int x, int yFromTop) const {
            const engine::Color c = At(x, yFromTop);
            return c.r + c.g + c.b;
        }
    };
    Shot Frame(int n) const {
        Shot shot;
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06d.png", n);
        const auto bytes = engine::Storage::ReadFile((data.path() / "shots" / name).string());
        if (bytes) {
            shot.loaded = shot.image->LoadImage(
                {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
        }
        return shot;
    }

    qvtest::TempFolder data;
    engine::LogCapture log;
};

TEST_F(DemoMenus, ALineAButtonAndTheButtonsHotspotLabelShow) {
    Play(134);
    EXPECT_TRUE(log.Contains("[Say] The lantern menu's button rings the bell."));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    const Shot line = Frame(134);
    const Shot hover = Frame(268);
    ASSERT_TRUE(line.loaded && hover.loaded);
    const float background = line.Brightness(640, 400);
    // The subtitle menu's dark box under the line.
    EXPECT_LT(line.Brightness(300, 600), background * 0.6f);
    // The canvas menu's orange button, bottom right.
    const engine::Color button = line.At(1040, 660);
    EXPECT_GT(button.r, 0.6f);
    EXPECT_LT(button.b, 0.4f);
    // Above the button: nothing before the pointer comes; the label's box (kept off the right
    // bar) once it is there.
    EXPECT_NEAR(line.Brightness(1023, 584), background, 0.05f);
    EXPECT_LT(hover.Brightness(1023, 584), background * 0.6f);
}

TEST_F(DemoMenus, ThePauseMenuDimsTheScreen) {
    Play(145);
    EXPECT_TRUE(log.Contains("[Watcher] entered Paused"));
    const Shot before = Frame(145);
    const Shot paused = Frame(290);
    ASSERT_TRUE(before.loaded && paused.loaded);
    // The pause background is whole ten frames after the key.
    EXPECT_LT(paused.Brightness(640, 500), before.Brightness(640, 500) * 0.6f);
    // The menu's own box in the middle of the screen is darker still.
    EXPECT_LT(paused.Brightness(480, 330), paused.Brightness(640, 500));
}

}  // namespace
}  // namespace qvplay
