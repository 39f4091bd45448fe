/*
 * Collects device events into the input state of one frame and answers queries about it. A frame
 * runs in a fixed order: BeginFrame clears what lasts one frame, the device-side methods record
 * events, and EndSample derives touch phases, axis values and named buttons for the readers. Keys,
 * named buttons and touches share one rule: a release that arrives in the same sample as its press
 * waits until the next BeginFrame, so polling sees both. Key and pointer events are also queued as
 * GUI events in arrival order, except those the on-screen keyboard consumes. Names resolve to
 * slots, and a generation number tells InputName handles when to look theirs up again.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/JsonReadContext.h"
#include "engine/formats/JsonReader.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Not owned. The destructor clears it if the system being destroyed is the current one.
InputSystem* currentSystem = nullptr;
// Shared by every system, so a handle resolved against one never matches another.
std::uint64_t lastGeneration = 0;

// Never passes the target: from 0.9 toward 1 with a step of 0.25 the result is 1. The step must
// not be negative.
float MoveTowards(float value, float target, float step) {
    if (std::abs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

// ReadEntry indexes the controller array with the axis number and takes any mouse axis other than
// x and y as the scroll wheel, so bad numbers have to be dropped here.
bool AxisInRange(const InputAxis& a) {
    switch (a.type) {
        case InputAxisType::KeyOrMouseButton:
            return true;
        case InputAxisType::MouseMovement:
            return a.axis >= kMouseAxisX && a.axis <= kMouseAxisScrollWheel;
        case InputAxisType::JoystickAxis:
            return a.axis >= 0 && a.axis < kJoystickAxisCount;
    }
    return false;
}

}  // namespace

// The counter is raised before use, so generations start at 1 and never equal the 0 of a handle
// that was not looked up. TouchDown stops at kMaxTouches, so the reserved touch list does not
// reallocate.
InputSystem::InputSystem() : generation_(++lastGeneration) {
    touches_.reserve(kMaxTouches);
}

InputSystem::~InputSystem() {
    if (currentSystem == this) currentSystem = nullptr;
}

InputSystem* InputSystem::Current() {
    return currentSystem;
}
void InputSystem::SetCurrent(InputSystem* system) {
    currentSystem = system;
}

// Every path ends in the other Configure, so null or malformed input still replaces the old
// configuration, with an empty one. A bad entry is logged and skipped while the others are kept.
void InputSystem::Configure(const nlohmann::json& inputs, std::string_view fileName) {
    std::vector<InputAxis> axes;
    if (inputs.is_null()) {
        Configure(std::move(axes));
        return;
    }
    if (!inputs.is_array()) {
        Log::Error(fmt::format("{}: 'inputs' must be an array of named inputs", fileName));
        Configure(std::move(axes));
        return;
    }
    JsonReadContext ctx{std::string(fileName)};
    for (size_t i = 0; i < inputs.size(); ++i) {
        const nlohmann::json& entry = inputs[i];
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() ||
            name->get_ref<const std::string&>().empty()) {
            Log::Error(
                fmt::format("{}: inputs[{}] needs a \"name\"; the entry is skipped", fileName, i));
            continue;
        }
        InputAxis axis;
        const std::string owner = fmt::format("input '{}'", name->get_ref<const std::string&>());
        ReadJsonFields(axis, entry, ctx, owner, nullptr);
        if (!AxisInRange(axis)) {
            Log::Error(fmt::format("{}: {} has no axis {} of type {}; the entry is skipped",
                                   fileName, owner, axis.axis, EnumName(axis.type)));
            continue;
        }
        axes.push_back(std::move(axis));
    }
    Configure(std::move(axes));
}

// Groups entries by name. "Horizontal", "Jump", "Horizontal" gives slots 0 and 1, with entries {0,
// 2} and {1}. Slots are numbered by first appearance, so an index obtained before this call may
// now mean another name.
void InputSystem::Configure(std::vector<InputAxis> axes) {
    axes_ = std::move(axes);
    axisValues_.assign(axes_.size(), 0.0f);
    names_.clear();
    index_.clear();
    for (size_t i = 0; i < axes_.size(); ++i) {
        auto [it, added] = index_.try_emplace(axes_[i].name, static_cast<int>(names_.size()));
        if (added) names_.push_back(NamedState{axes_[i].name, {}});
        names_[static_cast<size_t>(it->second)].entries.push_back(static_cast<int>(i));
    }
    // Invalidates the slot cached in every handle; without it a handle could read another name's
    // slot.
    generation_ = ++lastGeneration;
}

int InputSystem::FindName(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

// Caches misses too: an undefined name keeps -1 and is not searched again until the generation
// changes.
int InputSystem::Resolve(const InputName& name) const {
    if (name.generation_ != generation_) {
        name.index_ = FindName(name.name_);
        name.generation_ = generation_;
    }
    return name.index_;
}

// --- The frame

void InputSystem::BeginFrame(int frameCount, double unscaledTime) {
    frameCount_ = frameCount;
    now_ = unscaledTime;
    guiEvents_.clear();
    down_.reset();
    // Releases held back in the last frame take effect now. A key tapped entirely within frame 5
    // is down and held in 5 and up in 6. up_ must copy the pending set before that set is cleared.
    up_ = pendingRelease_;
    held_ &= ~pendingRelease_;
    pendingRelease_.reset();
    for (NamedState& n : names_) {
        if (n.devicePendingRelease) n.deviceHeld = false;
        n.devicePendingRelease = false;
        n.deviceDown = false;
    }
    mouseDelta_ = Vector2(0, 0);
    scrollDelta_ = Vector2(0, 0);
    // Erasing comes before promoting endPending, or a promoted touch would vanish before its end
    // was seen. A touch that starts and lifts within frame 5 reads Began in 5, Ended in 6 and is
    // gone in 7.
    std::erase_if(touches_, [](const TouchSlot& t) { return t.ending; });
    for (TouchSlot& t : touches_) {
        t.frameStart = t.touch.position;
        t.began = false;
        if (t.endPending) {
            t.ending = true;
            t.endPending = false;
        }
    }
}

// The order matters: SimulateMouse may move the mouse and press its button, which UpdateNamed
// reads, and namedDown_ is set by UpdateNamed.
void InputSystem::EndSample(float unscaledDeltaTime) {
    SimulateMouse();
    UpdateTouches();
    UpdateNamed(unscaledDeltaTime);
    anyKey_ = held_.any();
    anyKeyDown_ = down_.any() || namedDown_;
    for (const NamedState& n : names_) anyKey_ = anyKey_ || n.deviceHeld;
}

// The first touch in the list moves the pointer, and the primary button stays down while any
// finger has not ended. The position is set before the button, so a new press is reported where
// the finger is and not at the old pointer position.
void InputSystem::SimulateMouse() {
    if (!simulateMouseWithTouches || (touches_.empty() && !touchHoldsMouse_)) return;
    if (!touches_.empty()) MousePosition(touches_.front().touch.position);
    const bool active =
        std::any_of(touches_.begin(), touches_.end(), [](const TouchSlot& t) { return !t.ending; });
    if (active != touchHoldsMouse_) {
        touchHoldsMouse_ = active;
        MouseButtonEvent(0, active);
    }
}

void InputSystem::UpdateTouches() {
    for (TouchSlot& t : touches_) {
        Touch& touch = t.touch;
        touch.deltaPosition = t.began ? Vector2(0, 0) : touch.position - t.frameStart;
        const bool moved = touch.deltaPosition != Vector2(0, 0);
        if (t.began) {
            touch.phase = TouchPhase::Began;
        } else if (t.ending) {
            touch.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        touch.deltaTime = moved ? static_cast<float>(now_ - t.lastChange) : 0.0f;
        if (moved) t.lastChange = now_;
    }
}

// Must run once per entry and frame, since a button entry advances its stored axis value on each
// call. UpdateNamed ensures this, as an entry belongs to exactly one name.
InputSystem::EntryReading InputSystem::ReadEntry(size_t entry, float dt) {
    const InputAxis& a = axes_[entry];
    const float sign = a.invert ? -1.0f : 1.0f;
    switch (a.type) {
        case InputAxisType::MouseMovement: {
            const float v = a.axis == kMouseAxisX   ? mouseDelta_.x
                            : a.axis == kMouseAxisY ? mouseDelta_.y
                                                    : scrollDelta_.y;
            const float value = sign * v * a.EffectiveSensitivity();
            return {value, value, false};
        }
        case InputAxisType::JoystickAxis: {
            const float v = joystick_[static_cast<size_t>(a.axis)];
            // The dead zone is compared with the unscaled reading. With dead 0.2, sensitivity 2
            // and invert set, 0.1 reads 0 and 0.5 reads -1.
            const float value = std::abs(v) < a.dead ? 0.0f : sign * v * a.EffectiveSensitivity();
            return {value, value, false};
        }
        case InputAxisType::KeyOrMouseButton:
            break;
    }
    const bool positive = Key(a.positiveButton) || Key(a.altPositiveButton);
    const bool negative = Key(a.negativeButton) || Key(a.altNegativeButton);
    // Opposite buttons held together cancel to 0, and the axis then falls back by gravity.
    const float target = sign * (static_cast<float>(positive) - static_cast<float>(negative));
    float& v = axisValues_[entry];
    if (target != 0) {
        // With sensitivity 3 and dt 0.1, an axis at 0.9 pushed to -1 goes to -0.3 with snap, and
        // to 0.6 without it.
        if (a.snap && v * target < 0) v = 0;
        v = MoveTowards(v, target, a.EffectiveSensitivity() * dt);
    } else {
        v = MoveTowards(v, 0, std::max(a.gravity, 0.0f) * dt);
    }
    // Just the positive buttons hold the name; a negative one moves the axis. Inverting flips the
    // axis but not which buttons count as held.
    return {v, target, positive};
}

void InputSystem::UpdateNamed(float dt) {
    namedDown_ = false;
    for (NamedState& n : names_) {
        const bool before = n.held;
        n.held = n.deviceHeld;
        n.value = n.raw = 0;
        // Value and raw are chosen separately by size, sign ignored: 0.3 from keys and -0.8 from a
        // stick give -0.8. On a tie the earlier offer stays.
        const auto offer = [&n](float value, float raw) {
            if (std::abs(value) > std::abs(n.value)) n.value = value;
            if (std::abs(raw) > std::abs(n.raw)) n.raw = raw;
        };
        for (int e : n.entries) {
            const EntryReading r = ReadEntry(static_cast<size_t>(e), dt);
            n.held = n.held || r.held;
            offer(r.value, r.raw);
        }
        if (n.deviceHeld) offer(1.0f, 1.0f);
        if (n.deviceAxis != 0) offer(n.deviceAxis, n.deviceAxis);
        // Edges come from the combined state, so pressing a second button of a name already held
        // is not another "down".
        n.down = n.held && !before;
        n.up = !n.held && before;
        // Counts device presses of the name alone; key presses already reach anyKeyDown_ through
        // down_.
        namedDown_ = namedDown_ || n.deviceDown;
    }
}

// --- Device side

bool InputSystem::Bit(const KeyBits& bits, KeyCode key) {
    // Code 0 and codes outside the table read as not held, so an unset button of an entry
    // contributes nothing.
    const int k = static_cast<int>(key);
    return k > 0 && k < kKeyCodeCount && bits.test(static_cast<size_t>(k));
}

// Returns whether the key's state changed, which callers use to decide on a GUI event; a repeated
// press or release gives false.
bool InputSystem::SetKey(KeyCode key, bool down) {
    const int k = static_cast<int>(key);
    if (k <= 0 || k >= kKeyCodeCount) return false;
    const auto bit = static_cast<size_t>(k);
    if (down) {
        // A press cancels a release still waiting from this sample, and the key simply stays held.
        pendingRelease_.reset(bit);
        if (held_.test(bit)) return false;
        held_.set(bit);
        down_.set(bit);
        return true;
    }
    if (!held_.test(bit) || pendingRelease_.test(bit)) return false;
    // Released in the sample it was pressed: keep it held for this frame.
    if (down_.test(bit)) {
        pendingRelease_.set(bit);
    } else {
        held_.reset(bit);
        up_.set(bit);
    }
    return true;
}

bool InputSystem::ShiftHeld() const {
    // As the keyboard is now, not as polling sees it: a release waiting for the next frame
    // is already a release.
    const auto down = [this](KeyCode k) {
        return Key(k) && !pendingRelease_.test(static_cast<size_t>(k));
    };
    return down(KeyCode::LeftShift) || down(KeyCode::RightShift);
}

// Shift and the pointer position are taken at the moment of the event. Mouse y counts from the
// bottom while the GUI counts from the top: at height 720, y 700 becomes 20.
void InputSystem::AddGUIEvent(GUIEventType type, KeyCode key, char32_t character, int button) {
    GUIEvent e;
    e.type = type;
    e.keyCode = key;
    e.character = character;
    e.button = button;
    e.shift = ShiftHeld();
    e.mousePosition =
        Vector2(mousePosition_.x, static_cast<float>(Screen::height()) - mousePosition_.y);
    guiEvents_.push_back(e);
}

void InputSystem::KeyEvent(KeyCode key, bool down, bool repeat) {
    // Releases are not intercepted, so a key held since before the keyboard opened can still go
    // up. The release of a key consumed here finds it not held and does nothing.
    if (down && keyboard_ && keyboard_->active()) {
        // The on-screen keyboard takes the keys that edit or close it.
        switch (key) {
            case KeyCode::Backspace:
                keyboard_->Backspace();
                return;
            case KeyCode::Return:
            case KeyCode::KeypadEnter:
                keyboard_->Close(TouchScreenKeyboardStatus::Done);
                return;
            case KeyCode::Escape:
                keyboard_->Close(TouchScreenKeyboardStatus::Canceled);
                return;
            default:
                break;
        }
    }
    // A repeat leaves the key state alone and queues another KeyDown, provided the key is held;
    // polling sees no second press.
    const bool changed = repeat ? down && Key(key) : SetKey(key, down);
    if (changed && key < KeyCode::Mouse0) {
        AddGUIEvent(down ? GUIEventType::KeyDown : GUIEventType::KeyUp, key);
    }
}

void InputSystem::MouseButtonEvent(int button, bool down) {
    if (button < 0 || button >= kMouseButtonCount) return;
    // Buttons from 3 up change the polled state but send no GUI event.
    if (SetKey(MouseButtonKey(button), down) && button < 3) {
        AddGUIEvent(down ? GUIEventType::MouseDown : GUIEventType::MouseUp, KeyCode::None, 0,
                    button);
    }
}

void InputSystem::MousePosition(Vector2 position) {
    if (position == mousePosition_) return;
    // Adds up over the sample: x going from 10 to 15 to 12 leaves a delta of 2. BeginFrame resets
    // it.
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
    // One drag event per move, for the lowest held button of the first three.
    for (int b = 0; b < 3; ++b) {
        if (Key(MouseButtonKey(b))) {
            AddGUIEvent(GUIEventType::MouseDrag, KeyCode::None, 0, b);
            break;
        }
    }
}

// Changes the delta without moving the pointer, so no drag event follows.
void InputSystem::MouseMotion(Vector2 delta) {
    mouseDelta_ += delta;
}

void InputSystem::Scroll(Vector2 delta) {
    scrollDelta_ += delta;
    AddGUIEvent(GUIEventType::ScrollWheel, KeyCode::None);
    // AddGUIEvent takes no delta, so it is filled in on the event just queued.
    guiEvents_.back().delta = delta;
}

// Also finds touches that are ending. The pointer is into touches_, so it must not be kept past a
// change to that list.
InputSystem::TouchSlot* InputSystem::FindTouch(int fingerId) {
    for (TouchSlot& t : touches_) {
        if (t.touch.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void InputSystem::TouchDown(int fingerId, Vector2 position) {
    if (fingerId < 0) return;
    if (FindTouch(fingerId)) {
        // A finger still down moves; one that is ending cannot begin again in this frame.
        TouchMove(fingerId, position);
        return;
    }
    // Fingers beyond the limit are dropped; their later moves and lifts find no slot and are
    // ignored.
    if (static_cast<int>(touches_.size()) >= kMaxTouches) return;
    TouchSlot t;
    t.touch.fingerId = fingerId;
    t.touch.position = position;
    t.touch.phase = TouchPhase::Began;
    t.frameStart = position;
    t.lastChange = now_;
    t.began = true;
    touches_.push_back(t);
}

void InputSystem::TouchMove(int fingerId, Vector2 position) {
    TouchSlot* t = FindTouch(fingerId);
    if (t && !t->ending && !t->endPending) t->touch.position = position;
}

// A lift in the sample that began the touch becomes endPending, so that Began is seen first;
// otherwise the touch ends in this frame. A second lift is ignored.
void InputSystem::TouchUp(int fingerId, Vector2 position, bool canceled) {
    TouchSlot* t = FindTouch(fingerId);
    if (!t || t->ending || t->endPending) return;
    t->touch.position = position;
    t->canceled = canceled;
    if (t->began) {
        t->endPending = true;
    } else {
        t->ending = true;
    }
}

// Lowest unused ID. One whose touch is still ending counts as used, because TouchDown would not
// begin a new touch with it. The list is bounded, so the loop ends.
int InputSystem::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(touches_.begin(), touches_.end(),
                                      [id](const TouchSlot& t) { return t.touch.fingerId == id; });
        if (!used) return id;
    }
}

void InputSystem::Text(char32_t character) {
    if (character == 0) return;
    if (keyboard_ && keyboard_->active()) {
        keyboard_->Type(character);
        return;
    }
    // Characters travel apart from keys, as a KeyDown with KeyCode::None.
    AddGUIEvent(GUIEventType::KeyDown, KeyCode::None, character);
}

// Follows the deferral of SetKey for names driven directly: a press and release in one sample stay
// held until the next BeginFrame. An index of -1 from a failed lookup is ignored.
void InputSystem::NamedButtonEvent(int index, bool down) {
    if (index < 0 || index >= nameCount()) return;
    NamedState& n = names_[static_cast<size_t>(index)];
    if (down) {
        n.devicePendingRelease = false;
        if (!n.deviceHeld) n.deviceDown = true;
        n.deviceHeld = true;
    } else if (n.deviceHeld) {
        if (n.deviceDown) {
            n.devicePendingRelease = true;
        } else {
            n.deviceHeld = false;
        }
    }
}

// The value stays across frames until it is set again; 0 withdraws it. Non-finite values are
// refused because they would upset the size comparison in UpdateNamed.
void InputSystem::NamedAxis(int index, float value) {
    if (index < 0 || index >= nameCount() || !std::isfinite(value)) return;
    names_[static_cast<size_t>(index)].deviceAxis = value;
}

void InputSystem::JoystickAxis(int axis, float value) {
    if (axis < 0 || axis >= kJoystickAxisCount || !std::isfinite(value)) return;
    joystick_[static_cast<size_t>(axis)] = value;
}

// --- Reading

template <class T>
InputAnswer<T> InputSystem::Answer(int index, T NamedState::*field) const {
    if (index < 0 || index >= nameCount()) return {};
    return {true, names_[static_cast<size_t>(index)].*field};
}

InputAnswer<bool> InputSystem::Button(int index) const {
    return Answer(index, &NamedState::held);
}
InputAnswer<bool> InputSystem::ButtonDown(int index) const {
    return Answer(index, &NamedState::down);
}
InputAnswer<bool> InputSystem::ButtonUp(int index) const {
    return Answer(index, &NamedState::up);
}
InputAnswer<float> InputSystem::Axis(int index) const {
    return Answer(index, &NamedState::value);
}
InputAnswer<float> InputSystem::AxisRaw(int index) const {
    return Answer(index, &NamedState::raw);
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches_[static_cast<size_t>(index)].touch;
}

// Created on first request. Until then keyboard_ is null and keys and text take their normal
// route.
TouchScreenKeyboard& InputSystem::keyboard() {
    if (!keyboard_) {
        keyboard_ = std::make_unique<TouchScreenKeyboard>();
        keyboard_->name = "TouchScreenKeyboard";
    }
    return *keyboard_;
}

}  // namespace engine
