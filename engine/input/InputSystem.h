#pragma once
// The input of one host: the named buttons and axes of the game's configuration, keys and
// mouse buttons, the pointer, touches, controller axes, the cursor record and the on-screen
// keyboard. Devices (host modules) feed it events while the host samples input at the start
// of each frame; everything else reads it through Input. Presses and releases are edges:
// a key pressed and released within one sample is down this frame and up the next, so no
// press is lost to polling.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/gui/GUIEvent.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputName.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"

namespace engine {

class TouchScreenKeyboard;

// What a named query answers: the value, or that the configuration has no such name.
template <class T>
struct InputAnswer {
    bool defined = false;
    T value{};
};

class InputSystem {
public:
    static constexpr int kMaxTouches = 10;

    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The system Input reads; set by the host.
    static InputSystem* Current();
    static void SetCurrent(InputSystem* system);

    // --- Configuration
    // The "inputs" array of a game file; a bad entry is logged (naming the file) and skipped.
    void Configure(const nlohmann::json& inputs, std::string_view fileName);
    void Configure(std::vector<InputAxis> axes);
    // The slot of a name, or -1; the string_view form hashes but builds no string.
    int FindName(std::string_view name) const;
    int Resolve(const InputName& name) const;
    int nameCount() const { return static_cast<int>(names_.size()); }
    const std::string& NameAt(int index) const { return names_[static_cast<size_t>(index)].name; }

    // --- The frame (called by the host around the devices' sampling)
    void BeginFrame(int frameCount, double unscaledTime);
    void EndSample(float unscaledDeltaTime);
    int frameCount() const { return frameCount_; }
    // The GUI events of this frame's sample, in the order they happened.
    const std::vector<GUIEvent>& guiEvents() const { return guiEvents_; }

    // --- Device side
    // Keyboard keys and controller buttons; a repeat only sends a GUI key event again.
    void KeyEvent(KeyCode key, bool down, bool repeat = false);
    void MouseButtonEvent(int button, bool down);
    // The pointer in screen pixels (origin bottom left); its movement counts as mouse motion.
    void MousePosition(Vector2 position);
    // Movement of a locked pointer, which itself stays put.
    void MouseMotion(Vector2 delta);
    void Scroll(Vector2 delta);
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position, bool canceled = false);
    // The lowest finger number no touch uses.
    int FreeFingerId() const;
    void Text(char32_t character);
    // A device that drives named inputs directly (input scripts): a held button also reads
    // as axis 1; an axis value stays until the device sets another.
    void NamedButtonEvent(int index, bool down);
    void NamedAxis(int index, float value);
    void JoystickAxis(int axis, float value);

    // --- Reading
    InputAnswer<bool> Button(int index) const;
    InputAnswer<bool> ButtonDown(int index) const;
    InputAnswer<bool> ButtonUp(int index) const;
    InputAnswer<float> Axis(int index) const;
    InputAnswer<float> AxisRaw(int index) const;
    bool Key(KeyCode key) const { return Bit(held_, key); }
    bool KeyDown(KeyCode key) const { return Bit(down_, key); }
    bool KeyUp(KeyCode key) const { return Bit(up_, key); }
    bool anyKey() const { return anyKey_; }
    bool anyKeyDown() const { return anyKeyDown_; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // A default touch (phase Canceled) for an index out of range.
    Touch GetTouch(int index) const;

    // Touches also move the pointer and hold mouse button 0, as on phones.
    bool simulateMouseWithTouches = true;
    bool touchSupported = true;
    bool onScreenKeyboardSupported = false;
    CursorState cursor;
    // The UI event system answers whether a pointer (-1: the mouse, else a finger) is over
    // one of its objects; without one nothing is.
    std::function<bool(int pointerId)> pointerOverUI;

    // Created on first use.
    TouchScreenKeyboard& keyboard();

private:
    struct NamedState {
        std::string name;
        std::vector<int> entries;  // indices into axes_
        bool deviceHeld = false;
        bool deviceDown = false;  // pressed by the device during this sample
        bool devicePendingRelease = false;
        float deviceAxis = 0;
        bool held = false;
        bool down = false;
        bool up = false;
        float value = 0;
        float raw = 0;
    };
    struct TouchSlot {
        Touch touch;
        Vector2 frameStart{0, 0};
        double lastChange = 0;
        bool began = false;
        bool ending = false;
        bool endPending = false;  // released in the sample it began: ends next frame
        bool canceled = false;
    };
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using KeyBits = std::bitset<kKeyCodeCount>;

    template <class T>
    InputAnswer<T> Answer(int index, T NamedState::*field) const;
    static bool Bit(const KeyBits& bits, KeyCode key);
    // False when the event changes nothing (a press of a held key).
    bool SetKey(KeyCode key, bool down);
    void AddGUIEvent(GUIEventType type, KeyCode key, char32_t character = 0, int button = 0);
    TouchSlot* FindTouch(int fingerId);
    void UpdateTouches();
    void SimulateMouse();
    void UpdateNamed(float dt);
    struct EntryReading {
        float value;
        float raw;
        bool held;  // a positive button is
    };
    EntryReading ReadEntry(size_t entry, float dt);
    bool ShiftHeld() const;

    std::uint64_t generation_;
    std::vector<InputAxis> axes_;
    std::vector<float> axisValues_;  // smoothed value of each button entry
    std::vector<NamedState> names_;
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> index_;

    int frameCount_ = 0;
    double now_ = 0;
    KeyBits held_, down_, up_, pendingRelease_;
    bool anyKey_ = false;
    bool anyKeyDown_ = false;
    bool namedDown_ = false;
    Vector2 mousePosition_{0, 0};
    Vector2 mouseDelta_{0, 0};
    Vector2 scrollDelta_{0, 0};
    bool touchHoldsMouse_ = false;
    std::array<float, kJoystickAxisCount> joystick_{};
    std::vector<TouchSlot> touches_;
    std::vector<GUIEvent> guiEvents_;
    std::unique_ptr<TouchScreenKeyboard> keyboard_;
};

}  // namespace engine
