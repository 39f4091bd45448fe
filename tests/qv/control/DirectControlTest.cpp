// Direct control: the direction limits, the camera-lock snap, the run flag and the direction
// locks, the walking speed of a part push, the arrow prompt's key thresholds and clicks, the
// menu axes' latch, the drag bar the held press moves, and the drag line's ends.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "qv/control/ArrowPrompt.h"
#include "qv/control/DrawStraightLine.h"
#include "qv/core/EventManager.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuDrag.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/control/InteractionFixture.h"

namespace QV {
namespace {

using engine::Vector2;

// Drives the player input component through scripted axes and buttons, then reads back the move
// keys, drag state, menu offset or chosen arrow. A test opens the scene with StartDirect, edits
// the axes and buttons maps, and steps the game or calls the input method directly. The input
// delegates look in those maps on each call, so an edit takes effect at the next read. Settings
// are changed on the live manager between cases, which lets one started scene serve a whole table
// of rows. Rows share that scene, so each loop first puts back what the row before it changed.
class DirectControl : public qvtest::InteractionFixture {
protected:
    void StartDirect(const std::string& settings = "", const std::string& method = "Direct") {
        Start("", R"(, "movementMethod": ")" + method + "\"" + settings);
        // The parameter named settings hides the member, so the member needs the explicit this.
        this->settings = KickStarter::settingsManager();
        input->InputGetAxisDelegate = [this](const std::string& name) {
            auto it = axes.find(name);
            return it == axes.end() ? 0.0f : it->second;
        };
        // Presence of the name counts, not its mapped value: a button is let go by removing its
        // entry, as storing false would still read as held.
        input->InputGetButtonDelegate = [this](const std::string& name) {
            return buttons.count(name) > 0;
        };
        input->directMovementResponsiveness = 0.0f;  // unsmoothed, to read the limits
    }

