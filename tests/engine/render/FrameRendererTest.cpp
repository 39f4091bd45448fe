// Frames drawn headless: cameras clear their viewports by depth, the GUI draws textures,
// tints, rotated quads and text, debug lines stay for their time, and the finished frame is
// what screen grabs read.

#include "engine/render/FrameRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/ResourceStore.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIEvent.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/Debug.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// Frame pixels are addressed from the top, as GUI rectangles are.
Color32 At(const FrameImage& image, int x, int yFromTop) {
    // Rows are stored bottom first, so in a frame 100 high yFromTop 0 reads row 99. Nothing is
    // range checked; x and y must lie inside the image.
    return image.pixels[static_cast<size_t>(image.height - 1 - yFromTop) *
                            static_cast<size_t>(image.width) +
                        static_cast<size_t>(x)];
}

// The caller owns the texture and must keep it alive while frames are stepped, because the draw
// callbacks hold only a raw pointer to it.
std::unique_ptr<Texture2D> Solid(Color32 c, int w = 8, int h = 8) {
    auto t = std::make_unique<Texture2D>(w, h);
    std::vector<Color32> px(static_cast<size_t>(w * h), c);
    t->SetPixels32(px);
    return t;
}

class Drawer : public Behaviour {
public:
    // Tests assign lambdas that capture their locals by reference, so those locals must outlive
    // every step that draws.
    std::function<void()> draw;
    void OnGUI() override {
        // Calling an empty std::function throws, and tests that draw nothing through the GUI leave
        // this one unset.
        if (draw) draw();
    }
};

class FrameDrawing : public testing::Test {
protected:
    void SetUp() override {
        Screen::width(200);
        Screen::height(100);
        drawer = game.host().CreateGameObject("Drawer")->AddComponent<Drawer>();
    }
    void TearDown() override { Screen::ClearOverrides(); }
    // Each call steps the game once, so two calls look at two successive frames. If no frame was
    // captured the expectation fails and a static empty image is returned, which keeps the
    // reference valid after the return.
    const FrameImage& Frame() {
        game.Step();
        const FrameImage* image = FrameCapture::LastFrame();
        EXPECT_NE(image, nullptr);
        static const FrameImage empty;
        return image ? *image : empty;
    }

    qvtest::TestGame game;
    Drawer* drawer = nullptr;
};

TEST_F(FrameDrawing, CamerasClearTheirViewportsByDepthAndTheRestStaysBlack) {
    auto addCamera = [&](float depth, Rect viewport, Color background, CameraClearFlags flags) {
        auto* c = game.host().CreateGameObject("Camera")->AddComponent<Camera>();
        c->depth = depth;
        c->rect = {viewport.x, viewport.y, viewport.width, viewport.height};
        c->backgroundColor = background;
        c->clearFlags = flags;
    };
    // Added on top first; the lower depth draws first and is covered where they overlap.
    addCamera(1, {0.5f, 0, 0.5f, 1}, Color::red(), CameraClearFlags::SolidColor);
    // Blue spans x 0 to 150 and red 100 to 200. Pixel 120 lies in the overlap and must be red,
    // since depth 1 draws after depth 0.
    addCamera(0, {0, 0, 0.75f, 1}, Color::blue(), CameraClearFlags::Skybox);
    addCamera(2, {0, 0, 1, 0.5f}, Color::green(), CameraClearFlags::Depth);  // clears no colour
    const FrameImage& f = Frame();
    EXPECT_EQ(At(f, 10, 50), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(f, 120, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(f, 190, 90), Color32(255, 0, 0, 255));
    const auto& commands = game.host().renderer().frame().commands();
    // Three cameras give two commands because the one that clears only depth adds none. Blue comes
    // first although it was created second, so the order follows depth.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].color, Color::blue());
}

TEST_F(FrameDrawing, GUITexturesTintAndScaleModesLandWhereAsked) {
    auto red = Solid({255, 0, 0, 255}, 20, 10);  // twice as wide as high
    drawer->draw = [&] {
        GUI::DrawTexture({0, 0, 40, 40}, red.get());  // stretched over the square
        GUI::DrawTexture({50, 0, 40, 40}, red.get(), ScaleMode::ScaleToFit);  // 40 x 20, centred
        GUI::color({1, 1, 1, 0.25f});
        GUI::DrawTexture({100, 0, 40, 40}, Texture2D::whiteTexture());
        // The tint is GUI state that stays in force for later draws until it is set again.
        GUI::color(Color::white());
    };
    const FrameImage& f = Frame();
    EXPECT_EQ(At(f, 20, 35), Color32(255, 0, 0, 255));
    // The fitted image is 20 high in a square of 40, so it covers y 10 to 30. Row 5 is in the
    // empty band above it, and row 20 is inside.
    EXPECT_EQ(At(f, 70, 5), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(f, 70, 20), Color32(255, 0, 0, 255));
    // A quarter of white over black.
    EXPECT_NEAR(At(f, 120, 20).r, 64, 1);
}

TEST_F(FrameDrawing, TheMatrixRotatesQuadsAndGroupsClipAndDepthOrders) {
    auto green = Solid({0, 255, 0, 255});
    auto blue = Solid({0, 0, 255, 255});
    drawer->draw = [&] {
        // A 60 x 10 bar turned by 90 degrees about (50, 50) stands upright.
        GUI::matrix(glm::translate(glm::mat4(1), glm::vec3(50, 50, 0)) *
                    glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(0, 0, 1)) *
                    glm::translate(glm::mat4(1), glm::vec3(-50, -50, 0)));
        // The turn maps x 20..80, y 45..55 onto x 45..55, y 20..80. Hence (50, 25) is green, while
        // (25, 50), which the unturned bar would cover, is not.
        GUI::DrawTexture({20, 45, 60, 10}, green.get());
        // Back to the identity, or the group and the squares below would be turned as well.
        GUI::matrix(glm::mat4(1));
        GUI::BeginGroup({150, 10, 20, 20});
        // Coordinates are relative to the group, so this quad starts at (140, 0) on screen and is
        // cut to x 150..170, y 10..30. The samples at x 145 and y 35 fall just outside that cut.
        GUI::DrawTexture({-10, -10, 100, 100}, blue.get());
        GUI::EndGroup();
        GUI::depth(-1);  // drawn over the later green square though called first
        GUI::DrawTexture({100, 60, 20, 20}, blue.get());
        GUI::depth(0);
        GUI::DrawTexture({100, 60, 20, 20}, green.get());
    };
    const FrameImage& f = Frame();
    EXPECT_EQ(At(f, 50, 25).g, 255);
    EXPECT_EQ(At(f, 25, 50).g, 0);
    EXPECT_EQ(At(f, 160, 20), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(f, 145, 20), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(f, 160, 35), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(f, 110, 70), Color32(0, 0, 255, 255));
}

