// Where menus go: above the speaking character or the player (drawn by the framework or on a
// canvas, and a per-line copy that stays where it first appeared), and inside the playable
// area that the bars of an enforced aspect ratio leave.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Player.h"
#include "qv/speech/Dialog.h"
#include "tests/qv/menus/MenuFixture.h"

namespace QV::menutest {
namespace {

// The camera sees 12.5 x 10 units on the 1000 x 800 screen: Bob at (2, 1) is at pixel
// (660, 320) from the top left, Hero at (-2.5, -1) at (300, 480).
constexpr const char* kPeople = R"(
    {"name": "Bob", "position": [2, 1, 0], "components": [{"type": "NPC"}]},
    {"name": "Hero", "position": [-2.5, -1, 0], "components": [{"type": "Player"}]})";

constexpr const char* kSpeech = R"(, "scrollSubtitles": false, "displayForever": true)";

// A 100 x 40 framework-drawn menu.
std::string Box(int id, const std::string& title, const std::string& fields) {
    return R"({"type": "Menu", "id": )" + std::to_string(id) + R"(, "title": ")" + title +
           R"(", "sizeType": "AbsolutePixels", "manualSize": [100, 40],
               "elements": [{"type": "MenuLabel", "label": "x"}])" +
           fields + "}";
}

class MenuPlacement : public MenuFixture {
protected:
    void TearDown() override { engine::Screen::ClearOverrides(); }  // some cases set a safe area

    void StartPeople(const std::string& menuList) {
        Start(menuList, "", kSpeech, kPeople);
        for (Char* c : engine::FindAll<Char>(true)) {
            if (c->gameObject()->name == "Bob") bob = c;
            if (auto* p = dynamic_cast<Player*>(c)) hero = p;
        }
        ASSERT_TRUE(bob && hero);
        KickStarter::player(hero);
        WaitForGameplay();
    }

    static engine::Vector2 Centre(const Menu* menu) { return menu->rect.center(); }

    Char* bob = nullptr;
    Player* hero = nullptr;
};

TEST_F(MenuPlacement, FrameworkMenusFollowTheSpeakerAndThePlayer) {
    StartPeople("[" +
                Box(1, "Speaker",
                    R"(, "appearType": "WhenSpeechPlays", "forceSubtitles": true,
                        "positionType": "AboveSpeakingCharacter", "manualPosition": [50, 50])") +
                ", " +
                Box(2, "Hero",
                    R"(, "enabledOnStart": true, "positionType": "AbovePlayer",
                        "manualPosition": [50, 40])") +
                "]");
    KickStarter::dialog()->StartDialog(bob, "Hello.");
    Frames(2);
    Menu* speaker = Named("Speaker");
    ASSERT_TRUE(speaker->IsOn());
    EXPECT_NEAR(Centre(speaker).x, 660.0f, 0.01f);
    EXPECT_NEAR(Centre(speaker).y, 320.0f, 0.01f);
    // The manual position offsets it: 10% of the height upwards.
    EXPECT_NEAR(Centre(Named("Hero")).x, 300.0f, 0.01f);
    EXPECT_NEAR(Centre(Named("Hero")).y, 400.0f, 0.01f);

    // It goes along with whoever speaks.
    KickStarter::dialog()->StartDialog(hero, "Hi.");
    Frames(2);
    EXPECT_NEAR(Centre(speaker).x, 300.0f, 0.01f);
    EXPECT_NEAR(Centre(speaker).y, 480.0f, 0.01f);
}

