// The smaller camera kinds: the 3D follow camera's look-at spin and height gradient, the
// animated camera's progress along its path, the 2.5D camera's background images, and the
// first-person camera's tilt and bob.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Renderer.h"
#include "qv/cameras/FirstPersonCamera.h"
#include "qv/cameras/GameCamera.h"
#include "qv/cameras/GameCamera25D.h"
#include "qv/cameras/GameCameraAnimated.h"
#include "qv/characters/Paths.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Loads one scene holding several kinds of camera and checks the position, rotation, progress or
// layers each brings about. Follow, Climb and Rail share the target Hero: a test moves it through
// the cached transform, then either steps the game so the cameras update or asks the camera
// directly. The 2.5D test goes through the main camera, since attaching is what switches the
// backgrounds, and the first-person test calls the camera's update by hand. Objects are looked up
// by name, so the names in the tests have to match the scene text.
class FollowCameras : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // The numeric IDs tie the objects together: the cameras refer to 20 as target, 21 as path
        // and 31 as background. An ID changed on an object has to be changed in these references
        // too.
        Start(kNoBlackOut, "", R"({"name": "Hero", "id": 20, "position": [0, 0, 5]},
            {"name": "Path", "id": 21, "components": [{"type": "Paths", "nodes": [[0, 0, 0], [10, 0, 0]]}]},
            {"name": "Back1", "id": 30, "components": [{"type": "BackgroundImage"}, {"type": "SpriteRenderer"}]},
            {"name": "Back2", "id": 31, "components": [{"type": "BackgroundImage"}, {"type": "SpriteRenderer"}]},
            {"name": "Follow", "position": [0, 3, -5], "components": [{"type": "Camera"}, {"type": "GameCamera",
                "targetIsPlayer": false, "target": {"object": 20}, "dampSpeed": 1,
                "lockYRotAxis": false, "yRotConstrainType": "LookAtTarget", "targetHeight": 3}]},
            {"name": "Climb", "position": [0, 1, -5], "components": [{"type": "Camera"}, {"type": "GameCamera",
                "targetIsPlayer": false, "target": {"object": 20}, "dampSpeed": 1, "actFromDefaultPlayerStart": false,
                "lockYLocAxis": false, "yLocConstrainType": "TargetHeight", "yGradientLoc": 1}]},
            {"name": "Rail", "components": [{"type": "Camera"}, {"type": "Animation"}, {"type": "GameCameraAnimated",
                "targetIsPlayer": false, "target": {"object": 20}, "animatedCameraType": "SyncWithTargetMovement",
                "pathToFollow": {"object": 21, "component": "Paths"}}]},
            {"name": "Room", "components": [{"type": "Camera"}, {"type": "GameCamera25D",
                "backgroundImage": {"object": 31, "component": "BackgroundImage"}}]},
            {"name": "Head", "position": [0, 1.7, 0], "components": [{"type": "Camera"},
                {"type": "FirstPersonCamera", "targetIsPlayer": false}]})");
        hero = engine::GameObject::Find("Hero")->transform();
    }
    // Follows the result of Find without a check, so the name has to exist in the scene.
    template <class T>
    T* Get(const std::string& name) {
        return engine::GameObject::Find(name)->GetComponent<T>();
    }
    engine::Transform* hero = nullptr;
};

TEST_F(FollowCameras, ALookAtSpinKeepsThePositionAndTurnsToTheRaisedTarget) {
    auto* follow = Get<GameCamera>("Follow");
    hero->position({5, 0, 0});
    game.Step(2);
    // The scene text unlocks only the Y rotation of this camera, so its position has to stay
    // exactly where it was placed.
    EXPECT_EQ(follow->transform()->position(), Vector3(0, 3, -5));
    // Toward (5, 3, 0): level, half way between forward and right.
    const Vector3 forward = follow->transform()->forward();
    // The target height of 3 lifts the point looked at to the camera's own height. From (0, 3, -5)
    // the way there is (5, 0, 5): no tilt, and equal parts of x and z.
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.x, forward.z, 1e-4f);
}

