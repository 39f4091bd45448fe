// Snapshots of game cameras and the blends between them, against glm's own interpolations;
// the cursor's lean; the angle clamp.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/MathTypes.h"
#include "engine/math/QuaternionMath.h"
#include "qv/cameras/CursorInfluenceCamera.h"
#include "qv/cameras/GameCameraData.h"
#include "qv/control/PlayerInput.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// One size sets the whole lens: size 2 gives a field of view of 42, a focal distance of 4 and a 2
// x 2 sensor, size 6 gives 46, 12 and 6 x 6. Two views of different size therefore differ in each
// of these fields, and a field left out of a blend shows.
GameCameraData View(Vector3 position, Vector3 euler, float size, bool is2D, Vector2 offset) {
    GameCameraData d;
    d.position = position;
    d.rotation = engine::QuaternionFromEuler(euler);
    d.orthographicSize = size;
    d.fieldOfView = 40.0f + size;
    d.focalDistance = size * 2.0f;
    d.is2D = is2D;
    d.perspectiveOffset = offset;
    d.sensorSize = {size, size};
    return d;
}

// Compares without tolerance, because a blend at its ends must hand back the values themselves,
// not a result that rounding has moved.
void ExpectSameView(const GameCameraData& a, const GameCameraData& b) {
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.orthographicSize, b.orthographicSize);
    EXPECT_EQ(a.perspectiveOffset, b.perspectiveOffset);
    EXPECT_EQ(a.is2D, b.is2D);
}

// Weights at or beyond an end, such as -3 and 7, must give that end's view rather than
// extrapolate. Between the ends each value is checked alone: at 0.25 the size is 2 + 0.25 x 4 = 3
// and the position (1, 0.5, -2).
TEST(CameraMix, EndsAreExactCopiesAndTheMiddleFollowsGlm) {
    const GameCameraData from = View({0, 0, 0}, {0, 0, 0}, 2, true, {0.4f, -0.2f});
    const GameCameraData to = View({4, 2, -8}, {10, 170, 0}, 6, true, {-0.6f, 0.2f});
    ExpectSameView(from.CreateMix(to, 0.0f), from);
    ExpectSameView(from.CreateMix(to, -3.0f), from);
    ExpectSameView(from.CreateMix(to, 1.0f), to);
    ExpectSameView(from.CreateMix(to, 7.0f), to);

    struct Case {
        float w;
        bool curved;
    };
    // The curved cases avoid 0.5, where the normalised sum and the slerp meet and a mix-up of the
    // two would pass.
    for (const Case c : {Case{0.25f, false}, Case{0.5f, false}, Case{0.25f, true}, Case{0.75f, true}}) {
        const GameCameraData mix = from.CreateMix(to, c.w, c.curved);
        EXPECT_EQ(mix.position, glm::mix(from.position, to.position, c.w));
        EXPECT_FLOAT_EQ(mix.orthographicSize, glm::mix(from.orthographicSize, to.orthographicSize, c.w));
        EXPECT_FLOAT_EQ(mix.fieldOfView, glm::mix(from.fieldOfView, to.fieldOfView, c.w));
        EXPECT_FLOAT_EQ(mix.focalDistance, glm::mix(from.focalDistance, to.focalDistance, c.w));
        EXPECT_EQ(mix.perspectiveOffset, glm::mix(from.perspectiveOffset, to.perspectiveOffset, c.w));
        // The plain sum needs no sign flip here, as the two rotations have a positive dot product,
        // about 0.09.
        const Quaternion expected =
            c.curved ? glm::normalize(from.rotation * (1.0f - c.w) + to.rotation * c.w)
                     : glm::slerp(from.rotation, to.rotation, c.w);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(mix.rotation, expected)), 1.0f, 1e-6f) << c.w << " " << c.curved;
    }
    // On a wide turn the chord and the arc part ways: the curved blend is not spherical.
    const Quaternion curved = from.CreateMix(to, 0.25f, true).rotation;
    // The quaternions lie about 85 degrees apart. A quarter of the arc is 21.3 degrees, a quarter
    // of the chord points to 17.9, and the cosine of the gap is about 0.998.
    const Quaternion arc = from.CreateMix(to, 0.25f, false).rotation;
    EXPECT_LT(std::abs(glm::dot(curved, arc)), 0.9999f);
}

