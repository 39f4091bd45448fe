// A scene seen through its 2D camera, drawn headless and compared with a reference image:
// sprites by layer and order, rotated and mirrored, the view moved by the follow camera, bars
// for a 3:2 view and the cursor; then exact checks of the bars and of a fade.
//
// After a deliberate change of the drawing, write a new reference with
// QV_UPDATE_REFERENCES=1 and look at it before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Storage.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "qv/control/PlayerInput.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Color32;

// Draws a small sprite scene headless and judges the pixels of the captured frame. StartScene
// writes textures, sprite records and game.json into the game's files, calls Start to load them,
// then adjusts the live objects; Frame steps once and hands back the latest capture. One test
// compares the whole picture with the PNG at this path, within a tolerance, and the other reads
// single pixels for the bars and the fade. Each test has to call StartScene before its first step.
const std::filesystem::path kReference =
    std::filesystem::path(QV_FIXTURES_DIR) / "cameras" / "drawn_scene.png";

class DrawnScene : public qvtest::CameraFixture {
protected:
    // Writes a PNG coloured by calling pixel for each x and y, row by row, and a sprite record
    // that names it. At 4 pixels per unit an 8 x 8 texture becomes a sprite 2 units square. The
    // callback is a plain function pointer, so a lambda passed here cannot capture anything.
    void WriteTexture(const std::string& name, int w, int h, Color32 (*pixel)(int x, int y)) {
        engine::Texture2D texture(w, h);
        std::vector<Color32> pixels(static_cast<size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y * w + x)] = pixel(x, y);
        texture.SetPixels32(pixels);
        const auto png = texture.EncodeToPNG();
        game.Write("Resources/Textures/" + name + ".png", std::string(png.begin(), png.end()));
        game.Write("Resources/Sprites/" + name + ".json",
                   R"({"type": "Sprite", "texture": {"asset": "Textures/)" + name +
                       R"("}, "pixelsPerUnit": 4})");
    }
    // Pastes its arguments straight into JSON text. The position has to be an array such as [4,
    // -2, 0], and fields lands inside the component after the sprite entry, so it is either empty
    // or begins with a comma.
    static std::string Sprite(const std::string& name, const std::string& at,
                              const std::string& fields) {
        return R"({"name": ")" + name + R"(", "position": )" + at +
               R"(, "components": [{"type": "SpriteRenderer",
            "sprite": {"asset": "Sprites/)" +
               name + R"("})" + fields + "}]}";
    }
    void StartScene() {
        WriteTexture("Floor", 96, 40, [](int x, int y) {
            return ((x / 8 + y / 8) % 2) ? Color32(90, 110, 140, 255) : Color32(60, 80, 110, 255);
        });
        WriteTexture("Red", 8, 8, [](int, int) { return Color32(220, 40, 40, 255); });
        WriteTexture("Blue", 8, 8, [](int, int) { return Color32(40, 80, 220, 255); });
        WriteTexture("Green", 12, 4, [](int, int) { return Color32(40, 200, 80, 255); });
        // An arrow pointing left, mirrored by the renderer to point right.
        WriteTexture("Arrow", 8, 8, [](int x, int y) {
            // Row 4 is solid from x 0, and each row away from it starts 2 pixels further right:
            // row 5 at x 2, row 7 at x 6. Row 0 would need x 8 and stays clear, so the tip is on
            // the left.
            return std::abs(y - 4) * 2 <= x ? Color32(250, 220, 60, 255) : Color32(0, 0, 0, 0);
        });
        WriteTexture("Pointer", 4, 4, [](int, int) { return Color32(255, 255, 255, 255); });
        game.Write("game.json",
                   R"({"scenes": ["Main"], "sortingLayers": ["Back", "Default", "Front"]})");
        // Red and Blue are 2 units square with centres half a unit apart on each axis, so they
        // overlap. Red has the higher order but Blue sits in a later layer, which lets the picture
        // show that layer counts before order.
        const std::string objects =
            Sprite("Floor", "[0, 0, 0]", R"(, "sortingLayerName": "Back")") + ", " +
            Sprite("Red", "[-1, 0.5, 0]", R"(, "sortingOrder": 2)") + ", " +
            Sprite("Blue", "[-0.5, 0, 0]", R"(, "sortingLayerName": "Front")") + ", " +
            Sprite("Green", "[4, -2, 0]", "") + ", " +
            Sprite("Arrow", "[1, 2.5, 0]", R"(, "flipX": true)") +
            R"(, {"name": "Target", "id": 5, "position": [2, 0, 0]},
            {"name": "Follow", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true},
                {"type": "GameCamera2D", "targetIsPlayer": false, "target": {"object": 5}, "lockHorizontal": false,
                 "afterOffset": [1, 0], "dampSpeed": 1}]})";
        Start(
            std::string(kNoBlackOut) +
                R"(, "aspectRatioEnforcement": "Fixed", "wantedAspectRatio": 1.5)",
            R"(, "allowMainCursor": true, "pointerIcon": {"texture": {"asset": "Textures/Pointer"}, "size": 0.05})",
            objects);
        // These calls work on live objects and so have to follow Start. The mouse delegate pins
        // the pointer at (140, 30), which keeps the cursor in the same place on each run.
        engine::GameObject::Find("Green")->transform()->eulerAngles({0, 0, 30});
        main->SetGameCamera(engine::GameObject::Find("Follow")->GetComponent<_Camera>());
        main->SetDefaultFadeTexture(engine::Texture2D::blackTexture());
        KickStarter::playerInput()->InputMousePositionDelegate = [](bool) { return engine::Vector2(140, 30); };
    }
    // Falls back to a default-built image when nothing was captured, so a test fails on its checks
    // instead of following a null pointer. The result refers to the captured image and is no copy:
    // finish reading it before stepping again.
    const engine::FrameImage& Frame() {
        game.Step();
        const engine::FrameImage* image = engine::FrameCapture::LastFrame();
        static const engine::FrameImage none;
        return image ? *image : none;
    }
};

