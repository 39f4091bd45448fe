// Framework-drawn menus in the frame image: a fade blends the menu over the scene, and the
// drawing goes scene, camera canvases, overlay canvases by sorting order, then the GUI.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/qv/menus/MenuFixture.h"

namespace QV::menutest {
namespace {

// A full-screen overlay canvas of one colour, at a sorting order.
std::string Overlay(const std::string& name, int order, const std::string& colour) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"},
               {"type": "Canvas", "sortingOrder": )" +
           std::to_string(order) + R"(}], "children": [{"name": "Fill", "components": [
               {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                "sizeDelta": [0, 0]}, {"type": "Image", "color": )" +
           colour + "}]}]}";
}

class MenuDrawing : public MenuFixture {
protected:
    void StartRed(const std::string& extraObjects = "") {
        Start(R"([{"type": "Menu", "id": 1, "title": "Red", "sizeType": "AbsolutePixels",
                   "manualSize": [200, 100], "positionType": "Manual", "manualPosition": [50, 50],
                   "transitionType": "Fade", "fadeSpeed": 1}])",
              "", "", extraObjects);
        red = std::make_unique<engine::Texture2D>(2, 2);
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y) red->SetPixel(x, y, engine::Color::red());
        red->Apply();
        menu = Named("Red");
        menu->backgroundTexture = red.get();
    }

    // Rows from the bottom of the frame.
    engine::Color32 Pixel(int x, int y) {
        const engine::FrameImage* image = game.host().renderer().LastFrameImage();
        return image->pixels[static_cast<size_t>(y * image->width + x)];
    }

    std::unique_ptr<engine::Texture2D> red;
    Menu* menu = nullptr;
};

TEST_F(MenuDrawing, ASolidMenuHalfFadedInIsHalfItsColourOverBlack) {
    StartRed();
    ASSERT_TRUE(menu->TurnOn(true));
    Frames(8);  // half of its one second
    ASSERT_NEAR(menu->transitionProgress, 0.5f, 1e-5f);
    const engine::Color32 centre = Pixel(500, 400);
    EXPECT_EQ(centre.r, 128);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    const engine::Color32 outside = Pixel(100, 100);
    EXPECT_EQ(outside.r, 0);
    Frames(8);
    EXPECT_EQ(Pixel(500, 400).r, 255);
}

TEST_F(MenuDrawing, TheGUIDrawsOverCanvasesAndCanvasesBySortingOrder) {
    StartRed(Overlay("Green", 5, "[0, 1, 0, 1]") + "," + Overlay("Blue", 1, "[0, 0, 1, 1]"));
    menu->TurnOn(false);
    Frames(1);
    const engine::Color32 centre = Pixel(500, 400);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    const engine::Color32 corner = Pixel(20, 20);
    EXPECT_EQ(corner.g, 255);  // the higher sorting order on top
    EXPECT_EQ(corner.b, 0);
}

}  // namespace
}  // namespace QV::menutest
