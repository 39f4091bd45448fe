// The picture carousel wraps at both ends and runs its story list on reaching the set picture
// only while the keycard has not been found (read before the move).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ImageArray.h"
#include "qv/variables/GlobalVariables.h"
#include "tests/game/GameFixture.h"

namespace Game::gametest {
namespace {

TEST_F(GameFixture, CarouselWrapsAndRunsItsListBeforeTheKeycard) {
    for (int i = 0; i < 3; ++i)
        game.Write("Resources/Sprites/P" + std::to_string(i) + ".json", R"({"type": "Sprite"})");
    game.Write("Resources/Lists/Keycard.json", R"({"type": "ActionListAsset", "actions": [
        {"type": "ActionSpeech", "messageText": "A keycard slot."}]})");
    managerFields["VariablesManager"] =
        R"(, "vars": [{"id": 0, "label": "KeycardAcquired", "type": "Boolean"}])";
    Start("", "", R"({"name": "Photos", "components": [{"type": "Image"}, {"type": "ImageArray",
        "sprites": [{"asset": "Sprites/P0"}, {"asset": "Sprites/P1"}, {"asset": "Sprites/P2"}],
        "keycardActionlist": {"asset": "Lists/Keycard"}, "imageBeforeEnd": 2}]})");
    Frames(1);
    auto* photos = On<ImageArray>("Photos");
    auto* image = On<engine::Image>("Photos");
    ASSERT_TRUE(photos && image);
    EXPECT_EQ(image->sprite.get(), photos->sprites[0].get());
    auto spoken = [this] {
        return std::count(events.begin(), events.end(), "start Narrator: A keycard slot.");
    };

    photos->MoveLeft();  // 0 wraps to the last picture, the keycard one
    Frames(2);
    EXPECT_EQ(photos->currentIndex, 2);
    EXPECT_EQ(image->sprite.get(), photos->sprites[2].get());
    EXPECT_EQ(spoken(), 1);

    photos->MoveRight();  // wraps to 0
    EXPECT_EQ(photos->currentIndex, 0);
    QV::GlobalVariables::SetBooleanValue(0, true);
    photos->MoveLeft();
    Frames(2);
    EXPECT_EQ(photos->currentIndex, 2);
    EXPECT_EQ(spoken(), 1);  // found already: nothing runs

    photos->DisplayImage(7);  // out of range: nothing changes
    photos->DisplayImage(-1);
    EXPECT_EQ(image->sprite.get(), photos->sprites[2].get());
}

}  // namespace
}  // namespace Game::gametest
