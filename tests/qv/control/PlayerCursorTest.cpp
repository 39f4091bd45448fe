// The cursor as the player sees it: drawn by the GUI at the pointer, sent to the system
// cursor only when its frame changes, to an engine-UI image once when it hides, and kept over
// the menu it is limited to.

#include <gtest/gtest.h>

#include "engine/gui/GUI.h"
#include "engine/input/Cursor.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "qv/cameras/MainCamera.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/UICursor.h"
#include "qv/core/EventManager.h"
#include "qv/cursors/CursorManager.h"
#include "qv/menus/Menu.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

// Runs the player's cursor in a small game started from JSON settings and checks what Software,
// Hardware and EngineUI rendering do with the walk icon. StartWith comes first in a test: it
// writes the icon sheet, starts the game, pins the pointer at (50, 25) and subscribes to the
// hardware cursor event, whose notices are tallied in withTexture and withoutTexture. The tests
// then step frames and compare those tallies, the GUI's draw commands, a RawImage or the camera's
// limited point. The expected numbers belong to a screen 200 pixels wide and 100 high.
class Cursor : public qvtest::CameraFixture {
protected:
    // The cursor settings: the rendering mode and a walk icon animated over a 2 x 2 sheet.
    void StartWith(const char* rendering, const char* mode = "Auto") {
        // The sheet has to be written before Start, because the settings name it as an asset. Four
        // pixels a side, cut into 2 x 2 cells, leave 2 x 2 pixels for each animation frame.
        engine::Texture2D sheet(4, 4);
        const auto png = sheet.EncodeToPNG();
        game.Write("Resources/Textures/Walk.png", std::string(png.begin(), png.end()));
        Start(kNoBlackOut, std::string(R"(, "cursorRendering": ")") + rendering +
                               R"(", "cursorMode": ")" + mode + R"(", "allowMainCursor": true,
            "allowWalkCursor": true, "walkIcon": {"texture": {"asset": "Textures/Walk"}, "isAnimated": true,
            "numFrames": 4, "numCols": 2, "numRows": 2, "animSpeed": 4, "size": 0.1})");
        cursor = KickStarter::playerCursor();
        ASSERT_NE(cursor, nullptr);
        KickStarter::playerInput()->InputMousePositionDelegate = [](bool) { return engine::Vector2(50, 25); };
        // Subscribing after Start keeps anything sent while the game starts out of the tallies.
        sent = EventManager::OnSetHardwareCursor.Subscribe(
            [this](engine::Texture2D* texture, engine::Vector2) {
                texture ? ++withTexture : ++withoutTexture;
            });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is disconnected before the game is torn down.
        sent.Disconnect();
        CameraFixture::TearDown();
    }
    PlayerCursor* cursor = nullptr;
    int withTexture = 0;
    int withoutTexture = 0;
    engine::EventConnection sent;
};