TEST(CameraMix, ABlendTowardANon2DViewDropsThePerspectiveOffset) {
    const GameCameraData from = View({0, 0, 0}, {0, 0, 0}, 2, true, {0.4f, -0.2f});
    const GameCameraData to = View({1, 0, 0}, {0, 0, 0}, 2, false, {0, 0});
    // The offset is gone from the first step: at 0.01 a plain mix would still give about 0.396 in
    // x.
    for (float w : {0.01f, 0.5f, 0.99f}) EXPECT_EQ(from.CreateMix(to, w).perspectiveOffset, Vector2(0, 0));
}

// A camera whose lean is given.
class LeaningCamera : public _Camera {
public:
    Vector2 lean{0, 0};
    bool twoD = false;
    Vector2 shift{0, 0};
    // A fixed lean keeps the pointer and the frame time out of the snapshot tests.
    Vector2 CreateRotationOffset() override { return lean; }
    bool Is2D() const override { return twoD; }
    Vector2 GetPerspectiveOffset() const override { return shift; }
};

class CameraSnapshot : public qvtest::CameraFixture {};

TEST_F(CameraSnapshot, TheLeanTurnsMovesOrShiftsByTheKindOfView) {
    Start();
    struct Case {
        const char* name;
        bool orthographic;
        bool twoD;
        Vector2 lean;
        Vector3 position;   // expected
        Vector3 euler;      // expected turn, degrees
        Vector2 offset;     // expected perspective offset
    };
    // A 3D perspective view turns by five degrees per unit of lean, with y lean as negative pitch:
    // (0.2, 0.1) becomes (-0.5, 1.0). Orthographic views add the lean to the position, and a 2D
    // perspective view adds it to its own shift, 0.5 + 0.3 = 0.8.
    const Case cases[] = {
        {"3D perspective turns", false, false, {0.2f, 0.1f}, {1, 2, -10}, {-0.5f, 1.0f, 0}, {0, 0}},
        {"3D orthographic moves in its plane", true, false, {0.2f, 0.1f}, {1.2f, 2.1f, -10}, {0, 0, 0}, {0, 0}},
        {"2D orthographic moves", true, true, {0.3f, 0.0f}, {1.3f, 2, -10}, {0, 0, 0}, {0.5f, 0}},
        {"2D perspective shifts its lens", false, true, {0.3f, 0.1f}, {1, 2, -10}, {0, 0, 0}, {0.8f, 0.1f}},
    };
    for (const Case& c : cases) {
        auto* camera = MakeCamera<LeaningCamera>(c.name, {1, 2, -10}, c.orthographic);
        camera->lean = c.lean;
        camera->twoD = c.twoD;
        // Set for the 3D cases too, whose expected offset of zero shows that the snapshot ignores
        // it there.
        camera->shift = {0.5f, 0};
        const GameCameraData data(camera);
        EXPECT_NEAR(glm::length(data.position - c.position), 0.0f, 1e-5f) << c.name;
        const Quaternion expected = engine::QuaternionFromEuler(c.euler);
        // The tolerance must stay this tight: the expected turn is about 1.1 degrees, so a camera
        // that did not turn at all would still score 0.99995.
        EXPECT_NEAR(std::abs(glm::dot(data.rotation, expected)), 1.0f, 1e-7f) << c.name;
        EXPECT_NEAR(glm::length(data.perspectiveOffset - c.offset), 0.0f, 1e-6f) << c.name;
        EXPECT_EQ(data.is2D, c.twoD) << c.name;
        EXPECT_EQ(data.isOrthographic, c.orthographic) << c.name;
    }
}