TEST_F(FollowCameras, AHeightGradientOfOneRaisesTheCameraWithItsTarget) {
    auto* climb = Get<GameCamera>("Climb");
    game.Step(1);
    hero->position({0, 2, 5});
    game.Step(2);
    // The camera starts at y 1 and the target rises by 2; at a gradient of 1 the whole rise is
    // added, giving 3.
    EXPECT_NEAR(climb->transform()->position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(climb->transform()->position().z, -5.0f, 1e-6f);
}

TEST_F(FollowCameras, TheAnimatedCameraFollowsTheTargetsWayAlongItsPath) {
    auto* rail = Get<GameCameraAnimated>("Rail");
    EXPECT_FLOAT_EQ(rail->pathLength, 10.0f);
    struct Case {
        Vector3 at;
        float progress;
    };
    // Progress is the nearest point on the path, as a share of its length of 10. Standing 1 unit
    // to the side at x 5 still gives 0.5, while x -3 and x 12 lie beyond the ends and are held at
    // 0 and 1.
    for (const Case c : {Case{{5, 0, 1}, 0.5f}, Case{{-3, 0, 0}, 0.0f}, Case{{12, 5, -2}, 1.0f},
                         Case{{2.5f, 0, 0}, 0.25f}}) {
        hero->position(c.at);
        // No step is needed after moving the target, because GetProgress works from its current
        // position.
        EXPECT_NEAR(rail->GetProgress(), c.progress, 1e-5f);
    }
    rail->pathLength = 0.0f;  // a path of no length gives no progress
    EXPECT_FLOAT_EQ(rail->GetProgress(), 0.0f);
}

TEST_F(FollowCameras, AttachingA25DCameraShowsOnlyItsOwnBackground) {
    main->SetGameCamera(Get<GameCamera25D>("Room"));
    // The dropped background moves to the deactivated layer; the camera's own stays seen.
    const int off = engine::LayerMask::NameToLayer("Ignore Raycast");
    // Room names object 31, which is Back2, so Back1 is the one dropped. Both need the renderer
    // from the scene text, as the check reaches the layer through it.
    EXPECT_EQ(Get<engine::Renderer>("Back1")->gameObject()->layer, off);
    EXPECT_NE(Get<engine::Renderer>("Back2")->gameObject()->layer, off);
    // Clearing depth alone keeps the colours already drawn, so a background image stays visible
    // behind the scene. The check after leaving makes sure the skybox clearing comes back.
    EXPECT_EQ(main->Camera()->clearFlags, engine::CameraClearFlags::Depth);
    // Leaving it cuts at once, whatever the transition asked for.
    main->SetGameCamera(Get<GameCamera>("Follow"), 2.0f);
    EXPECT_FALSE(main->IsInTransition());
    EXPECT_EQ(main->Camera()->clearFlags, engine::CameraClearFlags::Skybox);
}

TEST_F(FollowCameras, TheFirstPersonTiltIsClampedAndAStillHeadDoesNotBob) {
    auto* head = Get<FirstPersonCamera>("Head");
    head->SetPitch(90.0f, true);
    head->_UpdateFPCamera();
    // The 90 asked for is past the limit and ends as 60, both in the reported tilt and in the
    // angle on the transform.
    EXPECT_FLOAT_EQ(head->GetTilt(), 60.0f);
    EXPECT_NEAR(head->transform()->localEulerAngles().x, 60.0f, 1e-3f);
    EXPECT_TRUE(head->IsTilting());
    // A timer that is not 0 shows that updates without movement neither advance nor reset it, and
    // the head stays at its plain height.
    head->bobTimer = 1.0f;
    for (int i = 0; i < 5; ++i) head->_UpdateFPCamera();
    EXPECT_FLOAT_EQ(head->bobTimer, 1.0f);
    EXPECT_FLOAT_EQ(head->transform()->localPosition().y, head->height);
    head->IncreasePitch(-2.0f);  // 15 x -2 = -30 from 60
    EXPECT_FLOAT_EQ(head->GetTilt(), 30.0f);
    // The target tilt has to move along with the current one; left at 60, it would no longer agree
    // with the tilt just set.
    EXPECT_FLOAT_EQ(head->GetTargetTilt(), 30.0f);
}

}  // namespace
}  // namespace QV
