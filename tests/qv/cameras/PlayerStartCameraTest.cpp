// What placing the player at a start does to the main camera: the start's camera is attached
// at once and remembered as the last gameplay camera, the screen fades in, a start without a
// camera falls back on the scene's default start, and first-person games use the player's head.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/cameras/FirstPersonCamera.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerStart.h"
#include "qv/scenes/SceneSettings.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

class PlayerStartCamera : public qvtest::CameraFixture {
protected:
    static constexpr const char* kObjects = R"({"name": "Hero", "components": [{"type": "Player"}],
            "children": [{"name": "Head", "components": [{"type": "Camera"},
                {"type": "FirstPersonCamera"}]}]},
        {"name": "Hall", "id": 30, "components": [{"type": "Camera", "orthographic": true},
            {"type": "_Camera"}]},
        {"name": "Porch", "id": 31, "components": [{"type": "Camera", "orthographic": true},
            {"type": "_Camera"}]},
        {"name": "Front", "id": 32, "components": [{"type": "PlayerStart", "fadeInOnStart": true,
            "cameraOnStart": {"object": 30, "component": "_Camera"}}]},
        {"name": "Back", "id": 33, "components": [{"type": "PlayerStart",
            "cameraOnStart": {"object": 31, "component": "_Camera"}}]},
        {"name": "Bare", "components": [{"type": "PlayerStart"}]})";

    template <class T>
    T* Get(const std::string& name) {
        return engine::GameObject::Find(name)->GetComponent<T>();
    }
};

TEST_F(PlayerStartCamera, TheStartsCameraIsAttachedAtOnceAndTheScreenFadesIn) {
    Start(kNoBlackOut, "", kObjects);
    Get<PlayerStart>("Front")->PlacePlayerAt();
    _Camera* hall = Get<_Camera>("Hall");
    EXPECT_EQ(main->attachedCamera(), hall);
    EXPECT_FALSE(main->IsInTransition());
    EXPECT_EQ(main->lastNavCamera.get(), hall);
    EXPECT_TRUE(main->isFading());

    // Without a camera of its own the start warns; the scene's default start lends its own.
    main->SetGameCamera(hall);
    game.Step();
    Get<PlayerStart>("Bare")->PlacePlayerAt();
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "PlayerStart 'Bare' has no Camera On Start"));
    EXPECT_EQ(main->attachedCamera(), hall) << "the scene names no default start";
}

TEST_F(PlayerStartCamera, AStartWithoutACameraUsesTheDefaultStartsCamera) {
    Start(kNoBlackOut, "", kObjects);
    KickStarter::sceneSettings()->defaultPlayerStart = Get<PlayerStart>("Back");
    Get<PlayerStart>("Bare")->PlacePlayerAt();
    EXPECT_EQ(main->attachedCamera(), Get<_Camera>("Porch"));
    EXPECT_FALSE(main->isFading());
}

TEST_F(PlayerStartCamera, FirstPersonGamesLookThroughThePlayersHead) {
    Start(std::string(kNoBlackOut) + R"(, "movementMethod": "FirstPerson")", "", kObjects);
    // The player finds its head itself only beside player movement, which this scene lacks.
    Player* hero = KickStarter::player();
    ASSERT_NE(hero, nullptr);
    hero->FirstPersonCamera(engine::GameObject::Find("Head")->transform());
    Get<PlayerStart>("Front")->PlacePlayerAt();
    EXPECT_EQ(main->attachedCamera(), Get<FirstPersonCamera>("Head"));
}

}  // namespace
}  // namespace QV
