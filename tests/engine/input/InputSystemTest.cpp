// The input system's frame model: key and button edges, named inputs from the configuration,
// touches and their phases, the pointer that follows touches, GUI events, the on-screen
// keyboard and the cursor record.

#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Drives an InputSystem by hand, without a host, and checks the state it derives for each frame. A
// frame has a fixed order: BeginFrame, then the device events, then EndSample, which is given the
// elapsed time; the results are read after that and hold until the next frame. The static Input
// and Cursor calls answer from whichever system is current, so the fixture makes its own system
// current and some tests swap it. The step of 0.1 s keeps the expected axis values easy to work
// out.
constexpr float kDt = 0.1f;

// Owns the system under test and makes it current for the length of one test. The destructor body
// runs before the members are destroyed, so the current pointer is cleared while the system still
// exists. Log output to stderr is switched off meanwhile, since some tests cause errors on
// purpose.
class InputFrames : public testing::Test {
protected:
    InputFrames() {
        Log::SetStderr(false);
        InputSystem::SetCurrent(&input);
    }
    ~InputFrames() override {
        InputSystem::SetCurrent(nullptr);
        Log::SetStderr(true);
    }

    // One frame: the devices' events, then the derived state.
    void Frame(const std::function<void()>& feed = {}) {
        // Counting up first makes the first frame number 1, at time 0.1.
        ++frame;
        input.BeginFrame(frame, frame * static_cast<double>(kDt));
        // An empty function means a frame in which no device reports anything; calling it would
        // throw.
        if (feed) feed();
        input.EndSample(kDt);
    }

    // The file name given here is the prefix of the messages logged about bad entries.
    void Configure(const char* json) { input.Configure(nlohmann::json::parse(json), "game.json"); }

    InputSystem input;
    int frame = 0;
};

// held, down, up of the key on each frame, as "Hdu" letters ('-' where false).
std::string KeyTrace(const InputSystem& s, KeyCode key) {
    return std::string(s.Key(key) ? "H" : "-") + (s.KeyDown(key) ? "d" : "-") +
           (s.KeyUp(key) ? "u" : "-");
}

TEST_F(InputFrames, KeyEdgesAreNeverLostToPolling) {
    struct Case {
        const char* name;
        std::vector<std::function<void(InputSystem&)>> frames;
        std::vector<std::string> expected;
    };
    const auto press = [](InputSystem& s) { s.KeyEvent(KeyCode::Space, true); };
    const auto release = [](InputSystem& s) { s.KeyEvent(KeyCode::Space, false); };
    const auto tap = [](InputSystem& s) {
        s.KeyEvent(KeyCode::Space, true);
        s.KeyEvent(KeyCode::Space, false);
    };
    // The third argument marks an automatic repeat of a key that is already down.
    const auto repeat = [](InputSystem& s) { s.KeyEvent(KeyCode::Space, true, true); };
    const auto none = [](InputSystem&) {};
    // A release in the same sample as its press is held back one frame, so a quick tap still reads
    // as held once: "Hd-", then "--u". With a second tap on frame 2, the delayed release and the
    // new press meet, and held, down and up are all true.
    const std::vector<Case> cases = {
        {"held two frames", {press, none, release, none}, {"Hd-", "H--", "--u", "---"}},
        {"pressed and released in one sample", {tap, none, none}, {"Hd-", "--u", "---"}},
        {"tapped twice in a row", {tap, tap, none}, {"Hd-", "Hdu", "--u"}},
        {"a repeat is no new press", {press, repeat, release}, {"Hd-", "H--", "--u"}},
        {"a release without a press", {release, none}, {"---", "---"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh system instead of the fixture's, so no key state carries over.
        InputSystem s;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            s.BeginFrame(static_cast<int>(f) + 1, static_cast<double>(f) * kDt);
            c.frames[f](s);
            s.EndSample(kDt);
            EXPECT_EQ(KeyTrace(s, KeyCode::Space), c.expected[f]) << c.name << ", frame " << f + 1;
        }
    }
}

TEST_F(InputFrames, NamedButtonsReadTheirKeysAndUndefinedNamesAnswerUndefined) {
    Configure(R"([{"name": "Jump", "positiveButton": "Space", "altPositiveButton": "Mouse0"},
                  {"name": "Run", "positiveButton": "LeftShift"}])");
    // A name can be asked for through a reusable handle or as a plain string; the test uses both.
    const InputName jump("Jump");
    // defined tells whether the configuration has the name, and value whether it is pressed. A
    // known but idle button is therefore defined and false.
    EXPECT_TRUE(Input::GetButton(jump).defined);
    EXPECT_FALSE(Input::GetButton(jump).value);
    const auto missing = Input::GetButtonDown("Fire");
    EXPECT_FALSE(missing.defined);
    EXPECT_FALSE(Input::GetAxis(InputName("Fire")).defined);

    // Mouse0 is only the alternative key of Jump, yet it sets off the button's edges by itself.
    Frame([&] { input.MouseButtonEvent(0, true); });
    EXPECT_TRUE(Input::GetButtonDown(jump).value);
    EXPECT_TRUE(Input::GetButton("Jump").value);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(jump).value, 1.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The alternative key keeps it held when the first is let go.
    Frame([&] { input.KeyEvent(KeyCode::Space, true); });
    Frame([&] { input.MouseButtonEvent(0, false); });
    EXPECT_TRUE(Input::GetButton(jump).value);
    // One of its two keys went up, but the button has no up edge until the last one is released.
    EXPECT_FALSE(Input::GetButtonUp(jump).value);
    Frame([&] { input.KeyEvent(KeyCode::Space, false); });
    EXPECT_TRUE(Input::GetButtonUp(jump).value);
    EXPECT_FALSE(Input::GetButton("Run").value);
}

