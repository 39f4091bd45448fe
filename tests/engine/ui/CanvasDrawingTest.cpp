// What canvases put into the frame's command list: camera canvases through their camera (and
// clicked through it), text cut to its visible characters and drawn in a swapped font, best
// fit, and sprites cut from authored sprite assets, nine-sliced.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

class CanvasDrawing : public testing::Test {
protected:
    void SetUp() override {
        InjectedInput::Default().Reset();
        Screen::width(400);
        Screen::height(200);
        // A fixed-width font: 10 units per character, 20 per line, at size 20.
        GUIStyle::SetTextMeasurer([](std::string_view t, const Font*, int size, FontStyle) {
            return Vector2(0.5f * static_cast<float>(size) * static_cast<float>(t.size()), static_cast<float>(size));
        });
    }
    void TearDown() override {
        GUIStyle::SetTextMeasurer(nullptr);
        InjectedInput::Default().Reset();
        Screen::ClearOverrides();
    }
    GameObject* Make(const std::string& name, GameObject* parent, Vector2 size) {
        GameObject* g = game.host().CreateGameObject(name);
        if (parent) g->transform()->SetParent(parent->transform(), false);
        g->AddComponent<RectTransform>()->sizeDelta = size;
        return g;
    }
    std::vector<const DrawCommand*> Commands(DrawCommandType type, DrawSource source) {
        std::vector<const DrawCommand*> out;
        for (const DrawCommand& c : game.host().renderer().frame().commands()) {
            if (c.type == type && c.source == source) out.push_back(&c);
        }
        return out;
    }
    std::string TextOf(const DrawCommand* c) { return std::string(game.host().renderer().frame().TextOf(*c)); }

    qvtest::TestGame game;
};

TEST_F(CanvasDrawing, ACameraCanvasCoversItsCameraAndIsClickedThroughIt) {
    GameObject* camObject = game.host().CreateGameObject("Camera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camObject->transform()->position({3, 1, -10});
    GameObject* root = Make("Canvas", nullptr, {0, 0});
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 5;
    root->AddComponent<GraphicRaycaster>();
    GameObject* panel = Make("Panel", root, {100, 50});
    panel->AddComponent<Image>()->color = Color::red();
    auto* button = panel->AddComponent<Button>();
    int clicks = 0;
    ScopedConnection c = button->onClick.Subscribe([&] { ++clicks; });
    GameObject* es = game.host().CreateGameObject("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    game.Step();

    // The canvas stands 5 units before the camera, its centre on the camera's axis.
    EXPECT_NEAR(root->transform()->position().z, -5.0f, 1e-4f);
    EXPECT_NEAR(root->transform()->position().x, 3.0f, 1e-4f);
    const auto quads = Commands(DrawCommandType::Quad, DrawSource::Canvas);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0]->corners[0].x, 150.0f, 0.01f);  // the 100 x 50 panel in the middle
    EXPECT_NEAR(quads[0]->corners[0].y, 75.0f, 0.01f);
    EXPECT_NEAR(quads[0]->corners[2].x, 250.0f, 0.01f);
    EXPECT_NEAR(quads[0]->corners[2].y, 125.0f, 0.01f);
    EXPECT_TRUE(Commands(DrawCommandType::Quad, DrawSource::GUI).empty());

    InjectedInput::Default().SetMousePosition({240, 120});
    InjectedInput::Default().ClickMouseButton(0);
    game.Step();
    InjectedInput::Default().SetMousePosition({260, 120});  // just outside
    InjectedInput::Default().ClickMouseButton(0);
    game.Step();
    EXPECT_EQ(clicks, 1);
}

