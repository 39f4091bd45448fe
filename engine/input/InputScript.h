#pragma once
// An input script: what a player does, frame by frame, for headless runs and tests. The
// format is in the README ("Input scripts"). Reading checks everything up front, so a
// script that loads plays without surprises; a bad one gives one error naming the file,
// line and column.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputName.h"
#include "engine/input/KeyCode.h"
#include "engine/math/MathTypes.h"

namespace engine {

class InputSystem;

enum class InputScriptKind { Touch, Mouse, Key, Button, Axis, Text, Scroll, Move };

struct InputScriptEvent {
    InputScriptKind kind = InputScriptKind::Touch;
    int frame = 1;   // Time.frameCount of the frame it starts on (the first frame is 1)
    int frames = 0;  // frames held (released on frame + frames); 0: an axis value that stays
    int finger = 0;  // Touch
    int mouseButton = 0;
    bool cancel = false;  // a touch that ends Canceled
    KeyCode key = KeyCode::None;
    InputName name;  // Button, Axis
    float value = 0;
    std::vector<Vector2> path;  // tap and hold: one point; drag: the points it passes
    Vector2 vector{0, 0};       // Scroll, Move
    std::u32string text;

    // Where a press, a hold or a drag is on the frame `held` frames after it began.
    Vector2 PositionAt(int held) const;
};

class InputScript {
public:
    std::vector<InputScriptEvent> events;  // by starting frame, file order within a frame

    // On failure error is "FILE:LINE:COLUMN: MESSAGE". With names given, named buttons and
    // axes must be defined there.
    static bool Parse(std::string_view text, std::string_view fileName, const InputSystem* names,
                      InputScript& out, std::string& error);
    // As Parse on the file's contents; "FILE: cannot open" when it cannot be read.
    static bool Load(const std::filesystem::path& file, const InputSystem* names, InputScript& out,
                     std::string& error);
};

}  // namespace engine