TEST_F(InputFrames, ButtonAxesMoveBySensitivityAndFallByGravity) {
    // 0.1 s frames: sensitivity 3 adds 0.3 a frame, gravity 5 takes 0.5.
    Configure(
        R"([{"name": "Horizontal", "positiveButton": "RightArrow", "negativeButton": "LeftArrow",
                   "sensitivity": 3, "gravity": 5, "snap": true}])");
    const InputName h("Horizontal");
    std::vector<float> values, raws;
    // Must run after Frame, because the axis moves when the sample ends.
    const auto record = [&] {
        values.push_back(Input::GetAxis(h).value);
        raws.push_back(Input::GetAxisRaw(h).value);
    };
    Frame([&] { input.KeyEvent(KeyCode::RightArrow, true); });
    record();
    Frame();
    record();
    Frame([&] { input.KeyEvent(KeyCode::RightArrow, false); });
    record();
    Frame([&] { input.KeyEvent(KeyCode::LeftArrow, true); });  // snap: from 0.1 to 0, then -0.3
    record();
    const std::vector<float> expectedValues = {0.3f, 0.6f, 0.1f, -0.3f};
    // The raw value ignores sensitivity and gravity: it jumps straight to 1, 0 or -1 with the
    // keys.
    const std::vector<float> expectedRaws = {1, 1, 0, -1};
    for (size_t i = 0; i < values.size(); ++i) {
        // The smoothed values are sums of float steps, so they are compared with a tolerance; the
        // raw ones are exact.
        EXPECT_NEAR(values[i], expectedValues[i], 1e-5f) << "frame " << i + 1;
        EXPECT_EQ(raws[i], expectedRaws[i]) << "frame " << i + 1;
    }
}

TEST_F(InputFrames, AxesOfOneNameTakeTheLargestEntry) {
    Configure(R"([{"name": "Horizontal", "positiveButton": "D", "negativeButton": "A"},
                  {"name": "Horizontal", "type": "JoystickAxis", "axis": 0, "dead": 0.2},
                  {"name": "CursorHorizontal", "type": "MouseMovement", "axis": 0, "sensitivity": 0.5},
                  {"name": "Mouse ScrollWheel", "type": "MouseMovement", "axis": 2, "invert": true}])");
    // The keys give 0 here, so the stick's -0.6 has the larger size and wins. It is beyond the
    // dead zone of 0.2 and comes through unscaled. The mouse position sets the starting point for
    // the movement measured next.
    Frame([&] {
        input.JoystickAxis(0, -0.6f);
        input.MousePosition({100, 100});
    });
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal").value, -0.6f);
    Frame([&] {
        input.JoystickAxis(0, 0.1f);  // inside the dead zone
        input.KeyEvent(KeyCode::D, true);
        input.MousePosition({140, 90});
        input.Scroll({0, 2});
    });
    // The stick's 0.1 counts as 0, which leaves the D key. Its entry names no sensitivity and is
    // expected to reach 1 within one frame.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal").value, 1.0f);
    // The mouse moved from 100 to 140, and 40 * 0.5 = 20. Movement is not multiplied by the frame
    // time.
    EXPECT_FLOAT_EQ(Input::GetAxis("CursorHorizontal").value, 20.0f);
    // Inversion applies to the named axis only; mouseScrollDelta still reports 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel").value, -2.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    Frame();
    // A movement axis has no memory and falls back to 0 as soon as the mouse rests.
    EXPECT_FLOAT_EQ(Input::GetAxis("CursorHorizontal").value, 0.0f);
}

