// The playable screen area: bars for a wanted aspect ratio inside the safe area, with and
// without insets; split screens and box overlays; the limits of the cursor and of menus; a
// safe area that is no area.

#include <gtest/gtest.h>

#include <ostream>

#include "qv/core/EventManager.h"
#include "qv/save/records/PlayerData.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Rect;
using engine::Vector2;

// One tolerance serves both pixels and screen fractions. The checks do not stop at the first
// failure, so a wrong rectangle reports each side that is off.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

Rect Viewport(const engine::Camera& camera) {
    return {camera.rect.x, camera.rect.y, camera.rect.width, camera.rect.height};
}

class ScreenArea : public qvtest::CameraFixture {
protected:
    // Starts with the screen and safe area given and the aspect-ratio settings (members).
    void StartOn(int w, int h, const Rect& safe, const std::string& ratio) {
        // The screen is set before Start, so the first layout is already worked out from these
        // sizes and not from an earlier test's.
        engine::Screen::width(w);
        engine::Screen::height(h);
        engine::Screen::safeArea(safe);
        // The ratio text is joined straight onto a finished JSON member, so it must be empty or
        // begin with a comma.
        Start(std::string(kNoBlackOut) + R"(, "relyOnSafeArea": true)" + ratio);
    }
};

// One expected layout, stated in three measures. The bars count y from the top, the playable area
// counts it from the bottom, and the viewport is a fraction of the whole screen even when the safe
// area is smaller.
struct BarCase {
    const char* name;
    int w, h;
    Rect safe;
    const char* ratio;
    // The share of the safe area that one bar takes: of its width for Vertical bars, of its height
    // for Horizontal ones. Zero means no bars.
    float borderWidth;
    MenuOrientation orientation;
    Rect bar1, bar2;  // GUI pixels
    Rect playable;    // pixels from the bottom
    Rect viewport;    // screen fractions
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }
};

// On a 200 x 100 area, 3:2 leaves 150 pixels of width. The other 50 make two bars of 25, and 25 /
// 200 is the 0.125 of the first case.
constexpr const char* kFixed = R"(, "aspectRatioEnforcement": "Fixed", "wantedAspectRatio": 1.5)";
// A 5:4 safe area under a wanted 3:2: bars of this share of its height.
constexpr float kTall = (1 - 1.25f / 1.5f) / 2;

// Insets keep the share but shrink the bars. 180 x 90 is 2:1 again, so 0.125 of 180 gives bars of
// 22.5, the picture starts at 10 + 22.5 = 32.5, and its viewport at 32.5 / 200 = 0.1625. In the
// range case the ratio of 2 lies between 1.5 and 2.5, so no bars appear although the orientation
// still reads Vertical.
const BarCase kBarCases[] = {
    {"Pillars", 200, 100, {0, 0, 200, 100}, kFixed, 0.125f, MenuOrientation::Vertical,
     {0, 0, 25, 100}, {175, 0, 25, 100}, {25, 0, 150, 100}, {0.125f, 0, 0.75f, 1}},
    {"PillarsInInsets", 200, 100, {10, 5, 180, 90}, kFixed, 0.125f, MenuOrientation::Vertical,
     {10, 5, 22.5f, 90}, {167.5f, 5, 22.5f, 90}, {32.5f, 5, 135, 90}, {0.1625f, 0.05f, 0.675f, 0.9f}},
    {"Letterbox", 100, 100, {0, 0, 100, 100}, kFixed, 1.0f / 6.0f, MenuOrientation::Horizontal,
     {0, 0, 100, 100.0f / 6}, {0, 500.0f / 6, 100, 100.0f / 6}, {0, 100.0f / 6, 100, 200.0f / 3},
     {0, 1.0f / 6, 1, 2.0f / 3}},
    {"LetterboxInInsets", 100, 100, {0, 10, 100, 80}, kFixed, kTall, MenuOrientation::Horizontal,
     {0, 10, 100, 80 * kTall}, {0, 10 + 80 * (1 - kTall), 100, 80 * kTall},
     {0, 10 + 80 * kTall, 100, 80 * (1 - 2 * kTall)}, {0, 0.1f + 0.8f * kTall, 1, 0.8f * (1 - 2 * kTall)}},
    {"WithinARange", 200, 100, {0, 0, 200, 100},
     R"(, "aspectRatioEnforcement": "Range", "wantedAspectRatio": 1.5, "maxAspectRatio": 2.5)", 0.0f,
     MenuOrientation::Vertical, {}, {}, {0, 0, 200, 100}, {0, 0, 1, 1}},
    {"NothingEnforced", 200, 100, {10, 5, 180, 90}, "", 0.0f, MenuOrientation::Horizontal, {}, {},
     {10, 5, 180, 90}, {0.05f, 0.05f, 0.9f, 0.9f}},
};

