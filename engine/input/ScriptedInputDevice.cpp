/*
 * Replays a script by sending its events to the current InputSystem as a real device would. Each
 * sample first lets the events under way move or release, then starts those due on this frame. An
 * event with a duration stays in active_, as an index into the script, until Continue reports it
 * over.
 */
#include "engine/input/ScriptedInputDevice.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace engine {

// An event enters active_ at most once, so this capacity suffices and sampling does not
// reallocate. The count comes from script_ because the parameter has been moved from.
ScriptedInputDevice::ScriptedInputDevice(InputScript script) : script_(std::move(script)) {
    active_.reserve(script_.events.size());
}

void ScriptedInputDevice::SampleInput() {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    const int frame = input->frameCount();
    // Releases and drag moves first, so that a press starting on the frame another ends
    // sees the pointer where the new press puts it.
    std::erase_if(active_, [&](size_t i) { return Continue(*input, script_.events[i], frame); });
    // Events must be sorted by frame, as the loop stops at the first later one. With events at
    // frames 3, 5 and 5 and a first sample at 5, the first is passed over and the other two start.
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
        const InputScriptEvent& e = script_.events[next_];
        if (e.frame == frame) {
            // Must come before the push below, or the event would match its own name and be
            // dropped.
            if (e.kind == InputScriptKind::Axis) DropAxis(e);
            Start(*input, e);
            // Without a duration nothing is sent later, so an axis keeps its value.
            if (e.frames > 0) active_.push_back(next_);
        }
        ++next_;
    }
}

void ScriptedInputDevice::DropAxis(const InputScriptEvent& e) {
    // A new value for an axis replaces one still timed, which must not reset it later.
    std::erase_if(active_, [&](size_t i) {
        const InputScriptEvent& other = script_.events[i];
        return other.kind == InputScriptKind::Axis && other.name.name() == e.name.name();
    });
}

void ScriptedInputDevice::Start(InputSystem& input, const InputScriptEvent& e) {
    switch (e.kind) {
        case InputScriptKind::Touch:
            input.TouchDown(e.finger, e.PositionAt(0));
            break;
        case InputScriptKind::Mouse:
            input.MousePosition(e.PositionAt(0));
            input.MouseButtonEvent(e.mouseButton, true);
            break;
        case InputScriptKind::Key:
            input.KeyEvent(e.key, true);
            break;
        case InputScriptKind::Button:
            input.NamedButtonEvent(input.Resolve(e.name), true);
            break;
        case InputScriptKind::Axis:
            input.NamedAxis(input.Resolve(e.name), e.value);
            break;
        case InputScriptKind::Text:
            for (char32_t c : e.text) input.Text(c);
            break;
        case InputScriptKind::Scroll:
            input.Scroll(e.vector);
            break;
        case InputScriptKind::Move:
            input.MousePosition(e.vector);
            break;
    }
}

// Runs as the predicate of erase_if, so true also takes the event off active_. An event at frame
// 10 with 3 frames is held through 12 and released at 13; if frames were skipped, the release
// comes at the next sample.
bool ScriptedInputDevice::Continue(InputSystem& input, const InputScriptEvent& e, int frame) {
    const int held = frame - e.frame;
    const bool release = held >= e.frames;
    // Clamped so that the release happens at the last held position: with 3 frames, held 3 still
    // reads position 2.
    const Vector2 at = e.PositionAt(std::min(held, e.frames - 1));
    switch (e.kind) {
        case InputScriptKind::Touch:
            if (release) {
                input.TouchUp(e.finger, at, e.cancel);
            } else {
                input.TouchMove(e.finger, at);
            }
            break;
        case InputScriptKind::Mouse:
            input.MousePosition(at);
            if (release) input.MouseButtonEvent(e.mouseButton, false);
            break;
        case InputScriptKind::Key:
            if (release) input.KeyEvent(e.key, false);
            break;
        case InputScriptKind::Button:
            if (release) input.NamedButtonEvent(input.Resolve(e.name), false);
            break;
        case InputScriptKind::Axis:
            if (release) input.NamedAxis(input.Resolve(e.name), 0);
            break;
        // Text, scroll and move did all their work in Start and have nothing to release.
        default:
            return true;
    }
    return release;
}

}  // namespace engine