TEST_F(InputFrames, HandlesLookTheirNameUpAgainForAnotherConfigurationOrSystem) {
    Configure(R"([{"name": "Jump", "positiveButton": "Space"}])");
    const InputName jump("Jump");
    Frame([&] { input.KeyEvent(KeyCode::Space, true); });
    EXPECT_TRUE(Input::GetButton(jump).value);
    // Jump moves from the first place to the second, so a handle that kept its old index would now
    // read Run.
    Configure(
        R"([{"name": "Run", "positiveButton": "R"}, {"name": "Jump", "positiveButton": "J"}])");
    Frame([&] { input.KeyEvent(KeyCode::J, true); });
    EXPECT_TRUE(Input::GetButtonDown(jump).value);

    InputSystem other;
    other.Configure({});
    InputSystem::SetCurrent(&other);
    EXPECT_FALSE(Input::GetButton(jump).defined);
    InputSystem::SetCurrent(&input);
    // J is still held in the first system; making another one current did not disturb its state.
    EXPECT_TRUE(Input::GetButton(jump).value);
    // With no current system, names are undefined and keys read as up.
    InputSystem::SetCurrent(nullptr);
    EXPECT_FALSE(Input::GetButton(jump).defined);
    EXPECT_FALSE(Input::GetKey(KeyCode::J));
}

TEST_F(InputFrames, BadConfigurationEntriesAreLoggedAndSkipped) {
    LogCapture log;
    // Two kinds of trouble are told apart. A missing name or an impossible axis is an error and
    // drops the entry, while an unknown key or field is a warning and the entry stays without it.
    Configure(R"([{"positiveButton": "Space"},
                  {"name": "Look", "type": "MouseMovement", "axis": 7},
                  {"name": "Jump", "positiveButton": "Spacebar", "gravty": 2},
                  {"name": "Fire", "positiveButton": "F"}])");
    EXPECT_TRUE(log.Contains(LogType::Error, "game.json: inputs[0] needs a \"name\""));
    EXPECT_TRUE(log.Contains(LogType::Error, "input 'Look' has no axis 7 of type MouseMovement"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "unknown KeyCode 'Spacebar'"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Unknown field 'gravty'"));
    EXPECT_EQ(input.nameCount(), 2);  // Jump (with no button) and Fire
    EXPECT_EQ(input.FindName("Look"), -1);
    input.Configure(nlohmann::json::object(), "game.json");
    EXPECT_TRUE(log.Contains(LogType::Error, "game.json: 'inputs' must be an array"));
    // Configuring with the wrong JSON type also removes the names that were there before.
    EXPECT_EQ(input.nameCount(), 0);
}

// "phase fingerId (x, y) delta dt" for each touch, then the mouse.
std::string TouchTrace(const InputSystem& s) {
    std::string out;
    for (int i = 0; i < s.touchCount(); ++i) {
        const Touch t = s.GetTouch(i);
        // Rounding the time to hundredths hides float error, so two frames of 0.1 print as 0.2.
        out += fmt::format("{} {} ({:g}, {:g}) d({:g}, {:g}) {:g}; ", EnumName(t.phase), t.fingerId,
                           t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y,
                           std::round(t.deltaTime * 100) / 100);
    }
    return out + fmt::format("mouse{} ({:g}, {:g})", s.Key(KeyCode::Mouse0) ? " held" : "",
                             s.mousePosition().x, s.mousePosition().y);
}

TEST_F(InputFrames, TouchPhasesDeltasAndThePointerThatFollows) {
    // The steps share one system and build on each other, so their order matters. Each pairs the
    // events of a frame with the state expected after it.
    const std::vector<std::pair<std::function<void()>, std::string>> frames = {
        {[&] {
             input.TouchDown(input.FreeFingerId(), {10, 20});
         },
         "Began 0 (10, 20) d(0, 0) 0; mouse held (10, 20)"},
        {[&] {
             input.TouchMove(0, {15, 20});
         },
         "Moved 0 (15, 20) d(5, 0) 0.1; mouse held (15, 20)"},
        {[&] {
             // Finger 0 is still down, so the new touch gets number 1 and the pointer stays with
             // the first finger.
             input.TouchDown(input.FreeFingerId(), {50, 50});
         },
         "Stationary 0 (15, 20) d(0, 0) 0; Began 1 (50, 50) d(0, 0) 0; mouse held (15, 20)"},
        {[&] {
             // The time since the touch last changed is 0.2, because it moved on frame 2 and
             // rested on frame 3. Ending it does not release the mouse, as finger 1 is still down.
             input.TouchUp(0, {15, 24});
         },
         "Ended 0 (15, 24) d(0, 4) 0.2; Stationary 1 (50, 50) d(0, 0) 0; mouse held (15, 24)"},
        // The second finger is first now; a new finger takes the freed number 0.
        {[&] {
             // The third argument cancels the touch instead of ending it normally.
             input.TouchUp(1, {50, 50}, true);
             input.TouchDown(input.FreeFingerId(), {70, 70});
             // The touch reports Began at its latest position, (71, 70), with no delta, and Ended
             // follows one frame later.
             input.TouchUp(0, {71, 70});  // within its first sample: ends next frame
         },
         "Canceled 1 (50, 50) d(0, 0) 0; Began 0 (71, 70) d(0, 0) 0; mouse held (50, 50)"},
        {{}, "Ended 0 (71, 70) d(0, 0) 0; mouse (71, 70)"},
        {{}, "mouse (71, 70)"},
    };
    for (size_t f = 0; f < frames.size(); ++f) {
        Frame(frames[f].first);
        EXPECT_EQ(TouchTrace(input), frames[f].second) << "frame " << f + 1;
    }
    // An index past the last touch gives a Canceled touch at the origin.
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(3).position, Vector2(0, 0));
}

