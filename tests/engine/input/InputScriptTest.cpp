// Input scripts: what each kind of event does frame by frame when played through the host,
// and the one located error a bad script gives.

#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// Plays JSON input scripts through a real host and compares each frame's input with a short text
// trace, then checks the errors that bad scripts give. The configuration below comes first,
// because parsing looks up button and axis names in the host's input system. A parsed script moves
// into a ScriptedInputDevice, which the host owns as a module and which feeds events as frames are
// stepped. FrameTrace then reads the input system after each step and leaves out whatever is at
// rest, so a quiet frame is an empty string.
constexpr const char* kGame = R"({"productName": "Test", "scenes": [],
    "inputs": [{"name": "Jump", "positiveButton": "J"}, {"name": "Horizontal"}]})";

// Down wins over up, and up over held, so a key released and pressed again in one frame shows as
// 'd'. The zero returned at rest is false, which lets callers test the result and skip the entry.
char Edge(bool held, bool down, bool up) {
    return down ? 'd' : up ? 'u' : held ? 'h' : 0;
}

void Add(std::string& out, const std::string& part) {
    if (!out.empty()) out += ' ';
    out += part;
}

// What the frame's input reads as, leaving out whatever is at rest.
std::string FrameTrace(const InputSystem& s) {
    std::string out;
    for (int i = 0; i < s.touchCount(); ++i) {
        const Touch t = s.GetTouch(i);
        // The first letter is enough to tell the phases apart: B, M, S, E and C for Began, Moved,
        // Stationary, Ended and Canceled.
        Add(out, fmt::format("T:{}{}({:g},{:g})", EnumName(t.phase)[0], t.fingerId, t.position.x,
                             t.position.y));
    }
    for (int b = 0; b < 3; ++b) {
        const KeyCode k = MouseButtonKey(b);
        if (char e = Edge(s.Key(k), s.KeyDown(k), s.KeyUp(k))) Add(out, fmt::format("M{}{}", b, e));
    }
    // The position is printed only on frames where the pointer moved. A press at (0, 0) therefore
    // shows no "@", since the pointer was already there.
    if (s.mouseDelta() != Vector2(0, 0)) {
        Add(out, fmt::format("@({:g},{:g})", s.mousePosition().x, s.mousePosition().y));
    }
    for (KeyCode k : {KeyCode::Space, KeyCode::J}) {
        if (char e = Edge(s.Key(k), s.KeyDown(k), s.KeyUp(k))) {
            Add(out, fmt::format("K:{}{}", KeyCodeName(k), e));
        }
    }
    const int jump = s.FindName("Jump");
    if (char e = Edge(s.Button(jump).value, s.ButtonDown(jump).value, s.ButtonUp(jump).value)) {
        Add(out, fmt::format("Jump{}", e));
    }
    // An axis at exactly 0 counts as rest, so the end of an axis event shows as a missing entry.
    if (const float h = s.Axis(s.FindName("Horizontal")).value; h != 0) {
        Add(out, fmt::format("H={:g}", h));
    }
    // Typed text is collected from the frame's GUI events. The cast to char keeps only what fits
    // one byte, enough for the ASCII text used here.
    std::string typed;
    for (const GUIEvent& e : s.guiEvents()) {
        if (e.character) typed += static_cast<char>(e.character);
    }
    if (!typed.empty()) Add(out, "\"" + typed + "\"");
    if (s.mouseScrollDelta() != Vector2(0, 0)) {
        Add(out, fmt::format("S({:g},{:g})", s.mouseScrollDelta().x, s.mouseScrollDelta().y));
    }
    return out;
}

// One script and its expected traces; events holds just the JSON array, and the test wraps it in
// the outer object.
struct TraceCase {
    const char* name;
    const char* events;
    std::vector<std::string> frames;  // from frame 1
};

