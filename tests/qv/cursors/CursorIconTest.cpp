// Cursor icons: frames of a sheet (left to right, top row first, from the bottom left), their
// timing, ending and looping, sheets without a layout, frames cut once, and button names.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Clock.h"
#include "qv/cursors/CursorIcon.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

using engine::Rect;

class CursorSheet : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetCurrent(&clock);
        clock.BeginFrame(1.0f / 60.0f);
        sheet.name = "Sheet";
        icon.texture = &sheet;
        icon.isAnimated = true;
        icon.numFrames = 4;
        icon.numCols = 2;
        icon.numRows = 2;
        icon.animSpeed = 4.0f;
    }
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    // The frame shown on each of the next calls.
    std::vector<int> Frames(int calls) {
        std::vector<int> shown;
        for (int i = 0; i < calls; ++i) {
            const Rect r = icon.GetAnimatedRect();
            shown.push_back(static_cast<int>(r.x * 2 + 0.01f) + (r.y < 0.25f ? 2 : 0));
        }
        return shown;
    }

    engine::Clock clock;
    engine::Texture2D sheet{8, 8};
    CursorIconBase icon;
};

TEST_F(CursorSheet, FramesRunLeftToRightFromTheTopRowInTextureCoordinates) {
    const Rect expected[] = {{0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(icon.GetAnimatedRect(i), expected[i]) << i;
    icon.Reset();
    EXPECT_EQ(icon.firstFrameRect, expected[0]);
    EXPECT_EQ(icon.GetAnimatedRect(2), expected[2]);
    EXPECT_EQ(icon.GetName(), "Sheet12");  // column 1, row 2
}

// The frames shown, each with the number of calls in a row it was shown for.
std::vector<std::pair<int, int>> Runs(const std::vector<int>& frames) {
    std::vector<std::pair<int, int>> runs;
    for (int f : frames) {
        if (runs.empty() || runs.back().first != f) runs.push_back({f, 0});
        ++runs.back().second;
    }
    return runs;
}

TEST_F(CursorSheet, FrameSpeedsEndingsAndLoopsShapeTheAnimation) {
    // Four frames a second: 15 calls a frame (the first call already advances).
    icon.frameSpeeds = {1, 1, 2, 1};
    const auto runs = Runs(Frames(60));
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0].first, 0);
    EXPECT_EQ(runs[1], std::make_pair(1, 15));
    EXPECT_EQ(runs[2].first, 2);
    EXPECT_NEAR(runs[2].second, 7.5, 0.5);  // twice as fast: half as long
    EXPECT_EQ(runs[3].first, 3);
    EXPECT_EQ(runs[4].first, 0);  // and round again

    icon.frameSpeeds.clear();
    icon.endAnimOnLastFrame = true;
    icon.Reset();
    const auto ended = Runs(Frames(120));
    ASSERT_EQ(ended.size(), 4u);
    EXPECT_EQ(ended.back().first, 3);
    EXPECT_GT(ended.back().second, 70);

    icon.endAnimOnLastFrame = false;
    icon.skipFirstFrameWhenLooping = true;
    icon.Reset();
    std::vector<int> order;
    for (const auto& run : Runs(Frames(150))) order.push_back(run.first);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 7), (std::vector<int>{0, 1, 2, 3, 1, 2, 3}));
}

TEST_F(CursorSheet, AStillClockStillAdvancesAsAFiftiethOfASecond) {
    clock.BeginFrame(0.0f);
    icon.animSpeed = 12.5f;  // a quarter of a frame per 0.02 s
    EXPECT_EQ(Frames(6), (std::vector<int>{0, 0, 0, 1, 1, 1}));
}

// Past the last frame of a sheet whose last frame ends a row, the frame is the last one, not
// a cell below the sheet.
TEST_F(CursorSheet, AnEndingAnimationStaysOnTheLastFrameOfTheSheet) {
    icon.endAnimOnLastFrame = true;
    icon.animSpeed = 100.0f;  // far past the end in one call
    icon.Reset();
    icon.frameIndex = 2.9f;
    const Rect last = icon.GetAnimatedRect();
    EXPECT_EQ(last, Rect(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(icon.GetAnimatedRect(), last);
}

// No columns or no rows: nothing to cut. The icon warns once and draws its whole texture.
TEST_F(CursorSheet, ASheetWithoutALayoutDrawsWholeAndNeverLoops) {
    qvtest::TestGame game;  // for the log
    struct Layout {
        int cols, rows, frames;
    };
    for (const Layout l : {Layout{0, 2, 4}, Layout{2, 0, 4}, Layout{-3, 1, 1}, Layout{2, 2, 9}}) {
        icon.numCols = l.cols;
        icon.numRows = l.rows;
        icon.numFrames = l.frames;
        icon.frameWidth = -1.0f;
        icon.ClearCache();
        CursorIconBase copy(icon);  // a fresh warning per layout
        EXPECT_EQ(copy.GetAnimatedRect(), Rect(0, 0, 1, 1)) << l.cols << "x" << l.rows;
        EXPECT_EQ(copy.GetAnimatedRect(3), Rect(0, 0, 1, 1));
    }
    int warnings = 0;
    for (const auto& e : game.log().entries()) warnings += e.message.find("has no frame layout") != std::string::npos;
    EXPECT_EQ(warnings, 4);
}

TEST_F(CursorSheet, FramesAreCutOnceWithTheSheetsPixelsAndFilter) {
    std::vector<engine::Color32> pixels(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = {static_cast<unsigned char>(x * 10), static_cast<unsigned char>(y * 10), 0, 255};
    sheet.SetPixels32(pixels);
    sheet.filterMode = engine::FilterMode::Point;
    engine::Texture2D* first = icon.GetAnimatedTexture(false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(first->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(first->GetPixels32()[0], engine::Color32(0, 40, 0, 255));  // frame 0 is the top left
    EXPECT_EQ(icon.GetAnimatedTexture(false), first);
    engine::Sprite* sprite = icon.GetAnimatedSprite(3);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->textureRect(), Rect(4, 0, 4, 4));
    EXPECT_EQ(icon.GetAnimatedSprite(3), sprite);
    EXPECT_EQ(sprite->name, "Sheet_3");
}

TEST(CursorIconNames, TheButtonNameDropsBlanksOrUsesTheID) {
    CursorIcon look;
    look.label = "Look at";
    EXPECT_EQ(look.GetButtonName(), "Icon_Lookat");
    CursorIcon unnamed;
    unnamed.id = 3;
    EXPECT_EQ(unnamed.GetButtonName(), "Icon_3");
    const CursorIcon added(std::vector<int>{0, 1, 3});
    EXPECT_EQ(added.id, 2);
    EXPECT_EQ(added.label, "Icon 3");
    EXPECT_FLOAT_EQ(added.size, 0.015f);
    EXPECT_FLOAT_EQ(CursorIcon().size, 0.04f);
}

}  // namespace
}  // namespace QV