class Bars : public ScreenArea, public testing::WithParamInterface<BarCase> {};

TEST_P(Bars, SitInsideTheSafeArea) {
    const BarCase& c = GetParam();
    StartOn(c.w, c.h, c.safe, c.ratio);
    EXPECT_NEAR(main->borderWidth, c.borderWidth, 1e-5f);
    EXPECT_EQ(main->borderOrientation, c.orientation);
    // The cases without bars leave both rectangles empty in the table, so these are compared only
    // where a bar has a width.
    if (c.borderWidth > 0.0f) {
        ExpectRect(main->borderRect1, c.bar1, "bar 1");
        ExpectRect(main->borderRect2, c.bar2, "bar 2");
    }
    ExpectRect(main->GetPlayableScreenArea(false), c.playable, "playable");
    const float h = static_cast<float>(c.h);
    // Turning y over measures the same area from the top: screen height, less the bottom edge,
    // less the area's own height.
    const Rect inverted{c.playable.x, h - c.playable.y - c.playable.height, c.playable.width, c.playable.height};
    ExpectRect(main->GetPlayableScreenArea(false, true), inverted, "inverted");
    // The relative form divides by the whole screen and not by the safe area, which is why it
    // agrees with the viewport below.
    ExpectRect(main->GetPlayableScreenArea(true), {c.playable.x / c.w, c.playable.y / h, c.playable.width / c.w,
                                                   c.playable.height / h}, "relative");
    ExpectRect(Viewport(*main->Camera()), c.viewport, "viewport");
    // The offset is the top left corner of the picture, so it is compared with the rectangle
    // measured from the top.
    const Vector2 offset = main->GetMainGameViewOffset();
    EXPECT_NEAR(offset.x, inverted.x, 1e-3f);
    EXPECT_NEAR(offset.y, inverted.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Bars, testing::ValuesIn(kBarCases),
                         [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenArea, SplitsAndBoxOverlaysDivideThePlayableArea) {
    StartOn(200, 100, {0, 0, 200, 100}, "");
    _Camera* one = MakeCamera("One");
    _Camera* two = MakeCamera("Two", {5, 0, -10});
    game.Step();
    // The counter is declared before the connection and so destroyed after it; the callback writes
    // to it by reference.
    int starts = 0;
    engine::ScopedConnection started = EventManager::OnCameraSplitScreenStart.Subscribe(
        [&starts](_Camera*, CameraSplitOrientation, bool, float, float) { ++starts; });
    main->SetSplitScreen(one, two, CameraSplitOrientation::Horizontal, true, 0.49f, 0.49f);
    EXPECT_EQ(starts, 1);
    // A view of 0.49 at the top begins at 1 - 0.49 = 0.51. The other ends at 0.49, which leaves
    // 0.02 of 100 pixels, the divider of 2.
    ExpectRect(Viewport(*main->Camera()), {0, 0.51f, 1, 0.49f}, "main at the top");
    ExpectRect(Viewport(*two->Camera()), {0, 0, 1, 0.49f}, "second at the bottom");
    ExpectRect(main->midBorderRect, {0, 49, 200, 2}, "the 2% divider");
    // Points count y from the bottom: 80 lies above the main view's lower edge at 51, and 20 falls
    // in the other camera's half.
    EXPECT_TRUE(main->IsPointInCamera({100, 80}));
    EXPECT_FALSE(main->IsPointInCamera({100, 20}));
    main->SwapSplitScreenMainCamera();
    EXPECT_EQ(main->attachedCamera(), two);
    // The halves stay with their cameras. The main camera moves to Two, and with it to the bottom.
    ExpectRect(Viewport(*main->Camera()), {0, 0, 1, 0.49f}, "swapped");

    // Amounts from scripts or saves stay within a whole view.
    main->StartSplitScreen(1.7f, -0.2f);
    EXPECT_FLOAT_EQ(main->splitAmountMain, 1.0f);
    EXPECT_FLOAT_EQ(main->splitAmountOther, 0.0f);
    main->RemoveSplitScreen();

    main->Camera()->depth = 3.0f;
    two->Camera()->depth = 7.0f;
    main->SetBoxOverlay(two, one, {0.5f, 0.5f, 0.4f, 0.3f}, true);
    // The closing true makes the first two numbers the centre of the box: 0.5 - 0.4 / 2 = 0.3 and
    // 0.5 - 0.3 / 2 = 0.35.
    ExpectRect(Viewport(*main->Camera()), {0.3f, 0.35f, 0.4f, 0.3f}, "inset");
    // The main camera goes one above Two's depth of 7. Its own 3 must be remembered, since
    // removing the overlay brings it back.
    EXPECT_FLOAT_EQ(main->Camera()->depth, 8.0f);
    EXPECT_TRUE(two->Camera()->enabled());
    main->RemoveSplitScreen();
    EXPECT_EQ(main->attachedCamera(), two);
    EXPECT_FLOAT_EQ(main->Camera()->depth, 3.0f);
    EXPECT_FALSE(two->Camera()->enabled());
    ExpectRect(Viewport(*main->Camera()), {0, 0, 1, 1}, "whole again");
}

// A script resizing a running overlay calls it again; the depth from before the first call
// is the one that comes back and the one a save records.
TEST_F(ScreenArea, ResizingABoxOverlayKeepsTheDepthFromBeforeIt) {
    StartOn(200, 100, {0, 0, 200, 100}, "");
    _Camera* one = MakeCamera("One");
    _Camera* two = MakeCamera("Two");
    game.Step();
    main->Camera()->depth = -1.0f;
    two->Camera()->depth = 0.0f;
    main->SetBoxOverlay(two, one, {0.1f, 0.1f, 0.4f, 0.3f}, false);
    // By this call the main camera's depth is already 1, from Two's 0 plus 1. Remembering it again
    // here would lose the -1. With false as the last argument the box is given by its corner and
    // used as it stands.
    main->SetBoxOverlay(two, one, {0.2f, 0.2f, 0.6f, 0.5f}, false);
    ExpectRect(Viewport(*main->Camera()), {0.2f, 0.2f, 0.6f, 0.5f}, "resized");
    EXPECT_FLOAT_EQ(main->Camera()->depth, 1.0f);
    // While an overlay runs, this field of the save carries the earlier depth and not a split
    // amount.
    EXPECT_FLOAT_EQ(main->SaveData(PlayerData{}).splitAmountMain, -1.0f);
    main->RemoveSplitScreen();
    EXPECT_FLOAT_EQ(main->Camera()->depth, -1.0f);
}

// The divider of a split lies between the two views, which are placed in the safe area.
TEST_F(ScreenArea, TheDividerIsPlacedInTheSafeArea) {
    StartOn(200, 100, {10, 4, 180, 90}, "");
    _Camera* one = MakeCamera("One");
    _Camera* two = MakeCamera("Two");
    game.Step();
    main->SetSplitScreen(one, two, CameraSplitOrientation::Horizontal, true, 0.45f, 0.45f);
    // The safe area starts 4 from the bottom and is 90 high, so its top lies 100 - 4 - 90 = 6
    // below the screen's. The divider follows 0.45 of 90 further down, at 46.5, and takes the
    // remaining tenth, 9 pixels.
    ExpectRect(main->midBorderRect, {10, 6 + 90 * 0.45f, 180, 9}, "horizontal");
    main->SetSplitScreen(one, two, CameraSplitOrientation::Vertical, true, 0.45f, 0.45f);
    // Across the width the same shares give 10 + 81 = 91 for the left edge and 18 for the width.
    ExpectRect(main->midBorderRect, {10 + 180 * 0.45f, 6, 18, 90}, "vertical");
}

// Bars are measured across the safe area, so menus are kept off them in the same terms.
TEST_F(ScreenArea, MenusAndTheCursorAreKeptOffTheBarsOfTheSafeArea) {
    StartOn(200, 100, {20, 0, 160, 100}, R"(, "aspectRatioEnforcement": "Fixed", "wantedAspectRatio": 1.5)");
    // The safe area is 1.6 wide to 1 high, and 3:2 leaves 150 of its 160 pixels, so each bar gets
    // 5. The picture then runs from x = 25 to 175.
    ASSERT_NEAR(main->borderWidth, 0.03125f, 1e-6f);  // 5 pixels of the 160
    // Menu rectangles come in relative to the safe area's left edge at 20. A width of 300 is cut
    // to the 150 between the bars, and the left edge is held at 25.
    ExpectRect(main->LimitMenuToAspect({0, 10, 300, 20}), {25, 10, 150, 20}, "too wide, from the left");
    // 150 + 20 would end at 210, beyond 175, so the menu is pushed back to 175 - 40 = 135 with its
    // width kept.
    ExpectRect(main->LimitMenuToAspect({150, 10, 40, 20}), {135, 10, 40, 20}, "past the right bar");
    ExpectRect(main->LimitMenuToAspect({40, 10, 40, 20}), {60, 10, 40, 20}, "inside: moved by the origin only");
    // Whole pixels, truncated: 0.03125 of 160 is 5.
    EXPECT_EQ(MainCamera::LimitVector({3, 50}, main->borderWidth, 0), Vector2(26, 50));
    // The cursor is held one pixel inside each limit: 26 beside the bar ending at 25, 174 beside
    // the one starting at 175, and 99 on a screen 100 high.
    EXPECT_EQ(MainCamera::LimitVector({200, 100}, main->borderWidth, 0), Vector2(174, 99));
    EXPECT_EQ(main->LimitToAspect({3, 50}), Vector2(26, 50));
    EXPECT_EQ(MainCamera::ConvertToMenuSpace({100, 50}), Vector2(0.5f, 0.5f));
    const Vector2 ui = MainCamera::ConvertRelativeScreenSpaceToUI({0.5f, 0.25f});
    EXPECT_NEAR(ui.x, 100.0f, 1e-3f);
    // The y axis is turned over here: a quarter up a screen of 100 becomes 75 from the top.
    EXPECT_NEAR(ui.y, 75.0f, 1e-3f);
}

// The height of 100 would be usable by itself, but one missing side discards the whole rectangle.
TEST_F(ScreenArea, ASafeAreaWithoutWidthOrHeightCountsAsTheWholeScreen) {
    StartOn(200, 100, {0, 0, 0, 100}, "");
    ExpectRect(main->GetPlayableScreenArea(false), {0, 0, 200, 100}, "whole screen");
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "has no width or height - the whole screen is used"));
    // The count is taken after the first warning, so neither later frames nor a forced
    // recalculation may add to it.
    const int warnings = game.log().Count(engine::LogType::Warning);
    game.Step(3);
    main->RecalculateRects();
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), warnings);  // once, not every time
}

}  // namespace
}  // namespace QV
