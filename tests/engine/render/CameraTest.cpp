// Camera conversions between world, viewport and screen points, driven by the projection.

#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Vector3;

// Comparing component by component makes a failure name the axis that is off; the tolerance
// absorbs single-precision error from converting a point there and back.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The bool parameter becomes the camera's orthographic flag, so each TEST_P body has to hold for
// both kinds of projection.
class CameraConversions : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The screen size is static state that outlives the fixture, so TearDown has to clear it
        // or the next test would inherit 800 x 600.
        engine::Screen::width(800);
        engine::Screen::height(600);
        object = game.host().CreateGameObject("Camera");
        object->tag = "MainCamera";
        camera = object->AddComponent<engine::Camera>();
        camera->orthographic = GetParam();
        object->transform()->position({1, 2, -10});
        object->transform()->eulerAngles({10, 30, 0});
    }
    void TearDown() override { engine::Screen::ClearOverrides(); }

    qvtest::TestGame game;
    engine::GameObject* object = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_P(CameraConversions, RoundTripBetweenWorldAndScreen) {
    EXPECT_EQ(engine::Camera::main(), camera);
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
    const engine::Transform& t = *object->transform();
    for (const Vector3& offset : {Vector3(0, 0, 5), Vector3(1.5f, -0.5f, 12), Vector3(-3, 2, 40)}) {
        // The offset is in the camera's own axes with z pointing ahead, so its z is the distance
        // along the view direction, and that is what screen.z must return.
        const Vector3 world = t.position() + t.rotation() * offset;
        const Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, offset.z, 1e-3f);
        ExpectNear(camera->ScreenToWorldPoint(screen), world);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
    }
    // The centre of the screen lies straight ahead.
    ExpectNear(camera->ScreenToWorldPoint({400, 300, 7}), t.position() + t.forward() * 7.0f);
    const engine::Ray ray = camera->ScreenPointToRay({400, 300, 0});
    ExpectNear(ray.direction, t.forward());
    ExpectNear(ray.origin, t.position() + t.forward() * camera->nearClipPlane);
    // 200 / 800 = 0.25 and 450 / 600 = 0.75; the depth of 3 passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({200, 450, 3}), {0.25f, 0.75f, 3});
}

TEST_P(CameraConversions, FollowTheViewportRectAndASetProjection) {
    // The right half of the screen: 0.5 * 800 = 400 pixels wide at the full height of 600.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->pixelWidth(), 400);
    EXPECT_FLOAT_EQ(camera->aspect(), 400.0f / 600.0f);
    const Vector3 ahead = object->transform()->position() + object->transform()->forward() * 5.0f;
    // A point straight ahead falls in the middle of the viewport, and screen x counts from the
    // left of the whole screen: 400 + 400 / 2 = 600.
    EXPECT_NEAR(camera->WorldToScreenPoint(ahead).x, 600.0f, 1e-2f);

    // A projection set by hand wins over the lens fields until it is reset.
    const glm::mat4 wide = glm::ortho(-20.0f, 20.0f, -10.0f, 10.0f, 0.3f, 100.0f);
    camera->projectionMatrix(wide);
    // Changed after the matrix was set, so a projection rebuilt from the lens fields would fail
    // the next comparison.
    camera->fieldOfView = 10;
    EXPECT_EQ(camera->projectionMatrix(), wide);
    const Vector3 right = object->transform()->position() + object->transform()->right() * 10.0f +
                          object->transform()->forward() * 5.0f;
    // Ten units right in a box reaching 20 is 0.5 of the half width, and (0.5 + 1) / 2 = 0.75,
    // whichever projection the parameter chose.
    EXPECT_NEAR(camera->WorldToViewportPoint(right).x, 0.75f, 1e-3f);
    camera->ResetProjectionMatrix();
    EXPECT_FALSE(camera->hasCustomProjection());
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrthographic, CameraConversions, testing::Bool(),
                         [](const auto& info) {
                             return info.param ? "Orthographic" : "Perspective";
                         });

TEST(Screen, ComesFromTheGameUnlessSet) {
    qvtest::TestGame game;
    EXPECT_EQ(engine::Screen::width(), game.host().game().screenWidth);
    engine::Screen::width(1920);
    engine::Screen::height(1080);
    // With no safe area set, it covers the whole overridden screen.
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 0, 1920, 1080));
    engine::Screen::safeArea({0, 40, 1920, 1000});
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 40, 1920, 1000));
    // This test has no fixture to clean up after it, and the last check needs the game's own
    // height back.
    engine::Screen::ClearOverrides();
    EXPECT_EQ(engine::Screen::height(), game.host().game().screenHeight);
}

}  // namespace