// A camera that draws only part of the screen (bars beside a fixed aspect ratio) gets a
// canvas of its own part: a panel in the corner sits in the camera's corner, not under a bar.
TEST_F(CanvasDrawing, ACameraCanvasIsLaidOutInItsCamerasPartOfTheScreen) {
    GameObject* camObject = game.host().CreateGameObject("Camera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->rect = {0.1f, 0.0f, 0.8f, 1.0f};  // 320 x 200 from x = 40
    camObject->transform()->position({0, 0, -10});
    GameObject* root = Make("Canvas", nullptr, {0, 0});
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 5;
    GameObject* panel = Make("Panel", root, {100, 50});
    auto* layout = panel->GetComponent<RectTransform>();
    layout->anchorMin = layout->anchorMax = layout->pivot = {1, 0};
    panel->AddComponent<Image>()->color = Color::red();
    game.Step();
    const auto quads = Commands(DrawCommandType::Quad, DrawSource::Canvas);
    ASSERT_EQ(quads.size(), 1u);
    // Drawn in screen pixels from the top: the camera's bottom right corner is (360, 200).
    EXPECT_NEAR(quads[0]->corners[0].x, 260.0f, 0.01f);
    EXPECT_NEAR(quads[0]->corners[0].y, 150.0f, 0.01f);
    EXPECT_NEAR(quads[0]->corners[2].x, 360.0f, 0.01f);
    EXPECT_NEAR(quads[0]->corners[2].y, 200.0f, 0.01f);
}

TEST_F(CanvasDrawing, TextShowsItsVisibleCharactersInItsFontAndBestFitShrinksIt) {
    GameObject* root = Make("Canvas", nullptr, {0, 0});
    root->AddComponent<Canvas>();
    GameObject* box = Make("Line", root, {100, 40});
    auto* text = box->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "Hello <b>there</b> friend";  // wraps at 100: "Hello" / "there" / ...
    text->maxVisibleCharacters = 8;
    game.Step();
    auto texts = Commands(DrawCommandType::Text, DrawSource::Canvas);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(TextOf(texts[0]), "Hello");
    EXPECT_EQ(TextOf(texts[1]), "the");
    EXPECT_EQ(texts[1]->fontStyle, FontStyle::Bold);
    EXPECT_EQ(texts[0]->font.get(), nullptr);
    // The first line's top left is the rectangle's: (150, 80) on a 400 x 200 screen.
    EXPECT_NEAR(texts[0]->origin.x, 150.0f, 0.01f);
    EXPECT_NEAR(texts[0]->origin.y, 80.0f, 0.01f);

    Font other;
    other.name = "Other";
    text->font = &other;
    text->maxVisibleCharacters = -1;
    game.Step();
    texts = Commands(DrawCommandType::Text, DrawSource::Canvas);
    ASSERT_EQ(texts.size(), 2u);  // the third line is cut off by the 40-unit height
    EXPECT_EQ(texts[0]->font.get(), &other);

    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 4;
    text->resizeTextMaxSize = 30;
    // At 18, "Hello there" is 11 characters of 9 (99 wide) and "friend" a second line: 36 high.
    // At 19 it wraps into three lines of 19.
    EXPECT_EQ(text->fontSizeUsed(), 18);
    text->font = nullptr;  // the font goes before the frame that would draw it
}

TEST_F(CanvasDrawing, AnAuthoredSpriteCutsItsTextureAndSlicesKeepTheirBorders) {
    game.Write("Resources/Sprites/Frame.json",
               R"({"type": "Sprite", "texture": {"asset": "Textures/Sheet"}, "rect": {"x": 8, "y": 0, "width": 8, "height": 8},
                   "pixelsPerUnit": 100, "border": [2, 2, 2, 2]})");
    Texture2D sheet(16, 8);
    const auto png = sheet.EncodeToPNG();
    game.Write("Resources/Textures/Sheet.png", std::string(png.begin(), png.end()));
    ASSERT_TRUE(game.Load({}));
    auto* sprite = game.host().resources().Load<Sprite>("Sprites/Frame");
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->uvRect(), Rect(0.5f, 0, 0.5f, 1));

    GameObject* root = Make("Canvas", nullptr, {0, 0});
    root->AddComponent<Canvas>();
    GameObject* panel = Make("Panel", root, {40, 20});
    auto* image = panel->AddComponent<Image>();
    image->sprite = sprite;
    image->type = Image::Type::Sliced;
    game.Step();
    const auto quads = Commands(DrawCommandType::Quad, DrawSource::Canvas);
    ASSERT_EQ(quads.size(), 9u);
    // The bottom-left corner piece: 2 x 2 units at the panel's corner, the sprite's corner texels.
    const DrawCommand* corner = quads[0];
    EXPECT_NEAR(corner->corners[3].x, 180.0f, 0.01f);
    EXPECT_NEAR(corner->corners[3].y, 110.0f, 0.01f);
    EXPECT_NEAR(corner->corners[1].x - corner->corners[3].x, 2.0f, 0.01f);
    EXPECT_NEAR(corner->uv.x, 0.5f, 1e-5f);
    EXPECT_NEAR(corner->uv.width, 2.0f / 16.0f, 1e-5f);
    // The middle stretches over the rest: 36 x 16.
    EXPECT_NEAR(quads[4]->corners[1].x - quads[4]->corners[0].x, 36.0f, 0.01f);
}

}  // namespace
}  // namespace engine
