// Core operations that read the main camera: the look direction a character direction gives,
// under the game's and the scene's perspective, and the size of item counts beside the cursor.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Host.h"
#include "engine/gui/GUIStyle.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/CharDirection.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/cursors/CursorManager.h"
#include "qv/scenes/SceneSettings.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

using engine::Vector3;

class MainCameraQueries : public qvtest::CameraFixture {};

struct LookCase {
    const char* name;
    const char* settings;
    bool sceneOverrides;
    CameraPerspective scenePerspective;
    MovingTurning sceneMovingTurning;
    Vector3 up;
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

constexpr const char* kTopDown = R"(, "cameraPerspective": "TwoD", "movingTurning": "TopDown")";
constexpr const char* k3D = R"(, "cameraPerspective": "ThreeD")";

// The camera looks along +Z. A top-down plane makes "up" point back towards the camera.
const LookCase kLookCases[] = {
    {"Game3D", k3D, false, CameraPerspective::ThreeD, MovingTurning::WorldSpace, {0, 0, 1}},
    {"TopDownSceneIn3DGame", k3D, true, CameraPerspective::TwoD, MovingTurning::TopDown,
     {0, 0, -1}},
    {"TopDownGame", kTopDown, false, CameraPerspective::ThreeD, MovingTurning::WorldSpace,
     {0, 0, -1}},
    {"Scene3DInTopDownGame", kTopDown, true, CameraPerspective::ThreeD, MovingTurning::WorldSpace,
     {0, 0, 1}},
};

class LookVectors : public qvtest::CameraFixture, public testing::WithParamInterface<LookCase> {};

TEST_P(LookVectors, FollowTheScenesOwnPerspective) {
    const LookCase& c = GetParam();
    Start(std::string(kNoBlackOut) + c.settings);
    SceneSettings* scene = KickStarter::sceneSettings();
    ASSERT_NE(scene, nullptr);
    scene->overrideCameraPerspective = c.sceneOverrides;
    scene->cameraPerspective = c.scenePerspective;
    scene->movingTurning = c.sceneMovingTurning;
    const Vector3 up = QuelGame::GetCharLookVector(CharDirection::Up, nullptr);
    EXPECT_NEAR(up.x, c.up.x, 1e-4f);
    EXPECT_NEAR(up.y, c.up.y, 1e-4f);
    EXPECT_NEAR(up.z, c.up.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LookVectors, testing::ValuesIn(kLookCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A 200 x 100 screen played at 3:2 leaves 150 pixels of playable width.
TEST_F(MainCameraQueries, ItemCountsAreSizedByThePlayableWidth) {
    Start(std::string(kNoBlackOut) +
              R"(, "aspectRatioEnforcement": "Fixed", "wantedAspectRatio": 1.5)",
          R"(, "displayCountSize": 10)");
    CursorManager* cursors = KickStarter::cursorManager();
    ASSERT_NE(cursors, nullptr);
    ASSERT_NEAR(main->GetPlayableScreenArea(false).width, 150.0f, 1e-3f);
    EXPECT_EQ(cursors->GetDisplayCountStyle().fontSize, 15);

    game.host().DestroyImmediate(main->gameObject());
    EXPECT_EQ(cursors->GetDisplayCountStyle().fontSize, 20);  // no main camera: the screen
}

}  // namespace
}  // namespace QV