TEST_F(InputFrames, MouseButtonEdgesFollowTheFirstTouchUnlessSwitchedOff) {
    Frame([&] { input.TouchDown(0, {5, 5}); });
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame([&] { input.TouchUp(0, {5, 5}); });
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Lets the ended touch drop out before the switch, so the last part counts just the new one.
    Frame();
    Input::simulateMouseWithTouches(false);
    Frame([&] { input.TouchDown(0, {30, 30}); });
    EXPECT_FALSE(Input::GetMouseButton(0));
    // With the simulation off, the touch is still reported but leaves both the button and the
    // pointer as they were.
    EXPECT_EQ(Input::mousePosition(), Vector2(5, 5));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputFrames, NamedInputsADeviceDrivesAndAnyKey) {
    Configure(R"([{"name": "Jump"}, {"name": "Horizontal"}])");
    // Devices address named inputs by index, so the lookup has to follow Configure.
    const int jump = input.FindName("Jump"), horizontal = input.FindName("Horizontal");
    // Neither entry has keys; the device sets them directly. Press and release in one sample are
    // spread over two frames, just as for keys.
    Frame([&] {
        input.NamedButtonEvent(jump, true);
        input.NamedButtonEvent(jump, false);
        input.NamedAxis(horizontal, -0.25f);
    });
    EXPECT_TRUE(Input::GetButtonDown("Jump").value);
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump").value, 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal").value, -0.25f);
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump").value);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal").value, -0.25f);  // stays until changed
    // The axis is still at -0.25, so a deflected axis does not count as a key.
    EXPECT_FALSE(Input::anyKey());
    Frame([&] { input.JoystickAxis(9, 1.0f); });  // no such axis: ignored
    EXPECT_FALSE(Input::anyKeyDown());
}

// Puts an event on one line with its type as a number. The character appears in quotes only when
// there is one, and the cast to char suits ASCII only.
std::string Describe(const GUIEvent& e) {
    std::string out(EnumName(e.keyCode));
    if (e.character) out += fmt::format("'{}'", static_cast<char>(e.character));
    return fmt::format("{}{} {}{} ({:g}, {:g})", static_cast<int>(e.type), out, e.button,
                       e.shift ? " shift" : "", e.mousePosition.x, e.mousePosition.y);
}