TEST_F(MenuPlacement, ALineCopyThatDoesNotMoveWithItsSpeakerStaysWhereItAppeared) {
    StartPeople("[" +
                Box(1, "Subtitles",
                    R"(, "appearType": "WhenSpeechPlays", "forceSubtitles": true,
                        "oneMenuPerSpeech": true, "moveWithCharacter": false,
                        "positionType": "AboveSpeakingCharacter", "manualPosition": [50, 50])") +
                "]");
    KickStarter::dialog()->StartDialog(bob, "Wait.");
    Frames(2);
    ASSERT_EQ(menus->dupSpeechMenus.size(), 1u);
    const Menu* copy = menus->dupSpeechMenus[0].get();
    EXPECT_TRUE(copy->HasMoved());
    EXPECT_NEAR(Centre(copy).x, 660.0f, 0.01f);
    bob->transform()->position({-2.5f, 1.0f, 0.0f});
    Frames(2);
    EXPECT_NEAR(Centre(copy).x, 660.0f, 0.01f);
}

// A full-screen canvas whose 100 x 40 panel has identity 11.
constexpr const char* kCanvas = R"({"type": "GameObject", "name": "Tag", "components": [
    {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}],
  "children": [{"name": "Panel", "id": 2, "components": [
    {"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "ConstantID", "constantID": 11}]}]})";

TEST_F(MenuPlacement, CanvasMenusFollowThePlayerInCanvasPixels) {
    game.Write("Resources/UI/Tag.json", kCanvas);
    StartPeople(R"([{"type": "Menu", "id": 3, "title": "Tag", "menuSource": "EngineUiPrefab",
                     "canvas": {"asset": "UI/Tag"}, "rectTransformID": 11,
                     "enabledOnStart": true, "uiPositionType": "AbovePlayer",
                     "fitWithinScreen": false}])");
    Frames(1);
    const Menu* tag = Named("Tag");
    ASSERT_NE(tag->rectTransform.get(), nullptr);
    // Hero is at (300, 320) from the bottom left; the canvas measures from the middle.
    const engine::Vector3 local = tag->rectTransform->localPosition();
    EXPECT_NEAR(local.x, -200.0f, 0.01f);
    EXPECT_NEAR(local.y, -80.0f, 0.01f);
}

// With a square view wanted on a safe area of 950 x 800 starting 50 pixels from the left, bars
// of 75 pixels leave a playable area of 800 x 800 from x = 125.
TEST_F(MenuPlacement, MenusAreLaidOutInThePlayableAreaBetweenTheBars) {
    Start("[" + Box(1, "Corner", R"(, "enabledOnStart": true, "positionType": "Aligned",
                                    "alignment": "UpperLeft", "sizeType": "Manual",
                                    "manualSize": [50, 50])") +
              ", " + Box(2, "Placed", R"(, "enabledOnStart": true, "positionType": "Manual",
                                  "fitWithinScreen": false, "manualPosition": [50, 50])") +
              "]",
          R"(, "aspectRatioEnforcement": "Fixed", "wantedAspectRatio": 1.0)");
    engine::Screen::safeArea({50.0f, 0.0f, 950.0f, 800.0f});
    menus->RecalculateAll();
    Frames(1);
    const Menu* corner = Named("Corner");
    EXPECT_NEAR(corner->rect.x, 125.0f, 0.01f);
    EXPECT_NEAR(corner->rect.y, 0.0f, 0.01f);
    EXPECT_NEAR(corner->rect.width, 400.0f, 0.01f);
    EXPECT_NEAR(corner->rect.height, 400.0f, 0.01f);

    struct Case {
        float percent;
        float x;  // of the limited rectangle
    };
    // Centred at 50%: inside, and kept where it is; past either bar: moved off it.
    const Case cases[] = {{50.0f, 475.0f}, {0.0f, 125.0f}, {100.0f, 825.0f}};
    Menu* placed = Named("Placed");
    for (const Case& c : cases) {
        placed->SetCentre({c.percent / 100.0f, 0.5f}, true);
        EXPECT_NEAR(placed->GetRect().x, c.x, 0.01f) << c.percent;
        EXPECT_NEAR(placed->GetRect().width, 100.0f, 0.01f) << c.percent;
    }
}

}  // namespace
}  // namespace QV::menutest
