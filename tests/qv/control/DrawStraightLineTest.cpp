// Straight lines: one stretched quad along the segment, three times as wide and on the soft
// texture when softened, nothing below a hundredth of a pixel; boxes of four lines.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/gui/GUI.h"
#include "engine/gui/GUIEvent.h"
#include "engine/render/Texture2D.h"
#include "qv/control/DrawStraightLine.h"

namespace QV {
namespace {

// Calls the line drawer with no scene or window and inspects the GUI commands it records. SetUp
// starts a GUI frame and installs an event, Draw or DrawBox appends quads, and Corner puts a
// quad's rect through its matrix to find where it lands on screen. Checking landed corners leaves
// the drawer free in how it splits the work between rect and matrix.
class Lines : public testing::Test {
protected:
    void SetUp() override {
        engine::GUI::BeginFrame();
        engine::GUIEvent::current(&repaint);
    }
    // The event belongs to the fixture, so the global pointer to it is cleared before the fixture
    // is destroyed.
    void TearDown() override { engine::GUIEvent::current(nullptr); }

    // Where the drawn quad's corner (u, v) of the unit square lands.
    static engine::Vector2 Corner(const engine::GUICommand& c, float u, float v) {
        // Here u runs along the line and v across it; the w of 1 lets the matrix's translation
        // apply.
        const glm::vec4 p = c.matrix * glm::vec4(c.rect.x + u * c.rect.width,
                                                 c.rect.y + v * c.rect.height, 0.0f, 1.0f);
        return {p.x, p.y};
    }

    engine::GUIEvent repaint;
};

TEST_F(Lines, AQuadRunsFromStartToEndCentredAcrossTheSegment) {
    struct Case {
        const char* name;
        engine::Vector2 start, end;
        float width;
        bool softened;
        float across;  // the drawn width
    };
    // The rows cover level, falling, rising and vertical segments, so a wrong sign in the angle
    // shows up. The last, 2 wide and softened, must measure 6 across.
    const Case cases[] = {{"flat", {10, 20}, {50, 20}, 2, false, 2},
                          {"downward diagonal", {10, 10}, {40, 50}, 4, false, 4},
                          {"upward", {10, 50}, {40, 10}, 4, false, 4},
                          {"softened", {0, 0}, {0, 30}, 2, true, 6}};
    for (const Case& c : cases) {
        // Commands pile up within a frame, so they are emptied for the count of one to hold in
        // each row.
        engine::GUI::ClearCommands();
        DrawStraightLine::Draw(c.start, c.end, engine::Color(1, 0, 0, 1), c.width, c.softened);
        ASSERT_EQ(engine::GUI::commands().size(), 1u) << c.name;
        const engine::GUICommand& quad = engine::GUI::commands()[0];
        // The middle of each short side lies on an end of the segment.
        const engine::Vector2 a = (Corner(quad, 0, 0) + Corner(quad, 0, 1)) * 0.5f;
        const engine::Vector2 b = (Corner(quad, 1, 0) + Corner(quad, 1, 1)) * 0.5f;
        EXPECT_NEAR(glm::distance(a, c.start), 0.0f, 1e-3f) << c.name;
        EXPECT_NEAR(glm::distance(b, c.end), 0.0f, 1e-3f) << c.name;
        EXPECT_NEAR(glm::distance(Corner(quad, 0, 0), Corner(quad, 0, 1)), c.across, 1e-3f)
            << c.name;
        EXPECT_EQ(quad.color, engine::Color(1, 0, 0, 1));
        EXPECT_EQ(quad.texture.get(), c.softened ? DrawStraightLine::SoftLineTexture()
                                                 : DrawStraightLine::LineTexture());
    }
    // The GUI state is given back.
    EXPECT_EQ(engine::GUI::color(), engine::Color::white());
    // A matrix left behind would move and turn whatever the GUI draws next.
    EXPECT_EQ(engine::GUI::matrix(), glm::mat4(1.0f));
}

TEST_F(Lines, TooShortLinesDrawNothingAndTheSoftTextureFadesAtItsEdges) {
    // The segment is 0.005 pixels long, under the limit of 0.01, so no quad may be recorded.
    DrawStraightLine::Draw({5, 5}, {5.005f, 5}, engine::Color::white(), 3, false);
    EXPECT_TRUE(engine::GUI::commands().empty());

    const engine::Texture2D* soft = DrawStraightLine::SoftLineTexture();
    ASSERT_EQ(soft->width(), 1);
    ASSERT_EQ(soft->height(), 3);
    // Only the middle of the three rows is opaque. Stretched over three times the width, each row
    // covers the width asked for, so a soft line of 2 keeps a core of about 2 within its 6 pixels.
    EXPECT_FLOAT_EQ(soft->GetPixel(0, 0).a, 0.0f);
    EXPECT_FLOAT_EQ(soft->GetPixel(0, 1).a, 1.0f);
    EXPECT_FLOAT_EQ(soft->GetPixel(0, 2).a, 0.0f);
    EXPECT_EQ(DrawStraightLine::LineTexture()->GetPixel(0, 0), engine::Color::white());
    EXPECT_EQ(DrawStraightLine::SoftLineTexture(), soft);  // made once
}

// The rect spans x 10 to 40 and y 20 to 60. Each line's centre lies 2 pixels outside its edge, and
// the side lines run 4 past the corners, from y 16 to 64. The checks rely on the drawing order
// top, left, right, bottom.
TEST_F(Lines, ABoxIsFourLinesMovedOutByTheGap) {
    DrawStraightLine::DrawBox({10, 20, 30, 40}, engine::Color::white(), 2, 1);
    const auto& quads = engine::GUI::commands();
    ASSERT_EQ(quads.size(), 4u);
    // Gives the centre of a quad's short side: the line's start for u of 0 and its end for u of 1.
    auto mid = [&](int i, float u) {
        return (Corner(quads[static_cast<std::size_t>(i)], u, 0) +
                Corner(quads[static_cast<std::size_t>(i)], u, 1)) *
               0.5f;
    };
    EXPECT_NEAR(glm::distance(mid(0, 0), engine::Vector2(10, 18)), 0, 1e-3f);  // top
    EXPECT_NEAR(glm::distance(mid(1, 1), engine::Vector2(8, 64)), 0, 1e-3f);   // left
    EXPECT_NEAR(glm::distance(mid(2, 0), engine::Vector2(42, 16)), 0, 1e-3f);  // right
    EXPECT_NEAR(glm::distance(mid(3, 1), engine::Vector2(40, 62)), 0, 1e-3f);  // bottom
}

}  // namespace
}  // namespace QV
