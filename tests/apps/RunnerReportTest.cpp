// The pieces of a whole-game headless run's report: the contact sheet's grid and the line
// told for each scene from its log.

#include <gtest/gtest.h>

#include "apps/qvplay/RunnerContactSheet.h"
#include "apps/qvplay/RunnerSceneReport.h"
#include "engine/core/Log.h"

namespace qvplay {
namespace {

engine::FrameImage Solid(int width, int height, engine::Color32 colour) {
    engine::FrameImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width * height), colour);
    return image;
}

// Rows of a frame image run from the bottom: the grid's top-left cell is the first frame.
TEST(RunnerContactSheet, LaysFramesOutLeftToRightThenTopToBottomShrunkToTheirAspect) {
    RunnerContactSheet sheet;
    for (int i = 0; i < 7; ++i) sheet.Add(Solid(1280, 720, {static_cast<std::uint8_t>(10 * (i + 1)), 0, 0, 255}));
    sheet.Add(Solid(0, 0, {}));  // nothing to show: left out
    ASSERT_EQ(sheet.frames(), 7);
    const engine::FrameImage grid = sheet.Compose();
    const int w = RunnerContactSheet::kThumbWidth, h = w * 720 / 1280, gap = RunnerContactSheet::kGap;
    ASSERT_EQ(grid.width, gap + 6 * (w + gap));
    ASSERT_EQ(grid.height, gap + 2 * (h + gap));
    auto at = [&](int x, int yFromTop) {
        return grid.pixels[static_cast<size_t>((grid.height - 1 - yFromTop) * grid.width + x)];
    };
    EXPECT_EQ(at(gap, gap).r, 10);                          // first frame, top left
    EXPECT_EQ(at(gap + 5 * (w + gap), gap).r, 60);          // sixth, end of the first row
    EXPECT_EQ(at(gap, gap + h + gap).r, 70);                // seventh, second row
    EXPECT_EQ(at(gap + w + gap, gap + h + gap + 1).r, 24);  // no eighth: the ground
    EXPECT_EQ(at(0, 0).r, 24);
}

TEST(RunnerContactSheet, AveragesThePixelsUnderEachSmallPixel) {
    engine::FrameImage stripes = Solid(640, 2, {0, 0, 0, 255});
    for (int x = 0; x < 640; x += 2) stripes.pixels[static_cast<size_t>(x)] = {200, 100, 50, 255};
    RunnerContactSheet sheet;
    sheet.Add(stripes);
    const engine::FrameImage grid = sheet.Compose();
    const auto& p = grid.pixels[static_cast<size_t>((grid.height - 1 - RunnerContactSheet::kGap) * grid.width +
                                                    RunnerContactSheet::kGap)];
    EXPECT_EQ(p.r, 50);  // a 2x2 block: one bright pixel, three dark
    EXPECT_EQ(p.g, 25);
}

TEST(RunnerSceneReport, TellsEachSceneFromItsOwnMessages) {
    engine::Log::SetStderr(false);
    RunnerSceneReport report;
    engine::Log::Info("before any scene: not counted");
    report.At("main", "Title", 1);
    engine::Log::Info("[Say] hello");
    engine::Log::Info("[Say] again");
    engine::Log::Warning("[Save] cannot save\nsecond line");
    engine::Log::Info("qvplay: the runner's own words");
    report.At("main", "Title", 40);
    report.At("main", "Cellar", 41);
    engine::Log::Error("plain");
    report.At("main", "Cellar", 90);
    report.At("Cellar", "Cellar", 1);  // another play of the same scene
    engine::Log::SetStderr(true);
    const auto& sections = report.sections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(RunnerSceneReport::Line(sections[0]),
              "Title (main): frames 1-40, 3 messages, 1 warnings, 0 errors; Say 2, Save 1; last: [Save] cannot save");
    EXPECT_EQ(RunnerSceneReport::Line(sections[1]), "Cellar (main): frames 41-90, 1 messages, 0 warnings, 1 errors");
    EXPECT_EQ(RunnerSceneReport::SheetName(2, sections[2]), "03-Cellar.png");
}

}  // namespace
}  // namespace qvplay