TEST_F(Cursor, SoftwareDrawsTheAnimatedWalkIconAtThePointer) {
    StartWith("Software");
    game.Step();
    const engine::GUICommand* drawn = nullptr;
    for (const auto& c : engine::GUI::commands()) {
        if (c.type == engine::GUICommandType::TextureWithTexCoords) drawn = &c;
    }
    ASSERT_NE(drawn, nullptr);
    // A tenth of the playable width, centred on the pointer (50, 25 from the bottom).
    EXPECT_FLOAT_EQ(drawn->rect.width, 20.0f);
    // The pointer is 25 from the bottom, so 75 from the top of 100; taking half of the 20-pixel
    // icon off 50 and 75 gives 40 and 65.
    EXPECT_FLOAT_EQ(drawn->rect.x, 40.0f);
    EXPECT_FLOAT_EQ(drawn->rect.y, 65.0f);
    // Texture coordinates run from the bottom, so the sheet's first frame, at the top left, starts
    // at v = 0.5.
    EXPECT_EQ(drawn->texCoords, engine::Rect(0, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(cursor->GetSelectedCursor(), -1);
}

TEST_F(Cursor, AnAnimatedHardwareCursorIsSentOnlyWhenItsFrameChanges) {
    StartWith("Hardware", "ForceSoftware");
    const int before = engine::Cursor::setCursorCount();
    game.Step(60);  // four frames a second: a new frame every 15
    // Sixty frames at 15 to an animation frame make four changes; the fifth allows for where in
    // the cycle the count begins.
    EXPECT_GE(withTexture, 4);
    EXPECT_LE(withTexture, 5);
    EXPECT_EQ(engine::Cursor::setCursorCount() - before, withTexture);
    EXPECT_EQ(engine::Cursor::mode(), engine::CursorMode::ForceSoftware);  // the manager's mode
}

TEST_F(Cursor, AHiddenCursorSendsOneEmptyTextureNotOnePerFrame) {
    StartWith("EngineUI");
    game.Step(3);
    cursor->ForceOffCursor(true);
    game.Step(20);
    EXPECT_EQ(withoutTexture, 1);
    // Showing the cursor rearms the notice, so hiding it again sends a second empty texture.
    cursor->ForceOffCursor(false);
    game.Step(2);
    cursor->ForceOffCursor(true);
    game.Step(5);
    EXPECT_EQ(withoutTexture, 2);
    EXPECT_TRUE(game.log().Contains("Engine UI cursor rendering will not work"));
}

TEST_F(Cursor, TheUICursorShowsWhatIsSentAndFollowsThePointerInCanvasUnits) {
    StartWith("EngineUI");
    engine::GameObject* canvasObject = game.host().CreateGameObject("CursorCanvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 100};  // width ratio 0.5, height ratio 1
    scaler->matchWidthOrHeight = 0.5f;         // 0.75
    engine::GameObject* imageObject = game.host().CreateGameObject("Image");
    imageObject->transform()->SetParent(canvasObject->transform(), false);
    auto* rect = imageObject->AddComponent<engine::RectTransform>();
    auto* image = imageObject->AddComponent<engine::RawImage>();
    auto* ui = canvasObject->AddComponent<UICursor>();
    ui->rawImageToControl = image;
    ui->rectTransformToPosition = rect;
    ui->updateImageNativeSize = false;
    // Textures are sent on a change of animation frame, so a UI added later has to wait for the
    // next one; 16 frames cover a whole 15-frame interval.
    game.Step(16);  // the walk icon's next frame is sent
    EXPECT_EQ(canvasObject->GetComponent<engine::Canvas>()->sortingOrder, 100);
    EXPECT_NE(image->texture.get(), nullptr);
    EXPECT_TRUE(image->enabled());
    // Positions count from the canvas centre: -50 / 0.75 is about -66.7 and -25 / 0.75 about
    // -33.3.
    EXPECT_NEAR(rect->localPosition().x, (50.0f - 100.0f) / 0.75f, 1e-4f);
    EXPECT_NEAR(rect->localPosition().y, (25.0f - 50.0f) / 0.75f, 1e-4f);
    cursor->ForceOffCursor(true);
    game.Step();
    EXPECT_FALSE(image->enabled());
}

TEST_F(Cursor, APointerLimitedToAMenuStaysOverIt) {
    StartWith("Software");
    const MainCamera* camera = KickStarter::mainCamera();
    ASSERT_NE(camera, nullptr);
    Menu menu;
    menu.rect = engine::Rect(20, 10, 40, 30);  // GUI rectangle: y from the top of 100 px
    cursor->LimitCursorToMenu(&menu);
    // Ten to 40 from the top is 60 to 90 from the bottom, and x runs from 20 to 60. A point
    // outside moves to the nearest edge on each axis, so (5, 95) becomes (20, 90); a point inside
    // is left alone.
    EXPECT_EQ(camera->LimitToAspect({5, 95}), engine::Vector2(20, 90));
    EXPECT_EQ(camera->LimitToAspect({150, 5}), engine::Vector2(60, 60));
    EXPECT_EQ(camera->LimitToAspect({30, 70}), engine::Vector2(30, 70));
    cursor->LimitCursorToMenu(nullptr);
    EXPECT_EQ(camera->LimitToAspect({150, 5}), engine::Vector2(150, 5));
}

}  // namespace
}  // namespace QV