TEST_F(InputFrames, GUIEventsComeInTheOrderTheyHappenedWithYFromTheTop) {
    // Device positions count y from the bottom and GUI events from the top, so h - 30 comes out as
    // 30 at any screen height.
    const float h = static_cast<float>(Screen::height());
    Frame([&] {
        input.MousePosition({10, h - 30});
        input.KeyEvent(KeyCode::LeftShift, true);
        input.KeyEvent(KeyCode::A, true);
        input.Text(U'A');
        input.KeyEvent(KeyCode::A, true, true);
        input.MouseButtonEvent(1, true);
        input.MousePosition({12, h - 30});
        input.MouseButtonEvent(1, false);
        input.KeyEvent(KeyCode::LeftShift, false);
        input.Scroll({0, -1});
    });
    std::vector<std::string> seen;
    for (const GUIEvent& e : input.guiEvents()) seen.push_back(Describe(e));
    // Describe prints the type as a number, so the expected lines are built from the enum in the
    // same way.
    const auto t = [](GUIEventType type) { return std::to_string(static_cast<int>(type)); };
    // Shift is updated before an event is recorded: its own KeyDown already carries it and its
    // KeyUp no longer does. Typed text is a separate KeyDown without a key code, and a repeat
    // sends another KeyDown although it makes no new press edge. The first pointer move leaves no
    // event; with a button down, the move is a drag.
    const std::vector<std::string> expected = {
        t(GUIEventType::KeyDown) + "LeftShift 0 shift (10, 30)",
        t(GUIEventType::KeyDown) + "A 0 shift (10, 30)",
        t(GUIEventType::KeyDown) + "None'A' 0 shift (10, 30)",
        t(GUIEventType::KeyDown) + "A 0 shift (10, 30)",
        t(GUIEventType::MouseDown) + "None 1 shift (10, 30)",
        t(GUIEventType::MouseDrag) + "None 1 shift (12, 30)",
        t(GUIEventType::MouseUp) + "None 1 shift (12, 30)",
        t(GUIEventType::KeyUp) + "LeftShift 0 (12, 30)",
        t(GUIEventType::ScrollWheel) + "None 0 (12, 30)",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(input.guiEvents().back().delta, Vector2(0, -1));
    Frame();
    EXPECT_TRUE(input.guiEvents().empty());
}

TEST_F(InputFrames, TheOnScreenKeyboardTakesTypingWhileOpen) {
    EXPECT_FALSE(TouchScreenKeyboard::isSupported());
    // The limit of 4 counts characters, not bytes: "hé" takes three bytes in UTF-8 but uses up
    // only two places. The keyboard can be opened although isSupported() is false.
    TouchScreenKeyboard* k = TouchScreenKeyboard::Open("hé", TouchScreenKeyboardType::NumberPad, 4);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->active());
    // The two l's fill the keyboard and "o" and "!" are dropped. Backspace then removes one l, and
    // "p" takes its place.
    Frame([&] {
        for (char32_t c : U"llo!") input.Text(c);
        input.KeyEvent(KeyCode::Backspace, true);
        input.Text(U'p');
    });
    EXPECT_EQ(k->text(), "hélp");
    // While open, the keyboard swallows the typing: the GUI gets no events and the game does not
    // see Backspace held.
    EXPECT_TRUE(input.guiEvents().empty());
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
    Frame([&] { input.KeyEvent(KeyCode::Return, true); });
    EXPECT_EQ(k->status(), TouchScreenKeyboardStatus::Done);
    // Once finished with Return, the keyboard stops taking text, so the character reaches the GUI
    // as an event.
    Frame([&] { input.Text(U'x'); });
    EXPECT_EQ(k->text(), "hélp");
    EXPECT_EQ(input.guiEvents().size(), 1u);
    // Opening again edits the same keyboard; the limit cuts the starting text too.
    EXPECT_EQ(TouchScreenKeyboard::Open("abcdef", TouchScreenKeyboardType::Default, 3), k);
    EXPECT_EQ(k->text(), "abc");
    Frame([&] { input.KeyEvent(KeyCode::Escape, true); });
    EXPECT_EQ(k->status(), TouchScreenKeyboardStatus::Canceled);
}

TEST_F(InputFrames, TheCursorIsARecordPerSystem) {
    Cursor::lockState(CursorLockMode::Locked);
    Cursor::visible(false);
    Object texture;
    Cursor::SetCursor(&texture, {3, 4}, CursorMode::ForceSoftware);
    // Setting the same cursor again still counts as a call, so the counter below reads 2.
    Cursor::SetCursor(&texture, {3, 4}, CursorMode::ForceSoftware);
    EXPECT_EQ(input.cursor.lockState, CursorLockMode::Locked);
    EXPECT_FALSE(input.cursor.visible);
    EXPECT_EQ(Cursor::texture(), &texture);
    EXPECT_EQ(Cursor::hotspot(), Vector2(3, 4));
    EXPECT_EQ(Cursor::setCursorCount(), 2);
    {
        InputSystem other;
        InputSystem::SetCurrent(&other);
        EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
        EXPECT_TRUE(Cursor::visible());
        // The first system must be current again before the other leaves scope, or the current
        // pointer would refer to a destroyed object.
        InputSystem::SetCurrent(&input);
    }
    // After Detach the cursor reports no texture, even though the C++ object still exists.
    texture.Detach();
    EXPECT_EQ(Cursor::texture(), nullptr);
}

}  // namespace
}  // namespace engine
