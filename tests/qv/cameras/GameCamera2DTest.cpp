// The 2D follow camera: the lens-shift scale of its near plane, locked axes, snapping to a
// grid, the dead zone with an after-offset, background limits and targets it cannot follow.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "qv/cameras/GameCamera2D.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Vector2;
using engine::Vector3;

// Makes a 2D camera follow a bare transform and checks the offset it works out. In perspective
// that offset shifts the lens; in orthographic view the camera itself moves, so those tests can
// read its position. SetUp creates the target before Make hands it to the camera, and each test
// then sets locks, limits, snapping or damping. Stepping the game runs the whole follow, while
// GetOffsetForPosition, GetSnapOffset and UpdateBackgroundConstraint are also called directly to
// check one stage alone.
class FollowCamera2D : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Start();
        target = game.host().CreateGameObject("Target")->transform();
    }
    // Both axes come back unlocked, so a test about one axis has to lock the other itself. The
    // target is set by hand, which is why following the player is switched off first.
    GameCamera2D* Make(bool orthographic, Vector3 position = {0, 0, -10}) {
        GameCamera2D* camera = MakeCamera<GameCamera2D>("Follow", position, orthographic);
        camera->targetIsPlayer = false;
        camera->SwitchTarget(target);
        camera->lockHorizontal = false;
        camera->lockVertical = false;
        return camera;
    }
    engine::Transform* target = nullptr;
};

TEST_F(FollowCamera2D, TheNearPlaneSetsTheScaleOfTheLensShift) {
    GameCamera2D* camera = Make(false, {0, 0, 0});
    struct Case {
        float nearPlane;
        float scale;
    };
    for (const Case c : {Case{0.3f, 3.3f}, Case{0.1f, 63.1f}}) {
        camera->Camera()->nearClipPlane = c.nearPlane;
        const Vector2 o = camera->GetOffsetForPosition({2.0f, -1.0f, 4.0f});
        // The shift is the sideways distance divided by scale times depth: at 0.3, 2 / (3.3 x 4)
        // is about 0.152. The y axis uses the same scale.
        EXPECT_NEAR(o.x, 2.0f / (c.scale * 4.0f), 1e-5f) << c.nearPlane;
        EXPECT_NEAR(o.y, -1.0f / (c.scale * 4.0f), 1e-5f) << c.nearPlane;
    }
}

TEST_F(FollowCamera2D, LockedAxesShowTheAfterOffsetAndSnappingRoundsHalvesToEven) {
    GameCamera2D* camera = Make(false);
    camera->lockHorizontal = camera->lockVertical = true;
    camera->afterOffset = {0.2f, -0.1f};
    game.Step(2);
    // With both axes locked nothing of the target is followed, which leaves the after-offset
    // alone.
    EXPECT_EQ(camera->perspectiveOffset, camera->afterOffset);

    camera->doSnapping = true;
    camera->unitSnap = 0.5f;
    struct Case {
        float offset;
        float snapped;
    };
    // Offsets are divided by the snap unit, rounded and multiplied back. 0.25 is 0.5 units and
    // goes to 0, while 1.25 is 2.5 units and goes to 2, so 1.0; rounding halves away from zero
    // would give 0.5 and 1.5 instead.
    for (const Case c : {Case{0.25f, 0.0f}, Case{0.75f, 1.0f}, Case{1.25f, 1.0f}, Case{-0.75f, -1.0f}, Case{0.8f, 1.0f}}) {
        camera->SetPerspectiveOffset({c.offset, 0});
        EXPECT_FLOAT_EQ(camera->GetSnapOffset().x, c.snapped) << c.offset;
    }
}

// Inside the dead zone the view keeps what it followed; the after-offset is added once.
TEST_F(FollowCamera2D, TheDeadZoneKeepsTheViewWithoutAddingTheAfterOffsetAgain) {
    GameCamera2D* camera = Make(true);
    camera->lockVertical = true;
    camera->freedom = {1.0f, 0.0f};
    camera->afterOffset = {2.0f, 0.0f};
    camera->dampSpeed = 1.0f;
    target->position({0.5f, 0, 0});
    // The target at 0.5 is inside the zone of 1, so the followed part stays 0 and the result is
    // the after-offset of 2. Ten steps would show it growing if the offset were fed back into the
    // followed part.
    game.Step(10);
    EXPECT_FLOAT_EQ(camera->desiredOffset.x, 2.0f);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 2.0f);
    target->position({4.0f, 0, 0});  // out past the zone: followed to its edge
    game.Step(5);
    // Following to the edge of the zone gives 4 - 1 = 3, and the after-offset of 2 makes 5.
    EXPECT_FLOAT_EQ(camera->desiredOffset.x, 5.0f);
}

