/*
 * Checks the scene, folder, raycast and cursor helpers of EngineVersionHandler against a running
 * engine host. The fixture writes two small scenes, opens Main as the active one and loads Side
 * beside it, so an object can be found and still belong to a scene that is not active. The tests
 * then change engine objects directly and compare what the handler reports. The cursor test also
 * works on static state, the host's cursor and KickStarter's cursor manager, and resets both at
 * its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/GameObjectExtensions.h"
#include "qv/core/KickStarter.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/Container.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

// The active scene Main, and Side opened beside it; each has a folder object "_Props".
class SceneQueries : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": [{"name": "_Props", "id": 1}]})");
        game.Write("Scenes/Side.json",
                   R"({"objects": [{"name": "_Side", "id": 1}, {"name": "Thing", "id": 2}]})");
        // The order of this list matters to the index test: Side stands second and is expected at
        // scene index 1.
        ASSERT_TRUE(game.Load({"Main", "Side"}));
        ASSERT_TRUE(game.Open("Main"));
        // Additive loading keeps Main open and active, where a single load would replace it and
        // take _Props away. Side is looked up after a step has run; if it is missing, the fatal
        // check in SetUp keeps the test body from running with a null scene.
        game.host().scenes().LoadScene("Side", engine::LoadSceneMode::Additive);
        game.Step();
        side = game.host().scenes().GetSceneByName("Side");
        ASSERT_NE(side, nullptr);
    }

    qvtest::TestGame game;
    engine::Scene* side = nullptr;
};

TEST_F(SceneQueries, ObjectsKnowTheirSceneAndWhetherTheyAreKept) {
    engine::GameObject* thing = engine::GameObject::Find("Thing");
    engine::GameObject* props = engine::GameObject::Find("_Props");
    EXPECT_FALSE(EngineVersionHandler::ObjectIsInActiveScene(thing));
    EXPECT_TRUE(EngineVersionHandler::ObjectIsInActiveScene(props));
    EXPECT_FALSE(EngineVersionHandler::ObjectIsInActiveScene(nullptr));
    EXPECT_EQ(EngineVersionHandler::GetSceneNameFromGameObject(thing), "Side");
    EXPECT_EQ(EngineVersionHandler::GetSceneIndexFromGameObject(thing), 1);

    // An object kept across scene loads counts as part of the active scene or not as the second
    // argument says, so both answers are checked on the same object.
    engine::GameObject* kept = game.host().CreateGameObject("Kept");
    game.host().scenes().DontDestroyOnLoad(kept);
    EXPECT_TRUE(GameObjectExtensions::IsPersistent(kept));
    EXPECT_FALSE(GameObjectExtensions::IsPersistent(props));
    EXPECT_TRUE(EngineVersionHandler::ObjectIsInActiveScene(kept, true));
    EXPECT_FALSE(EngineVersionHandler::ObjectIsInActiveScene(kept, false));

    // Side has no Container until Thing gets one. After that the lookup through Thing finds it,
    // while the one through _Props searches Main and stays null.
    EXPECT_EQ(EngineVersionHandler::GetSceneInstance<Container>(side), nullptr);
    Container* container = thing->AddComponent<Container>();
    EXPECT_EQ(EngineVersionHandler::GetOwnSceneInstance<Container>(thing), container);
    EXPECT_EQ(EngineVersionHandler::GetOwnSceneInstance<Container>(props), nullptr);
}

TEST_F(SceneQueries, FoldersMustBeAtTheOriginInTheActiveSceneAndNamedWithUnderscore) {
    engine::GameObject* item = game.host().CreateGameObject("Item");
    EXPECT_FALSE(EngineVersionHandler::PutInFolder(item, "_Side"));  // another open scene
    EXPECT_FALSE(EngineVersionHandler::PutInFolder(item, "Thing"));  // no "_"
    EXPECT_FALSE(EngineVersionHandler::PutInFolder(item, "_Missing"));

    // Item and folder stay the same here and just the position changes: half a unit off the origin
    // is refused, back at the origin is accepted. Success also has to make the folder the item's
    // parent.
    engine::GameObject* props = engine::GameObject::Find("_Props");
    props->transform()->position({0.5f, 0, 0});
    EXPECT_FALSE(EngineVersionHandler::PutInFolder(item, "_Props"));
    props->transform()->position({0, 0, 0});
    EXPECT_TRUE(EngineVersionHandler::PutInFolder(item, "_Props"));
    EXPECT_EQ(item->parent(), props);
}

TEST_F(SceneQueries, RayCastsThroughTheHandlerHonourTheLayerMask) {
    engine::GameObject* wall = game.host().CreateGameObject("Wall");
    wall->transform()->position({3, 0, 0});
    // The layer is a bit position in the mask: ~(1 << 5) leaves out just this wall, 1 << 5 sees
    // it, and a mask of 1 covers layer 0 alone.
    wall->layer = 5;
    wall->AddComponent<engine::BoxCollider2D>();

    EXPECT_TRUE(EngineVersionHandler::Perform2DRaycast({0, 0}, {1, 0}, 10.0f));
    EXPECT_FALSE(EngineVersionHandler::Perform2DRaycast({0, 0}, {1, 0}, 10.0f, ~(1 << 5)));
    std::vector<engine::RaycastHit2D> hits;
    EXPECT_EQ(EngineVersionHandler::Perform2DRaycasts({0, 0}, {1, 0}, 10.0f, 1 << 5, hits), 1);
    ASSERT_EQ(hits.size(), 1u);
    // The wall is centred at x = 3 and its default box reaches half a unit to each side, so a ray
    // from 0 meets it at 2.5.
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    // The vector still holds the earlier hit when it is passed in again, so the returned count has
    // to be that of this call, 0.
    EXPECT_EQ(EngineVersionHandler::Perform2DRaycasts({0, 0}, {1, 0}, 10.0f, 1, hits), 0);
}


// The lock is the host's own cursor lock; a software cursor locks the system one only when
// the cursor manager asks for it.
TEST_F(SceneQueries, TheCursorLockIsTheHostCursorsLock) {
    struct Case {
        const char* name;
        // When this is false, the rendering and lockSystemCursor values of the case are not used.
        bool withManager;
        CursorRendering rendering;
        bool lockSystemCursor;
        bool locks;
    };
    const Case cases[] = {
        {"no cursor manager", false, CursorRendering::Software, false, true},
        {"software cursor", true, CursorRendering::Software, false, false},
        {"software cursor that locks the system one", true, CursorRendering::Software, true, true},
        {"hardware cursor", true, CursorRendering::Hardware, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CursorManager* manager = nullptr;
        if (c.withManager) {
            auto made = std::make_unique<CursorManager>();
            made->cursorRendering = c.rendering;
            made->lockSystemCursor = c.lockSystemCursor;
            // The resource store takes over the manager, so the plain pointer it returns is used
            // from here on. The case name in the path keeps the managers of different cases apart.
            manager = static_cast<CursorManager*>(
                game.host().resources().Add(std::string("Cursors/") + c.name, std::move(made)));
        }
        KickStarter::cursorManager(manager);
        // Each case starts unlocked, so a lock seen below comes from the handler's own call.
        engine::Cursor::lockState(engine::CursorLockMode::None);
        EngineVersionHandler::CursorLock(true);
        EXPECT_EQ(engine::Cursor::lockState() == engine::CursorLockMode::Locked, c.locks);
        EXPECT_EQ(EngineVersionHandler::CursorLock(), c.locks);
        EngineVersionHandler::CursorLock(false);
        EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
        EXPECT_FALSE(EngineVersionHandler::CursorLock());
    }
    // The hardware manager of the last case is still set. The getter must report a lock that did
    // not go through the handler, which shows that it reads the host's cursor and not a flag of
    // its own.
    engine::Cursor::lockState(engine::CursorLockMode::Locked);  // locked by the host itself
    EXPECT_TRUE(EngineVersionHandler::CursorLock());
    engine::Cursor::lockState(engine::CursorLockMode::None);
    KickStarter::cursorManager(nullptr);
}

}  // namespace
}  // namespace QV