TEST_F(FrameDrawing, LabelsDrawTheirTextInTheStyleColourInsideTheirRectangle) {
    GUIStyle style;
    style.normal.textColor = Color::yellow();
    style.fontSize = 20;
    style.alignment = TextAnchor::MiddleCenter;
    drawer->draw = [&] { GUI::Label({0, 0, 200, 100}, "Hello", style); };
    const FrameImage& f = Frame();
    int lit = 0;
    int outside = 0;
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const Color32 c = At(f, x, y);
            // High red with low blue picks out yellow against the black frame; faint glyph edges
            // are not counted. The conditional chooses which counter to increment: the 80 x 40
            // area around the centre, or everywhere else.
            if (c.r > 128 && c.b < 64) (x > 60 && x < 140 && y > 30 && y < 70 ? lit : outside)++;
        }
    }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(outside, 0);
    const auto& texts = game.host().renderer().frame();
    ASSERT_EQ(texts.commands().size(), 1u);
    // The text is looked up through the frame that holds the command, not read from the command
    // itself.
    EXPECT_EQ(texts.TextOf(texts.commands()[0]), "Hello");
}

class Grabber : public Behaviour {
public:
    std::unique_ptr<Texture2D> grab;
    // The routine starts here but suspends until the end of the frame, so the grab is taken after
    // OnGUI has painted the screen white. Until then grab stays null.
    void Start() override { StartRoutine(Grab()); }
    void OnGUI() override { GUI::DrawTexture({0, 0, 200, 100}, Texture2D::whiteTexture()); }
    Routine Grab() {
        co_await WaitForEndOfFrame{};
        grab = ScreenCapture::CaptureScreenshotAsTexture();
    }
};

