// The third-person camera: it keeps out of a wall in front of it, the target's sideways
// motion turns it by the same amount per second whatever the frame rate, its angle limits,
// and the look-at transition.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/cameras/GameCameraThirdPerson.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// The hero stands at the origin with a wall 0.2 thick around z = -1, between it and the camera's
// full distance of 2. The sign gives the look-at test a target off to one side.
class ThirdPerson : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Start(kNoBlackOut, "", R"({"name": "Hero", "id": 20},
            {"name": "Sign", "id": 22, "position": [5, 1.5, 5]},
            {"name": "Wall", "id": 23, "position": [0, 1, -1],
             "components": [{"type": "BoxCollider", "size": [10, 10, 0.2]}]},
            {"name": "Orbit", "components": [{"type": "GameCameraThirdPerson",
                "targetIsPlayer": false, "target": {"object": 20}, "collisionLayerMask": 1}],
             "children": [{"name": "Lens", "components": [{"type": "Camera"}]}]})");
        hero = engine::GameObject::Find("Hero")->transform();
        orbit = engine::GameObject::Find("Orbit")->GetComponent<GameCameraThirdPerson>();
        // A fatal failure in SetUp keeps the test body from running, so no test gets to use a null
        // camera.
        ASSERT_NE(orbit, nullptr);
        main->SetGameCamera(orbit);
        // Snapping to zero spin right after attaching gives each test the same starting angle.
        orbit->SnapBehindTarget(0.0f);
    }
    // The spin the target's sideways walk gives in one second.
    float SpinAfterASecond(int framesPerSecond) {
        // The walk is scaled by the frame time, so the hero covers 1.5 units at any rate and only
        // the number of frames differs.
        const float dt = 1.0f / static_cast<float>(framesPerSecond);
        for (int i = 0; i < framesPerSecond; ++i) {
            hero->position(hero->position() + Vector3(1.5f * dt, 0, 0));
            // The host is stepped directly because the frame length has to vary here.
            game.host().Step(dt);
        }
        return orbit->targetSpinAngle;
    }
    engine::Transform* hero = nullptr;
    GameCameraThirdPerson* orbit = nullptr;
};

TEST_F(ThirdPerson, AWallBehindTheTargetPullsTheCameraInFrontOfIt) {
    orbit->collisionLayerMask = 1 << 5;  // the wall's layer is not cast against
    game.Step(2);
    EXPECT_NEAR(orbit->transform()->position().z, -2.0f, 1e-3f);  // the whole distance
    EXPECT_NEAR(orbit->transform()->position().y, 1.5f, 1e-3f);
    orbit->collisionLayerMask = 1;
    game.Step(1);
    // The sphere (radius 0.2) meets the wall's face at z = -0.9 after 0.7; less the separator.
    EXPECT_NEAR(orbit->transform()->position().z, -0.6f, 0.01f);
    orbit->minimumDistance = 1.0f;
    game.Step(1);
    // The minimum distance wins over the wall: the camera stands at -1 although the sphere cast
    // would stop it at -0.6.
    EXPECT_NEAR(orbit->transform()->position().z, -1.0f, 1e-3f);
}

TEST_F(ThirdPerson, TheTargetsWalkTurnsTheCameraAlikeAt60And120FramesPerSecond) {
    const float at60 = SpinAfterASecond(60);
    // The ratio below means something only if the walk turned the camera at all; two angles near
    // zero could give any value.
    EXPECT_GT(std::abs(at60), 1.0f);
    // Hero and camera both go back to their start, so the second run differs from the first in its
    // frame rate alone.
    hero->position({0, 0, 0});
    orbit->SnapBehindTarget(0.0f);
    const float at120 = SpinAfterASecond(120);
    EXPECT_NEAR(at120 / at60, 1.0f, 0.05f) << at60 << " " << at120;
}

TEST_F(ThirdPerson, SpinLimitsClampAndWrapOnlyWhenOn) {
    const Vector3 right85 = engine::QuaternionFromEuler({0, 85, 0}) * Vector3(1, 0, 0);
    const Vector3 facing85 = engine::QuaternionFromEuler({0, 85, 0}) * Vector3(0, 0, 1);
    // Without limits the angle is signed: 85 stays 85, while a turn of 200 comes back as 200 - 360
    // = -160.
    EXPECT_NEAR(orbit->GetSpinAngle(facing85, right85), 85.0f, 1e-3f);
    const Vector3 rightBack = engine::QuaternionFromEuler({0, 200, 0}) * Vector3(1, 0, 0);
    const Vector3 facingBack = engine::QuaternionFromEuler({0, 200, 0}) * Vector3(0, 0, 1);
    EXPECT_NEAR(orbit->GetSpinAngle(facingBack, rightBack), -160.0f, 1e-3f);
    orbit->doLimitSpin = true;
    // The limits reach 80 to either side of the offset, which is still zero here, so 85 is cut to
    // 80.
    EXPECT_NEAR(orbit->GetSpinAngle(facing85, right85), 80.0f, 1e-3f);
    orbit->spinLimitOffset = 200.0f;  // limits 120..280: -160 is 200 there
    // Clamping -160 as it stands would give 120, the wrong end. A full turn is added first, and
    // 200 then lies inside the limits.
    EXPECT_NEAR(orbit->GetSpinAngle(facingBack, rightBack), 200.0f, 1e-3f);
}

TEST_F(ThirdPerson, ALookAtTransitionRunsAlongItsCurve) {
    orbit->SetLookAtOverride(engine::GameObject::Find("Sign")->transform(), 1.0f);
    game.Step(1);
    // One second is 60 frames. The influence is near 0 after the first, about half after 31, and
    // exactly 1 after 71, when the time has run out.
    EXPECT_NEAR(orbit->lookAtInfluence, 0.0f, 0.02f);
    game.Step(30);
    EXPECT_NEAR(orbit->lookAtInfluence, 0.5f, 0.03f);
    game.Step(40);
    EXPECT_FLOAT_EQ(orbit->lookAtInfluence, 1.0f);
    EXPECT_TRUE(orbit->IsLookAtInfluenceComplete());
    orbit->SetLookAtOverride(nullptr, 0.0f);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "No LookAt transform set!"));
}

}  // namespace
}  // namespace QV