    SettingsManager* settings = nullptr;
    std::map<std::string, float> axes;
    std::map<std::string, bool> buttons;
};

// The sector rule written from the angle: 45-degree sectors counter-clockwise from up.
Vector2 SectorRule(float h, float v) {
    // With h negated and first, atan2 gives 0 for up and grows counter-clockwise; adding 360
    // before the fmod brings negative angles into 0 to 360. For (0.5, -0.5) it gives -135, which
    // becomes 225.
    const double a = std::fmod(std::atan2(-h, v) * 180.0 / M_PI + 360.0, 360.0);
    // The extra half sector centres each sector on its direction, so 225 gives 247.5 / 45 = 5.5,
    // sector 5, down-right. Angles from 337.5 up come out as 8, and the modulo folds them back to
    // up.
    const int sector = static_cast<int>(std::floor((a + 22.5) / 45.0)) % 8;
    const float ah = std::abs(h), av = std::abs(v);
    // Diagonals take both parts from |h| and drop the size of v: (0.5, 0.4) falls in sector 7 and
    // becomes (0.5, 0.5).
    const Vector2 results[8] = {{0, av},  {-ah, ah}, {-ah, 0}, {-ah, -ah},
                                {0, -av}, {ah, -ah}, {ah, 0},  {ah, ah}};
    return results[sector];
}

// Compares CreateMoveKeys with the independent angle rule over the whole stick range, then
// switches the limit on the same scene.
TEST_F(DirectControl, EightAndFourDirectionLimits) {
    StartDirect(R"(, "limitDirectMovement": "EightDirections")");
    // Sector edges lie where one axis is tan 22.5 degrees, about 0.414, of the other. That is
    // irrational, so no point of this grid sits on an edge and rounding cannot tip a point into
    // the neighbouring sector.
    for (int i = -10; i <= 10; ++i) {
        for (int j = -10; j <= 10; ++j) {
            const float h = i * 0.1f, v = j * 0.1f;
            const Vector2 got = input->CreateMoveKeys(h, v);
            const Vector2 want = SectorRule(h, v);
            EXPECT_NEAR(got.x, want.x, 1e-6f) << h << ", " << v;
            EXPECT_NEAR(got.y, want.y, 1e-6f) << h << ", " << v;
        }
    }
    EXPECT_EQ(input->CreateMoveKeys(0.7f, 0.7f), Vector2(0.7f, 0.7f));
    // This is 11.3 degrees from up, inside the 22.5 degree half sector, so the sideways part is
    // dropped.
    EXPECT_EQ(input->CreateMoveKeys(-0.2f, 1.0f), Vector2(0.0f, 1.0f));

    settings->limitDirectMovement = LimitDirectMovement::FourDirections;
    EXPECT_EQ(input->CreateMoveKeys(0.5f, -0.5f), Vector2(0.0f, -0.5f)) << "|h| <= |v| keeps v";
    EXPECT_EQ(input->CreateMoveKeys(0.6f, 0.5f), Vector2(0.6f, 0.0f));
    settings->inputMethod = InputMethod::TouchScreen;
    EXPECT_EQ(input->CreateMoveKeys(0.6f, 0.5f), Vector2(0.6f, 0.5f)) << "no limit on touch";
}

TEST_F(DirectControl, TheCameraLockSnapHoldsUntilTheStickTurnsOrRests) {
    StartDirect();
    // The stored keys are the direction that the snap holds and that new input is compared with.
    // While the snap holds, the result is this stored value and not the input.
    input->moveKeys = Vector2(0.0f, 1.0f);
    input->cameraLockSnap = true;
    EXPECT_EQ(input->CreateMoveKeys(0.05f, 1.0f), Vector2(0.0f, 1.0f)) << "3 degrees: held";
    EXPECT_TRUE(input->IsCameraLockSnapped());
    EXPECT_EQ(input->CreateMoveKeys(1.0f, 0.0f), Vector2(1.0f, 0.0f)) << "90 degrees: ends";
    EXPECT_FALSE(input->IsCameraLockSnapped());
    // The turn above cleared the flag, so it is set again to test the second way out by itself.
    input->cameraLockSnap = true;
    EXPECT_EQ(input->CreateMoveKeys(0.05f, 0.05f), Vector2(0.05f, 0.05f)) << "short: ends";
    EXPECT_FALSE(input->IsCameraLockSnapped());
    // Cameras cut in 3D only: a native 2D scene never snaps.
    input->BeginCameraLockSnap();
    EXPECT_FALSE(input->IsCameraLockSnapped());
}

// Each row sets the axes, the run button and the player's locks, and one frame turns them into
// move keys and a run flag. A direction lock zeroes just its own part: (-1, -1) with left locked
// leaves (0, -1).
TEST_F(DirectControl, KeysMoveAndRunWithinThePlayersLocks) {
    StartDirect();
    struct Case {
        const char* name;
        float h, v;
        bool runHeld;
        PlayerMoveLock runLock;
        bool upLocked, leftLocked, toggleRun;
        Vector2 keys;
        bool running;
    };
    const Case cases[] = {
        {"free", 0.5f, 1.0f, false, PlayerMoveLock::Free, false, false, false, {0.5f, 1.0f}, false},
        {"run held", 0, 1, true, PlayerMoveLock::Free, false, false, false, {0, 1}, true},
        {"toggled run inverts",
         0,
         1,
         true,
         PlayerMoveLock::Free,
         false,
         false,
         true,
         {0, 1},
         false},
        {"always walk", 0, 1, true, PlayerMoveLock::AlwaysWalk, false, false, false, {0, 1}, false},
        {"always run", 0, 1, false, PlayerMoveLock::AlwaysRun, false, false, false, {0, 1}, true},
        {"up locked", -1, 1, false, PlayerMoveLock::Free, true, false, false, {-1, 0}, false},
        {"left locked", -1, -1, false, PlayerMoveLock::Free, false, true, false, {0, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        axes = {{"Horizontal", c.h}, {"Vertical", c.v}};
        // Without this the Run entry of an earlier row would stay held in the rows after it.
        buttons.clear();
        if (c.runHeld) buttons["Run"] = true;
        player->runningLocked = c.runLock;
        player->upMovementLocked = c.upLocked;
        player->leftMovementLocked = c.leftLocked;
        player->toggleRun = c.toggleRun;
        game.Step();
        EXPECT_EQ(input->GetMoveKeys(), c.keys);
        EXPECT_EQ(input->IsPlayerControlledRunning(), c.running);
    }
    // With no direction left to move in, direct control as a whole is refused, not just its single
    // parts.
    player->upMovementLocked = player->leftMovementLocked = player->downMovementLocked =
        player->rightMovementLocked = true;
    EXPECT_FALSE(input->CanDirectControlPlayer());
}

// Releases the stick in the middle of a turn and checks whether the facing goes on changing. Both
// settings run on the same player, which is turned back to its first facing in between.
TEST_F(DirectControl, ReleasingTheKeysStopsTheTurnOnlyWhenTheSettingSaysSo) {
    const struct {
        bool stopTurning;
        bool keepsTurning;
    } cases[] = {{true, false}, {false, true}};
    StartDirect();
    const engine::Vector3 start = player->TransformForward();
    // The player must not face right already, or the push to the right would cause no turn to
    // interrupt.
    ASSERT_LT(start.x, 0.01f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stopTurning ? "stops turning" : "turns on");
        settings->stopTurningWhenReleaseInput = c.stopTurning;
        player->SetLookDirection(start, true);
        game.Step(30);  // at rest again
        axes = {{"Horizontal", 1.0f}};
        // Steps until the turn is well under way, whatever the turning speed; the cap of 120
        // frames makes a turn that never starts fail at the assert below instead of looping for
        // ever.
        for (int i = 0; i < 120 && player->TransformForward().x < 0.3f; ++i) game.Step();
        const float pushed = player->TransformForward().x;
        ASSERT_GT(pushed, 0.3f);
        // The upper limit also leaves room for the check below: the forward vector's x cannot pass
        // 1, so a rise of more than 0.1 needs a start under 0.9.
        ASSERT_LT(pushed, 0.9f) << "still turning when released";
        axes.clear();
        game.Step(10);
        if (c.keepsTurning) {
            EXPECT_GT(player->TransformForward().x, pushed + 0.1f);
        } else {
            EXPECT_NEAR(player->TransformForward().x, pushed, 0.02f);
        }
    }
}

// Compares full and half push with the setting off, where they must reach the same speed, and then
// on, where half a push must be slower.
TEST_F(DirectControl, AStickPushedPartWayWalksSlowerWhenMagnitudeCounts) {
    // The walking speed reached after a second with the stick pushed this far.
    auto speed = [this](float push) {
        axes = {{"Horizontal", push}};
        game.Step(60);
        return player->moveSpeed;
    };
    StartDirect();
    for (const bool counts : {false, true}) {
        settings->magnitudeAffectsDirect = counts;
        const float full = speed(1.0f);
        const float half = speed(0.5f);
        // Guards the comparison below, since a player that never walked would show no difference
        // and pass the row with the setting off.
        EXPECT_GT(full, 0.5f);
        // Half a push takes (1 - 0.5) x 0.5 off the target speed.
        EXPECT_NEAR(full - half, counts ? 0.25f : 0.0f, 0.01f) << counts;
    }
}

// The rows bracket the threshold of each input method: between 0.9 and 0.96 for keyboard or
// controller, and between 0.04 and 0.5 for mouse and keyboard. The same push of 0.9 therefore
// chooses an arrow under one method and nothing under the other.
TEST_F(DirectControl, ArrowKeysFirePastTheInputMethodsThreshold) {
    StartDirect();
    engine::GameObject* door = game.host().CreateGameObject("Door");
    ArrowPrompt* prompt = door->AddComponent<ArrowPrompt>();
    prompt->arrowPromptType = ArrowPromptType::KeyOnly;
    // With all four arrows present, an answer of None can come only from the threshold and not
    // from a missing arrow.
    prompt->upArrow.isPresent = prompt->downArrow.isPresent = prompt->leftArrow.isPresent =
        prompt->rightArrow.isPresent = true;
    struct Case {
        InputMethod method;
        float h, v;
        QV_Direction chosen;
    } cases[] = {
        {InputMethod::KeyboardOrController, 0.9f, 0.0f, QV_Direction::None},
        {InputMethod::MouseAndKeyboard, 0.9f, 0.0f, QV_Direction::Right},
        {InputMethod::MouseAndKeyboard, 0.04f, 0.0f, QV_Direction::None},
        {InputMethod::KeyboardOrController, -0.96f, 0.0f, QV_Direction::Left},
        // The vertical axis is read downwards: pushing up chooses up; h is tested first.
        {InputMethod::MouseAndKeyboard, 0.0f, 1.0f, QV_Direction::Up},
        {InputMethod::MouseAndKeyboard, 0.0f, -1.0f, QV_Direction::Down},
        {InputMethod::MouseAndKeyboard, 0.5f, 1.0f, QV_Direction::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.h << ", " << c.v);
        // The stick must rest while the prompt fades in, or the push of the previous row would
        // choose as soon as the arrows accept input.
        axes.clear();
        settings->inputMethod = c.method;
        prompt->TurnOn();
        game.Step(40);  // faded in
        ASSERT_TRUE(prompt->isOn);
        ASSERT_EQ(input->activeArrows.get(), prompt);
        axes = {{"Horizontal", c.h}, {"Vertical", c.v}};
        game.Step();
        EXPECT_EQ(prompt->directionToAnimate, c.chosen);
        // A choice also detaches the prompt from the input, while a push below the threshold must
        // leave it attached and waiting.
        EXPECT_EQ(input->activeArrows.get() == nullptr, c.chosen != QV_Direction::None);
        // Closes the prompt even when nothing was chosen, so the next row starts from a fresh
        // TurnOn. The third row expects None after the second chose Right, so this cycle must
        // clear the direction too.
        prompt->TurnOff();
    }
}

TEST_F(DirectControl, AClickOnAnArrowChoosesIt) {
    StartDirect();
    settings->inputMethod = InputMethod::MouseAndKeyboard;
    engine::GameObject* door = game.host().CreateGameObject("Door");
    ArrowPrompt* prompt = door->AddComponent<ArrowPrompt>();
    prompt->arrowPromptType = ArrowPromptType::ClickOnly;
    prompt->upArrow.isPresent = prompt->leftArrow.isPresent = true;
    prompt->TurnOn();
    game.Step(30);
    ASSERT_TRUE(prompt->isOn);
    axes = {{"Horizontal", 1.0f}};  // keys are not read by a click-only prompt
    game.Step();
    EXPECT_EQ(prompt->directionToAnimate, QV_Direction::None);
    const engine::Rect left = prompt->leftArrow.rect;
    ASSERT_GT(left.width, 0.0f) << "drawn in the GUI pass";
    // The arrow's rect counts y downwards and the pointer counts it upwards, so the centre's y is
    // taken from 100 before the tap.
    Tap(Vector2(left.x + left.width / 2, 100.0f - (left.y + left.height / 2)));
    EXPECT_EQ(prompt->directionToAnimate, QV_Direction::Left);
}

TEST_F(DirectControl, ZeroDragThresholdsGiveTheArrowDragNoInput) {
    StartDirect(R"(, "dragWalkThreshold": 0)");
    settings->inputMethod = InputMethod::TouchScreen;
    engine::GameObject* door = game.host().CreateGameObject("Door");
    ArrowPrompt* prompt = door->AddComponent<ArrowPrompt>();
    prompt->rightArrow.isPresent = true;
    prompt->TurnOn();
    game.Step(30);
    // One finger has moved from (100, 50) to (190, 50), a clear drag towards the arrow that is
    // present, so only the zero threshold can keep it from choosing.
    input->InputTouchCountDelegate = [] { return 1; };
    input->InputGetTouchPhaseDelegate = [](int) { return engine::TouchPhase::Moved; };
    input->InputTouchPositionDelegate = [](int) { return Vector2(190.0f, 50.0f); };
    input->dragStartPosition = Vector2(100.0f, 50.0f);
    game.Step(3);
    EXPECT_EQ(input->dragState, DragState::ScreenArrows);
    EXPECT_EQ(prompt->directionToAnimate, QV_Direction::None);
    // The drag lasts three frames but may warn only once.
    EXPECT_EQ(LogCount(engine::LogType::Warning, "thresholds must not be zero"), 1);
}

// A push sets the scroll lock and holding it keeps the lock; a reading as small as 0.04 already
// counts as rest and frees it for the next push.
TEST_F(DirectControl, MenuAxesStepOnceAndUnlockAtRest) {
    StartDirect();
    Menu menu;
    menu.isEnabled = true;
    input->CanKeyboardControlMenusDuringGameplay(true);
    const struct {
        float v;
        bool locked;
    } steps[] = {{1.0f, true}, {1.0f, true}, {0.04f, false}, {-1.0f, true}, {0.0f, false}};
    for (const auto& s : steps) {
        axes = {{"Vertical", s.v}};
        input->InputControlMenu(&menu);
        EXPECT_EQ(input->scrollingLocked, s.locked) << s.v;
    }
    settings->inputMethod = InputMethod::TouchScreen;
    // Asks for keyboard control again under touch, so the false below comes from the input method
    // and not from the flag being off.
    input->CanKeyboardControlMenusDuringGameplay(true);
    EXPECT_FALSE(input->CanKeyboardControlMenusDuringGameplay());
}

TEST_F(DirectControl, ADragBarMovesItsMenuWhileHeldAndIsForgottenWhenItStops) {
    StartDirect("", "PointAndClick");
    Menu menu;
    MenuDrag bar;
    bar.Declare();
    bar.parentMenu = &menu;
    ASSERT_TRUE(bar.StartDrag(&menu));
    input->SetActiveDragElement(&bar);
    Press(Pixel(0, 0));
    held = true;
    // Three units right and two down are 30 and 20 pixels here, and the menu offset counts y
    // downwards, hence (30, 20).
    pointer = Pixel(3, -2);
    game.Step(2);
    EXPECT_EQ(input->dragState, DragState::Menu);
    EXPECT_EQ(menu.dragOffset, Vector2(30.0f, 20.0f)) << "start plus the drag vector";
    held = false;
    game.Step(3);
    EXPECT_FALSE(input->activeDragElement) << "released away from the bar";

    // A bar that drags nothing stops at once.
    MenuDrag idle;
    idle.Declare();
    input->SetActiveDragElement(&idle);
    Press(Pixel(0, 0));
    // The press stays held, so the bar can be forgotten only because its drag stopped, not because
    // of a release.
    held = true;
    game.Step();
    EXPECT_FALSE(input->activeDragElement);
}

TEST_F(DirectControl, TheDragLineRunsFromTheDragStartToThePointer) {
    StartDirect(R"(, "drawDragLine": true, "dragLineWidth": 2)", "Drag");
    std::vector<std::pair<Vector2, Vector2>> ends;
    engine::ScopedConnection line = EventManager::OnUpdateDragLine.Subscribe(
        [&](Vector2 a, Vector2 b) { ends.emplace_back(a, b); });
    // Forces the player drag state whatever the pointer does, so the line does not depend on how a
    // drag is recognised.
    input->InputGetDragStateDelegate = [](DragState) { return DragState::Player; };
    Press(Pixel(0, 0));
    held = true;
    pointer = Pixel(3, -2);
    game.Step(2);
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back().first, Vector2(100.0f, 50.0f));
    EXPECT_EQ(ends.back().second, Vector2(130.0f, 70.0f)) << "GUI coordinates";
    EXPECT_EQ(input->dragEndPosition, Vector2(130.0f, 70.0f));

    // The line drawn in the last GUI pass: softened, three times as wide.
    const engine::GUICommand* drawn = nullptr;
    // Goes through all commands without stopping, so the last soft line drawn is the one measured.
    for (const auto& c : engine::GUI::commands()) {
        if (c.texture.get() == DrawStraightLine::SoftLineTexture()) drawn = &c;
    }
    ASSERT_NE(drawn, nullptr);
    // A w of 0 makes this a direction, which drops the translation and leaves the length the
    // matrix gives one unit across the line: 3 times the width of 2.
    const glm::vec4 across = drawn->matrix * glm::vec4(0, 1, 0, 0);
    EXPECT_NEAR(glm::length(glm::vec2(across)), 6.0f, 1e-4f);

    // Outside the drag methods the event still fires, with both ends at zero. The last recorded
    // pair was not zero, so the checks below also prove that a new event came.
    settings->movementMethod = MovementMethod::StraightToCursor;
    game.Step();
    EXPECT_EQ(ends.back().first, Vector2(0.0f));
    EXPECT_EQ(ends.back().second, Vector2(0.0f));
    EXPECT_EQ(input->dragEndPosition, Vector2(0.0f));
    // The subscriber holds a reference to the local vector, so it is cut off before that vector
    // goes away.
    line.Disconnect();
}

}  // namespace
}  // namespace QV