TEST_F(FrameDrawing, AGrabAtTheEndOfTheFrameSeesThatFrameAndReadPixelsCopiesABlock) {
    auto* grabber = game.host().CreateGameObject("Grabber")->AddComponent<Grabber>();
    // A single step has to cover Start, OnGUI and the resumed routine, as the grab is checked
    // right after it.
    game.Step();
    ASSERT_NE(grabber->grab, nullptr);
    EXPECT_EQ(grabber->grab->width(), 200);
    EXPECT_EQ(grabber->grab->GetPixel(100, 50), Color::white());

    Texture2D block(10, 10);
    // The block asks for x 195 to 205 of a frame 200 wide, so columns 0 to 4 receive pixels and
    // columns 5 to 9 have no source. Column 2 is white and column 7 reads clear.
    block.ReadPixels({195, 0, 10, 10}, 0, 0);  // half of it lies off the frame
    EXPECT_EQ(block.GetPixel(2, 2), Color::white());
    EXPECT_EQ(block.GetPixel(7, 2), Color::clear());

    // Through a render texture: half size, read back while active.
    RenderTexture* rt = RenderTexture::GetTemporary(100, 50);
    ASSERT_TRUE(Graphics::Blit(grabber->grab.get(), rt));
    // While a render texture is active, ReadPixels reads from it and not from the finished frame.
    // It is deactivated before its release so that no later read is left pointing at it.
    RenderTexture::active(rt);
    Texture2D small(100, 50);
    small.ReadPixels({0, 0, 100, 50}, 0, 0);
    RenderTexture::active(nullptr);
    RenderTexture::ReleaseTemporary(rt);
    EXPECT_EQ(small.GetPixel(50, 25), Color::white());

    // The same frame as a file; its pixels linear for games that keep textures linear.
    qvtest::TempFolder folder;
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(folder.path() / "shot.png"));
    const std::optional<std::string> bytes = Storage::ReadFile(folder.path() / "shot.png");
    ASSERT_TRUE(bytes);
    // Starts without a size; LoadImage takes the dimensions from the file.
    Texture2D file;
    ASSERT_TRUE(file.LoadImage(std::vector<std::uint8_t>(bytes->begin(), bytes->end())));
    EXPECT_EQ(file.width(), 200);
    EXPECT_EQ(file.GetPixel(10, 10), Color::white());
    EXPECT_NEAR(ColorSpace::GammaToLinearSpace(0.5f), 0.21404f, 1e-4f);
    // 128 / 255 is about 0.502, which is about 0.216 in linear light, and 0.216 * 255 rounds to
    // 55. Alpha is not a colour and stays 77.
    EXPECT_EQ(ColorSpace::ToLinear(Color32(255, 128, 0, 77)), Color32(255, 55, 0, 77));
    EXPECT_NEAR(ColorSpace::LinearToGammaSpace(ColorSpace::GammaToLinearSpace(0.3f)), 0.3f, 1e-5f);
}

TEST(Textures, PngBytesAndResourceFilesRoundTripBottomRowFirst) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, Color::red());   // bottom left
    t.SetPixel(2, 1, Color::blue());  // top right
    const auto png = t.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.GetPixel(0, 0), Color::red());
    EXPECT_EQ(back.GetPixel(2, 1), Color::blue());
    // Never set, so this also shows that a transparent pixel survives the encoding.
    EXPECT_EQ(back.GetPixel(1, 1), Color::clear());

    qvtest::TestGame game;
    const std::string bytes(png.begin(), png.end());
    game.Write("Resources/Textures/Corner.png", bytes);
    game.Write("Resources/Textures/Broken.png", "not an image");
    // The files are written before loading. The broken image does not fail the load as a whole: it
    // only yields null when asked for and an error in the log.
    ASSERT_TRUE(game.Load({}));
    auto* loaded = game.host().resources().Load<Texture2D>("Textures/Corner");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "Corner");
    EXPECT_EQ(loaded->GetPixel(2, 1), Color::blue());
    EXPECT_EQ(game.host().resources().Load("Textures/Broken"), nullptr);
    EXPECT_TRUE(game.log().Contains(LogType::Error, "Broken.png"));

    // Hostile bytes and bad blocks change nothing.
    EXPECT_FALSE(back.LoadImage(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(back.width(), 3);
    std::vector<Color> colors(4, Color::green());
    // Columns 2 and 3 are asked for in a texture 3 wide, so the block is refused.
    EXPECT_FALSE(back.SetPixels(2, 0, 2, 2, colors));
    EXPECT_EQ(Texture2D(-1, 5).width(), 0);
}

TEST_F(FrameDrawing, DebugLinesShowThroughTheCameraForTheirTime) {
    auto* camera = game.host().CreateGameObject("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->transform()->position({0, 0, -10});
    // Across the middle, and one wholly behind the camera that must not show.
    Debug::DrawRay({-3, 0, 0}, {6, 0, 0}, Color::red(), 0.05f);
    // At z -20 it lies behind the camera at -10. It lasts a full second, so its absence below
    // cannot come from having expired.
    Debug::DrawLine({-3, 1, -20}, {3, 1, -20}, Color::green(), 1.0f);
    const Color32 red(255, 0, 0, 255);
    // Every Frame() call advances time, so the order and number of calls matter: red shows in the
    // first two frames and must be gone by the fifth.
    EXPECT_EQ(At(Frame(), 100, 50), red);
    EXPECT_EQ(At(Frame(), 100, 50), red) << "kept for its duration";
    EXPECT_NE(At(Frame(), 100, 40), Color32(0, 255, 0, 255));
    Frame();
    EXPECT_NE(At(Frame(), 100, 50), red) << "dropped after 0.05 s";
}

}  // namespace
}  // namespace engine