TEST(InputScript, EachEventKindPlaysFrameByFrame) {
    // A press is released on its start frame plus its length: a hold from frame 1 for 3 frames
    // ends on frame 4. The drag covers 60 units in 4 frames, so it sits at 0, 20, 40 and 60 along
    // the path, giving (0,0), (20,0), (30,10) and (30,30), and lifts on frame 5. Events need not
    // be listed in frame order, and a second finger does not move the pointer. The axis value 0.25
    // has no length, so it stays, even past the end of the -1 event it replaced.
    const std::vector<TraceCase> cases = {
        {"a tap also holds the pointer",
         R"([{"frame": 2, "tap": [100, 200]}])",
         {"", "T:B0(100,200) M0d @(100,200)", "T:E0(100,200) M0u", ""}},
        {"a hold",
         R"([{"frame": 1, "hold": [5, 6], "frames": 3}])",
         {"T:B0(5,6) M0d @(5,6)", "T:S0(5,6) M0h", "T:S0(5,6) M0h", "T:E0(5,6) M0u", ""}},
        {"a drag goes evenly along its path",
         R"([{"frame": 1, "drag": [[0, 0], [30, 0], [30, 30]], "frames": 4}])",
         {"T:B0(0,0) M0d", "T:M0(20,0) M0h @(20,0)", "T:M0(30,10) M0h @(30,10)",
          "T:M0(30,30) M0h @(30,30)", "T:E0(30,30) M0u"}},
        {"two fingers",
         R"([{"frame": 2, "tap": [50, 50], "finger": 1}, {"frame": 1, "hold": [10, 10], "frames": 3}])",
         {"T:B0(10,10) M0d @(10,10)", "T:S0(10,10) T:B1(50,50) M0h", "T:S0(10,10) T:E1(50,50) M0h",
          "T:E0(10,10) M0u", ""}},
        {"a canceled touch",
         R"([{"frame": 1, "hold": [1, 1], "frames": 2, "cancel": true}])",
         {"T:B0(1,1) M0d @(1,1)", "T:S0(1,1) M0h", "T:C0(1,1) M0u", ""}},
        {"a right click with the mouse",
         R"([{"frame": 1, "tap": [5, 5], "mouseButton": 1}])",
         {"M1d @(5,5)", "M1u", ""}},
        {"a key bound to a named button, and a key",
         R"([{"frame": 1, "key": "J", "frames": 2}, {"frame": 2, "key": "Space"}])",
         {"K:Jd Jumpd", "K:Spaced K:Jh Jumph", "K:Spaceu K:Ju Jumpu", ""}},
        {"named buttons and axes",
         R"([{"frame": 1, "button": "Jump"}, {"frame": 1, "axis": "Horizontal", "value": 0.5, "frames": 2},
             {"frame": 4, "axis": "Horizontal", "value": -1, "frames": 3},
             {"frame": 5, "axis": "Horizontal", "value": 0.25}])",
         {"Jumpd H=0.5", "Jumpu H=0.5", "", "H=-1", "H=0.25", "H=0.25", "H=0.25"}},
        {"text, scrolling and pointer moves",
         R"([{"frame": 1, "text": "hi"}, {"frame": 2, "scroll": [0, -1]}, {"frame": 2, "move": [7, 8]}])",
         {"\"hi\"", "@(7,8) S(0,-1)", ""}},
    };
    for (const TraceCase& c : cases) {
        // A new game for each case restarts the frame count at 1 and keeps held keys from leaking
        // into the next case.
        qvtest::TestGame game;
        game.Write("game.json", kGame);
        ASSERT_TRUE(game.Load());
        InputScript script;
        std::string error;
        const std::string text = std::string(R"({"events": )") + c.events + "}";
        // The game must be loaded before this, or "Jump" and "Horizontal" would not be known
        // names.
        ASSERT_TRUE(InputScript::Parse(text, "input.json", &game.host().input(), script, error))
            << c.name << ": " << error;
        // Added before the first step, so that frame 1 of the script is the first frame played.
        game.host().AddModule(std::make_unique<ScriptedInputDevice>(std::move(script)));
        for (size_t f = 0; f < c.frames.size(); ++f) {
            game.Step();
            EXPECT_EQ(FrameTrace(game.host().input()), c.frames[f])
                << c.name << ", frame " << f + 1;
        }
    }
}

TEST(InputScript, EventsAlreadyPastAreSkippedAndTheDeviceFinishes) {
    qvtest::TestGame game;
    game.Write("game.json", kGame);
    ASSERT_TRUE(game.Load());
    // Uses up frames 1 to 3 before the device exists, so the next step is frame 4 and the J event
    // at frame 2 is already past.
    game.Step(3);
    InputScript script;
    std::string error;
    // No input system is passed; this script uses only keys, so there are no input names to look
    // up.
    ASSERT_TRUE(InputScript::Parse(
        R"({"events": [{"frame": 2, "key": "J"}, {"frame": 4, "key": "Space"}]})", "input.json",
        nullptr, script, error));
    auto device = std::make_unique<ScriptedInputDevice>(std::move(script));
    // The host takes ownership of the device, so a plain pointer is kept for asking about
    // finished(). It stays usable while the game lives.
    const ScriptedInputDevice* d = device.get();
    game.host().AddModule(std::move(device));
    game.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::J));
    // Space went down on frame 4 and is released on frame 5, so the device still has work after
    // this step.
    EXPECT_FALSE(d->finished());
    game.Step();
    EXPECT_TRUE(d->finished());
}

struct BadCase {
    const char* text;
    const char* error;  // the whole message after "input.json:"
};

