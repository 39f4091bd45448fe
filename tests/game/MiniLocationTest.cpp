// Mini-location views: arrows follow the open ways of the active view only, clicks move along
// the first way named like the arrow, and saved ways come back through the view.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/MiniLocation.h"
#include "game/RememberImageArray.h"
#include "game/RememberMiniLocation.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/EventManager.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/menus/PlayerMenus.h"
#include "tests/game/GameFixture.h"

namespace Game::gametest {
namespace {

// Moves between three linked views, by direct calls and by menu clicks, and checks the active
// view, the attached camera and the arrows shown. SetUp opens the scene, adds a menu whose element
// titles match the ways' elementName values, runs a frame and then looks up the views. The arrows
// belong to that one menu while each view holds its own ways, so the tests change ways on active
// and inactive views alike. The player menus own the menu, and the fixture keeps only a plain
// pointer to it.
class MiniLocationTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The active view is static and outlives a test, so it is cleared before the new scene
        // starts.
        MiniLocation::activeMiniLocation = nullptr;
        // Hall (switching camera) leads right to Study; Study leads left back and up to Attic.
        Start("", "", R"({"name": "Main", "tag": "MainCamera", "components": [
                {"type": "Camera", "orthographic": true}, {"type": "MainCamera"}]},
            {"name": "HallCam", "id": 60, "components": [{"type": "Camera"}, {"type": "GameCamera2D"}]},
            {"name": "StudyCam", "id": 61, "components": [{"type": "Camera"}, {"type": "GameCamera2D"}]},
            {"name": "Navigator", "components": [{"type": "MiniLocationNavigator"}]},
            {"name": "Hall", "id": 50, "components": [{"type": "MiniLocation",
                "camera": {"object": 60, "component": "GameCamera2D"}, "cameraTransitionType": "SwitchCamera",
                "right": {"isEnabled": true, "miniLocation": {"object": 51, "component": "MiniLocation"}, "elementName": "right"}},
                {"type": "RememberMiniLocation", "constantID": 70}]},
            {"name": "Study", "id": 51, "components": [{"type": "MiniLocation",
                "camera": {"object": 61, "component": "GameCamera2D"}, "cameraTransitionType": "SwitchCamera",
                "left": {"isEnabled": true, "miniLocation": {"object": 50, "component": "MiniLocation"}, "elementName": "left"},
                "up": {"isEnabled": false, "miniLocation": {"object": 52, "component": "MiniLocation"}, "elementName": "up"}}]},
            {"name": "Attic", "id": 52, "components": [{"type": "MiniLocation"}]})");
        auto owned = std::make_unique<QV::Menu>();
        owned->title = "MoveDirection";
        // The order must match the Arrow enum below, since Shown and Click use its values as
        // indexes into the elements.
        for (const char* name : {"up", "down", "left", "right"}) {
            auto element = std::make_unique<QV::MenuElement>();
            element->title = name;
            owned->elements.push_back(std::move(element));
        }
        // Taken before the move, which leaves owned empty.
        menu = owned.get();
        QV::KickStarter::playerMenus()->menus.push_back(std::move(owned));
        Frames(1);
        hall = On<MiniLocation>("Hall");
        study = On<MiniLocation>("Study");
        attic = On<MiniLocation>("Attic");
        ASSERT_TRUE(hall && study && attic);
    }
    bool Shown(int index) const { return menu->elements[static_cast<size_t>(index)]->IsVisible(); }
    // Raises the menu's click event instead of calling a view, so the test also covers the step
    // from an arrow's title to a way of the active view. The index must be 0 to 3, as it is not
    // checked.
    void Click(int index) {
        QV::EventManager::Call_OnMenuElementClick(
            menu, menu->elements[static_cast<size_t>(index)].get(), 0, 0);
    }

    QV::Menu* menu = nullptr;
    MiniLocation* hall = nullptr;
    MiniLocation* study = nullptr;
    MiniLocation* attic = nullptr;
};

// Unscoped, so the names convert to the int indexes that Shown and Click take.
enum Arrow { Up, Down, Left, Right };

TEST_F(MiniLocationTest, ArrowsFollowTheActiveViewAndClicksMoveAlongOpenWays) {
    hall->Enter();
    EXPECT_EQ(MiniLocation::activeMiniLocation.get(), hall);
    EXPECT_EQ(QV::KickStarter::mainCamera()->attachedCamera(), hall->camera.get());
    EXPECT_TRUE(Shown(Right));
    EXPECT_FALSE(Shown(Left) || Shown(Up) || Shown(Down));

    Click(Left);  // closed way: nothing
    EXPECT_EQ(MiniLocation::activeMiniLocation.get(), hall);
    // The way is opened all the same: once Study becomes the active view, its up arrow shows.
    study->EnableUp();  // another view: the arrows stay as they are
    EXPECT_FALSE(Shown(Up));

    Click(Right);
    EXPECT_EQ(MiniLocation::activeMiniLocation.get(), study);
    EXPECT_EQ(QV::KickStarter::mainCamera()->attachedCamera(), study->camera.get());
    EXPECT_TRUE(Shown(Up) && Shown(Left));
    EXPECT_FALSE(Shown(Right));

    study->DisableUp();  // the view looked at: its arrow goes at once
    EXPECT_FALSE(Shown(Up));
    // The way is closed, so the direct call is refused just as a click on a closed way is.
    study->GoUp();
    EXPECT_EQ(MiniLocation::activeMiniLocation.get(), study);
    study->EnableUp();
    study->GoUp();
    // Attic has no camera set in the scene, and it still becomes the active view.
    EXPECT_EQ(MiniLocation::activeMiniLocation.get(), attic);
}

TEST_F(MiniLocationTest, SavedWaysComeBackUnlessSavingWasPrevented) {
    auto* remember = hall->GetComponent<RememberMiniLocation>();
    ASSERT_NE(remember, nullptr);
    hall->Enter();
    hall->EnableDown();
    // The record is taken with down and right both open. Both are closed next, so only loading can
    // bring them back.
    const std::string saved = remember->SaveData();
    hall->DisableDown();
    hall->DisableRight();
    remember->LoadData(saved);
    EXPECT_TRUE(hall->down.isEnabled && hall->right.isEnabled);
    EXPECT_TRUE(Shown(Down) && Shown(Right));  // active view: the arrows follow

    remember->savePrevented = true;
    // Right is open when this record is made. It is closed before loading, so it would open again
    // if the ways were restored; only the savePrevented flag comes back.
    const std::string prevented = remember->SaveData();
    remember->savePrevented = false;
    hall->DisableRight();
    remember->LoadData(prevented);
    EXPECT_TRUE(remember->savePrevented);
    EXPECT_FALSE(hall->right.isEnabled);
    // Text that cannot be read as a record leaves the ways as they were.
    remember->LoadData("not a record");
    EXPECT_FALSE(hall->right.isEnabled);
}

TEST_F(MiniLocationTest, TheCarouselRecordKeepsOnlyTheCommonFields) {
    // Hall has no ImageArray, so saving and loading must work without a carousel on the object.
    auto* remember = hall->gameObject()->AddComponent<RememberImageArray>();
    remember->savePrevented = true;
    const std::string saved = remember->SaveData();
    ASSERT_FALSE(saved.empty());
    remember->savePrevented = false;
    remember->LoadData(saved);
    EXPECT_TRUE(remember->savePrevented);
}

}  // namespace
}  // namespace Game::gametest
