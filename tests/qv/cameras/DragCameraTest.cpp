// The draggable 2D camera: velocity from the drag with acceleration and deceleration, soft
// and hard limits, the shift applied as a move, and limits taken from a background.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "qv/cameras/GameCamera2DDrag.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

// A drag camera whose drag per frame the test sets.
class ScriptedDrag : public GameCamera2DDrag {
public:
    engine::Vector2 drag{0.0f, 0.0f};
    engine::Vector2 GetInputVector() override { return drag; }
};

class DragCamera : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        engine::Texture2D texture(2, 2);
        texture.SetPixels32(std::vector<engine::Color32>(4, engine::Color32(255, 255, 255, 255)));
        const auto png = texture.EncodeToPNG();
        game.Write("Resources/Textures/Back.png", std::string(png.begin(), png.end()));
        game.Write(
            "Resources/Sprites/Back.json",
            R"({"type": "Sprite", "texture": {"asset": "Textures/Back"}, "pixelsPerUnit": 1})");
        Start(kNoBlackOut, "", R"({"name": "Back", "id": 9, "scale": [20, 20, 1], "components": [
            {"type": "SpriteRenderer", "sprite": {"asset": "Sprites/Back"}}]})");
        camera = MakeCamera<ScriptedDrag>("Drag", {1, 2, -10});
        // Driven by hand, one frame time at a time.
        camera->enabled(false);
        game.Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) camera->_Update();
    }
    ScriptedDrag* camera = nullptr;
};

TEST_F(DragCamera, WithoutADragTheVelocityLosesATwelfthAFrameAt60) {
    camera->DeltaPosition({1.2f, -0.6f});
    Frames(1);
    EXPECT_NEAR(camera->DeltaPosition().x, 1.1f, 1e-5f);
    EXPECT_NEAR(camera->DeltaPosition().y, -0.55f, 1e-5f);
    // Not inverted: the view moves against the velocity, a hundredth of it per frame.
    EXPECT_NEAR(camera->GetPosition().x, -0.011f, 1e-6f);
    EXPECT_NEAR(camera->transform()->position().x, 1.0f - 0.011f, 1e-5f);
    EXPECT_NEAR(camera->transform()->position().z, -10.0f, 1e-6f);
}

TEST_F(DragCamera, ADragSpeedsTheViewUpTowardItsTopSpeed) {
    camera->drag = {-2.0f, 0.0f};
    Frames(1);
    // Toward -5 x 2 / 1000 by 5 x dt x 2.
    EXPECT_NEAR(camera->DeltaPosition().x, -0.01f * (10.0f / 60.0f), 1e-6f);
    Frames(600);
    EXPECT_NEAR(camera->DeltaPosition().x, -0.01f, 1e-5f);
    camera->xLock = RotationLock::Locked;
    const float x = camera->GetPosition().x;
    Frames(10);
    EXPECT_FLOAT_EQ(camera->GetPosition().x, x);
}

TEST_F(DragCamera, NearALimitTheVelocityShrinksAndThePositionNeverPassesIt) {
    camera->xLock = RotationLock::Limited;
    camera->minX = -10.0f;
    camera->maxX = 3.0f;
    camera->SetPosition({1.0f, 0.0f});
    camera->DeltaPosition({-1.0f, 0.0f});  // toward maxX: 2 units away
    Frames(1);
    const float decayed = -1.0f * (1.0f - 5.0f / 60.0f);
    EXPECT_NEAR(camera->DeltaPosition().x, decayed * 0.4f, 1e-5f);
    camera->drag = {-50.0f, 0.0f};
    for (int i = 0; i < 2000; ++i) {
        Frames(1);
        ASSERT_LE(camera->GetPosition().x, 3.0f);
    }
    // Ever slower: a thousandth of the way left each frame at the top speed.
    EXPECT_GT(camera->GetPosition().x, 2.2f);
}

TEST_F(DragCamera, ABackgroundSetsTheLimitsOfLimitedAxes) {
    camera->backgroundConstraint =
        engine::GameObject::Find("Back")->GetComponent<engine::Renderer>();
    camera->xLock = RotationLock::Limited;
    camera->transform()->position({0, 0, -10});
    camera->UpdateBackgroundConstraint();
    // A 20 x 10 view over a 40 x 40 background centred on the origin.
    EXPECT_NEAR(camera->minX, -10.0f, 1e-3f);
    EXPECT_NEAR(camera->maxX, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->minY, 0.0f);  // free axes keep their limits
    camera->yLock = RotationLock::Limited;
    camera->UpdateBackgroundConstraint();
    EXPECT_NEAR(camera->minY, -15.0f, 1e-3f);
    EXPECT_NEAR(camera->maxY, 15.0f, 1e-3f);
}

}  // namespace
}  // namespace QV