TEST(InputScript, ABadScriptGivesOneErrorWithItsLineAndColumn) {
    // Lines and columns count from 1. A field with a bad value or an unknown name is reported at
    // its value, a duplicate key at the key itself, and a missing field at the event's opening
    // brace. In {"events": [], "extra": 1} the 1 stands in column 25, while the second "events" of
    // the duplicate case starts in column 16. In the last case a tap from frame 1 lasting 2 frames
    // is released on frame 3, so the same finger cannot press again on that frame.
    const std::vector<BadCase> cases = {
        {"[]", "1:1: an input script is an object with an \"events\" array"},
        {R"({"events": [], "extra": 1})", "1:25: unknown field 'extra'"},
        {R"({"events": {}})", "1:12: \"events\" must be an array"},
        {R"({"events": [1]})",
         "1:13: an event is an object such as {\"frame\": 10, \"tap\": [x, y]}"},
        {"{\"events\": [\n  {\"tap\": [1, 2]}\n]}",
         "2:3: an event needs \"frame\", the frame it happens on"},
        {"{\"events\": [\n  {\"frame\": 0, \"tap\": [1, 2]}\n]}",
         "2:13: \"frame\" must be a whole number from 1 to 100000000"},
        {R"({"events": [{"frame": 1.5, "tap": [1, 2]}]})",
         "1:23: \"frame\" must be a whole number from 1 to 100000000"},
        {R"({"events": [{"frame": 1}]})",
         "1:13: an event needs one of tap, hold, drag, key, button, axis, text, scroll or move"},
        {R"({"events": [{"frame": 1, "tap": [1, 2], "key": "A"}]})",
         "1:48: an event does one thing: 'tap' and 'key' cannot stand together"},
        {R"({"events": [{"frame": 1, "tap": [1, 2], "fingre": 0}]})",
         "1:51: unknown field 'fingre' in a tap event"},
        // A key written twice would leave one of its values unread.
        {R"({"events": [{"frame": 1, "tap": [1, 2], "frame": 2}]})",
         "1:41: duplicate key 'frame'"},
        {R"({"events": [], "events": [{"frame": 1, "tap": [1, 2]}]})",
         "1:16: duplicate key 'events'"},
        {R"({"events": [{"frame": 1, "tap": [1]}]})",
         "1:33: a tap must be a point [x, y] of two numbers"},
        {R"({"events": [{"frame": 1, "drag": [[0, 0]], "frames": 3}]})",
         "1:34: a drag is a list of at least two points [[x, y], [x, y], ...]"},
        {R"({"events": [{"frame": 1, "drag": [[0, 0], [1, "x"]], "frames": 3}]})",
         "1:43: each point of a drag must be a point [x, y] of two numbers"},
        {R"({"events": [{"frame": 1, "hold": [0, 0]}]})",
         "1:13: a hold needs \"frames\", how long it is held"},
        {R"({"events": [{"frame": 1, "tap": [0, 0], "finger": 10}]})",
         "1:51: \"finger\" must be a whole number from 0 to 9"},
        {R"({"events": [{"frame": 1, "tap": [0, 0], "finger": 1, "mouseButton": 0}]})",
         "1:69: a press is either a \"finger\" or a \"mouseButton\", not both"},
        {R"({"events": [{"frame": 1, "key": "Spacebar"}]})",
         "1:33: \"key\" must name a key, such as \"Space\", \"A\" or \"Alpha1\" (mouse buttons are "
         "presses with \"mouseButton\")"},
        {R"({"events": [{"frame": 1, "key": "Mouse0"}]})",
         "1:33: \"key\" must name a key, such as \"Space\", \"A\" or \"Alpha1\" (mouse buttons are "
         "presses with \"mouseButton\")"},
        {R"({"events": [{"frame": 1, "button": "Fire"}]})",
         "1:36: 'Fire' is not a named input of the game (game.json \"inputs\")"},
        {R"({"events": [{"frame": 1, "axis": "Horizontal"}]})",
         "1:13: an axis event needs a \"value\""},
        {R"({"events": [{"frame": 1, "text": 5}]})", "1:34: \"text\" must be a string"},
        {"{\"events\": [\n  {\"frame\": 1, \"tap\": [0, 0], \"frames\": 2},\n  {\"frame\": 3, "
         "\"tap\": [1, 1]}\n]}",
         "3:13: finger 0 is pressed again at frame 3, but its press from frame 1 is released only "
         "at "
         "frame 3"},
    };
    // One game serves all cases, because parsing needs it only to look names up and no frame is
    // stepped.
    qvtest::TestGame game;
    game.Write("game.json", kGame);
    ASSERT_TRUE(game.Load());
    for (const BadCase& c : cases) {
        InputScript script;
        std::string error;
        // A failed expectation does not stop the loop, so one run reports every case that differs.
        EXPECT_FALSE(InputScript::Parse(c.text, "input.json", &game.host().input(), script, error))
            << c.text;
        EXPECT_EQ(error, std::string("input.json:") + c.error) << c.text;
    }
}

TEST(InputScript, MalformedJsonAndMissingFilesNameTheFile) {
    qvtest::TempFolder folder;
    folder.Write("input.json", "{\n  \"events\": [\n    {\"frame\": 1, \"tap\": [1, 2]},\n  ]\n}");
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Load(folder.path() / "input.json", nullptr, script, error));
    // Finding the prefix at position 0 is a starts-with test. The parser's own wording after the
    // line number is left unchecked.
    EXPECT_EQ(error.rfind((folder.path() / "input.json").string() + ":4:", 0), 0u) << error;
    EXPECT_FALSE(InputScript::Load(folder.path() / "none.json", nullptr, script, error));
    // A file that cannot be opened has no position, so the message is just the path and the
    // reason.
    EXPECT_EQ(error, (folder.path() / "none.json").string() + ": cannot open");
}

}  // namespace
}  // namespace engine