// Wrapping comes before clamping: 350 becomes -10, which lies within the limits, while unwrapped
// it stops at 30. The limits may come in either order.
TEST(CameraAxis, ConstrainAxisWrapsOnlyWhenAsked) {
    EXPECT_FLOAT_EQ(_Camera::ConstrainAxis(350, true, -30, 30), -10);
    EXPECT_FLOAT_EQ(_Camera::ConstrainAxis(350, false, -30, 30), 30);
    EXPECT_FLOAT_EQ(_Camera::ConstrainAxis(-350, true, 30, -30), 10);
    EXPECT_FLOAT_EQ(_Camera::ConstrainAxis(5, true, 30, -30), 5);
}

class Leaning : public CursorInfluenceCamera {};

class CursorLean : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // The scene opened here creates the player input, so it can be fetched only afterwards.
        Start(kNoBlackOut);
        input = KickStarter::playerInput();
        ASSERT_NE(input, nullptr);
    }
    Leaning* Make(const char* name) {
        auto* camera = MakeCamera<Leaning>(name);
        camera->followCursor = true;
        camera->followCursorSpeed = 1.0f;  // at once
        // The lean at the screen's edge; nearer the centre it shrinks in proportion.
        camera->cursorInfluence = {0.3f, 0.1f};
        return camera;
    }
    PlayerInput* input = nullptr;
};

TEST_F(CursorLean, ClampsHoldInsideTheRadiusButNotInTheCorners) {
    Leaning* camera = Make("Lean");
    camera->constrainCursorInfluenceX = true;
    // The limits apply to the pointer's distance from the centre, before the influence: 0.5 x 0.3
    // = 0.15.
    camera->limitCursorInfluenceX = {-0.5f, 0.5f};
    game.Step();
    // On the 200 x 100 screen d is (x - 100) / 100 and e is (y - 50) / 50.
    input->mousePosition = {150, 50};  // d = 0.5: inside the clamp
    EXPECT_NEAR(camera->CreateRotationOffset().x, 0.15f, 1e-6f);
    // Here d² + e² = 0.81, within the radius. Without the clamp the lean would be 0.27.
    input->mousePosition = {190, 50};  // d = 0.9, e = 0: clamped to 0.5
    EXPECT_NEAR(camera->CreateRotationOffset().x, 0.15f, 1e-6f);
    input->mousePosition = {200, 100};  // the corner: d = e = 1, d² + e² = 2, no clamp
    const Vector2 corner = camera->CreateRotationOffset();
    EXPECT_NEAR(corner.x, 0.3f, 1e-6f);
    EXPECT_NEAR(corner.y, 0.1f, 1e-6f);
}

TEST_F(CursorLean, TheFollowCursorVariableStopsEveryFollowingCamera) {
    Leaning* a = Make("A");
    Leaning* b = Make("B");
    auto* vars = GlobalVariables::GetAllVars();
    ASSERT_NE(vars, nullptr);
    GVar follow;
    follow.id = 77;
    follow.label = "FollowCursor";
    follow.type = VariableType::Boolean;
    follow.BooleanValue(true);
    vars->push_back(follow);
    game.Step();
    input->mousePosition = {200, 50};
    EXPECT_NEAR(a->CreateRotationOffset().x, 0.3f, 1e-6f);
    GlobalVariables::GetVariable(77)->BooleanValue(false);
    // At the left edge a camera that still followed would lean to -0.3.
    input->mousePosition = {0, 50};
    EXPECT_EQ(a->CreateRotationOffset(), Vector2(0.3f, 0));  // stays where it was
    EXPECT_FALSE(a->followCursor);
    // No call has been made on b since the variable changed, yet its flag is cleared too.
    EXPECT_FALSE(b->followCursor);
    EXPECT_EQ(b->CreateRotationOffset(), Vector2(0, 0));
}

}  // namespace
}  // namespace QV