TEST_F(FollowCamera2D, DampingClosesTheGapByTheFrameRateIndependentFactor) {
    GameCamera2D* camera = Make(true);
    camera->lockVertical = true;
    // Lets the camera settle on the target at the origin first, so that the gap in the next frame
    // is the full 6 units.
    game.Step();
    target->position({6, 0, 0});
    game.Step();
    // What is left of the gap falls to a tenth over a second, whatever the frame rate. One frame
    // at 60 closes about 0.0377 of it, some 0.226 of the 6 units.
    const float factor = 1.0f - std::pow(0.1f, 1.0f / 60.0f);
    EXPECT_NEAR(camera->perspectiveOffset.x, 6.0f * factor, 1e-4f);
}

// A near plane past 0.311 gives no scale, and a target level with the lens no depth: the
// shift stays where it was, with one warning, instead of going to infinity or turning round.
TEST_F(FollowCamera2D, AnAxisThatCannotBeWorkedOutKeepsItsLastOffset) {
    GameCamera2D* camera = Make(false, {0, 0, 0});
    // At a damp speed of 1 the offset reaches its goal in one frame, so a wrong result in a later
    // step would show at once instead of being smoothed away.
    camera->dampSpeed = 1.0f;
    target->position({1, 1, 5});
    game.Step();
    const Vector2 followed = camera->perspectiveOffset;
    ASSERT_GT(followed.x, 0.0f);
    camera->Camera()->nearClipPlane = 0.5f;  // scale -56.5
    game.Step();
    EXPECT_EQ(camera->perspectiveOffset, followed);
    camera->Camera()->nearClipPlane = 0.3f;
    target->position({1, 1, 0});  // in the camera's plane
    game.Step();
    EXPECT_EQ(camera->perspectiveOffset, followed);
    target->position({1, 1, -5});  // behind it
    game.Step();
    EXPECT_EQ(camera->perspectiveOffset, followed);
    EXPECT_TRUE(std::isfinite(camera->perspectiveOffset.x) && std::isfinite(camera->perspectiveOffset.y));
    // Three frames in a row cannot be worked out, each for a different cause, yet the log is to
    // hold a single warning, not one per frame.
    int warnings = 0;
    for (const auto& e : game.log().entries()) warnings += e.message.find("cannot follow its target") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(FollowCamera2D, ABackgroundNarrowerThanTheViewPinsTheOffsetToItsCentre) {
    engine::Texture2D texture(100, 100);
    auto* background = game.host().CreateGameObject("Background")->AddComponent<engine::SpriteRenderer>();
    background->transform()->position({3, 0, 0});
    auto sprite = engine::Sprite::Create(&texture, {0, 0, 100, 100}, {0.5f, 0.5f}, 20.0f);  // 5 x 5 units
    // The renderer is given the pointer from get(), so the local variable goes on owning the
    // sprite and has to outlive the steps below.
    background->sprite = sprite.get();
    GameCamera2D* camera = Make(true);
    camera->lockVertical = true;
    camera->limitHorizontal = true;
    camera->backgroundConstraint = background;
    camera->Camera()->orthographicSize = 5.0f;  // 20 units across on a 2:1 screen
    target->position({-8, 0, 0});
    camera->UpdateBackgroundConstraint();
    // The background reaches from 0.5 to 5.5, far less than the 20 units in view. Both limits
    // therefore fall on its centre, x 3, and the target at -8 cannot pull the camera away.
    EXPECT_EQ(camera->constrainHorizontal, Vector2(3, 3));
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot properly set Horizontal constraint for GameCamera2D 'Follow' because the "
                                    "assigned background's width is less than the screen's width."));
    game.Step(3);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 3.0f);

    camera->autoScaleToFitBackgroundConstraint = true;
    camera->UpdateBackgroundConstraint();
    // To fit 5 units of width on a 2:1 screen the view is 2.5 high, and the orthographic size is
    // half of that.
    EXPECT_NEAR(camera->Camera()->orthographicSize, 1.25f, 1e-4f);
    EXPECT_TRUE(game.log().Contains("is zoomed out to much to fit the Horizontal background constraint"));
}

}  // namespace
}  // namespace QV