TEST_F(DrawnScene, MatchesItsReferenceImage) {
    StartScene();
    game.Step(3);
    const engine::FrameImage& frame = Frame();
    ASSERT_EQ(frame.width, 200);
    // With the variable set, the comparison below reads back the file just written, so such a run
    // says nothing about whether the drawing is right.
    if (std::getenv("QV_UPDATE_REFERENCES")) {
        const auto png = engine::ImageCodec::EncodePng(frame.width, frame.height, frame.pixels);
        ASSERT_TRUE(engine::Storage::WriteFileAtomic(
            kReference, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
    }
    const std::optional<std::string> bytes = engine::Storage::ReadFile(kReference);
    ASSERT_TRUE(bytes) << kReference;
    engine::Texture2D reference;
    ASSERT_TRUE(reference.LoadImage(std::vector<std::uint8_t>(bytes->begin(), bytes->end())));
    // The loop below indexes the reference by the frame's pixel count, so both sizes have to agree
    // before it runs.
    ASSERT_EQ(reference.width(), frame.width);
    ASSERT_EQ(reference.height(), frame.height);
    const auto& expected = reference.GetPixels32();
    size_t close = 0;
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
        const Color32 a = frame.pixels[i];
        const Color32 b = expected[i];
        // A pixel is close when red, green and blue are each within 2 steps; alpha is not
        // compared.
        close += std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    }
    // Of the 20,000 pixels in a 200 x 100 frame, 100 may differ by more, which leaves room for
    // small differences along edges such as those of the rotated sprite.
    EXPECT_GE(static_cast<double>(close), 0.995 * static_cast<double>(frame.pixels.size()));
}

TEST_F(DrawnScene, TheBarsAreBlackAndAQuarterFadeOverWhiteIsThreeQuartersBright) {
    StartScene();
    const engine::FrameImage& frame = Frame();
    for (int y = 0; y < frame.height; ++y) {
        // A 3:2 view 100 pixels high is 150 wide, which leaves 25 columns on each side: 0 to 24
        // and 175 to 199. The columns tested include the outermost and innermost of each bar.
        for (int x : {0, 10, 24, 175, 190, 199}) {
            const Color32 c = frame.pixels[static_cast<size_t>(y * frame.width + x)];
            ASSERT_EQ(c, Color32(0, 0, 0, 255)) << x << "," << y;
        }
    }
    // The middle of the view has to show something, or a wholly black frame would pass the check
    // of the bars.
    EXPECT_NE(frame.pixels[static_cast<size_t>(50 * frame.width + 100)], Color32(0, 0, 0, 255));

    // White everywhere, then a quarter of black over it.
    for (engine::GameObject* object :
         {engine::GameObject::Find("Red"), engine::GameObject::Find("Blue"),
          engine::GameObject::Find("Green"), engine::GameObject::Find("Arrow")}) {
        object->SetActive(false);
    }
    auto* floor = engine::GameObject::Find("Floor")->GetComponent<engine::SpriteRenderer>();
    floor->sprite->texture = engine::Texture2D::whiteTexture();
    // Scaled this far the floor covers the view wherever the follow camera stands.
    floor->transform()->localScale({100, 100, 1});
    main->alpha = 0.25f;
    const engine::FrameImage& faded = Frame();
    // Column 60 is inside the view and well away from the pointer at column 140. Black at 0.25
    // over white leaves 255 x 0.75 = 191.25.
    const Color32 c = faded.pixels[static_cast<size_t>(70 * faded.width + 60)];
    EXPECT_NEAR(c.r, 191, 1);
    EXPECT_NEAR(c.g, 191, 1);
    EXPECT_NEAR(c.b, 191, 1);
}

}  // namespace
}  // namespace QV
