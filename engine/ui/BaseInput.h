#pragma once
// What the UI's input modules read: the pointer, its buttons and wheel, touches, named axes
// and buttons, and typed keys. The default source is InjectedInput, which tests (and the host's
// input devices) fill each frame; a module can be given another source.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

enum class UITouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct UITouch {
    int fingerId = 0;
    Vector2 position{0, 0};  // screen pixels, origin bottom left
    Vector2 deltaPosition{0, 0};
    UITouchPhase phase = UITouchPhase::Began;
};

// A key typed while a text field has the selection.
struct UIKeyEvent {
    int keyCode = 0;         // the engine's key codes (Backspace 8, Return 13, ...)
    char32_t character = 0;  // the typed character, 0 for none
    bool shift = false;
};

class BaseInput {
public:
    virtual ~BaseInput() = default;

    virtual Vector2 mousePosition() const = 0;
    virtual Vector2 mouseScrollDelta() const = 0;
    virtual bool mousePresent() const { return true; }
    virtual bool GetMouseButtonDown(int button) const = 0;
    virtual bool GetMouseButtonUp(int button) const = 0;
    virtual bool GetMouseButton(int button) const = 0;
    virtual int touchCount() const = 0;
    virtual UITouch GetTouch(int index) const = 0;
    virtual bool touchSupported() const { return touchCount() > 0; }
    // An axis or button that is not defined reads as 0 or not pressed.
    virtual float GetAxisRaw(std::string_view axis) const = 0;
    virtual bool GetButtonDown(std::string_view button) const = 0;
    virtual const std::vector<UIKeyEvent>& keyEvents() const = 0;
};

// Input set by calls: a press lasts until released and counts as "down" for one frame, as
// every per-frame flag does. The event system clears the flags after each frame's processing.
// Once anything is injected, the UI reads this instead of the host's devices until Reset, so
// tests drive canvases exactly while games play them with their devices.
class InjectedInput : public BaseInput {
public:
    static InjectedInput& Default();

    void SetMousePosition(const Vector2& position) {
        mousePosition_ = position;
        engaged_ = true;
    }
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    // Press and release in one frame.
    void ClickMouseButton(int button);
    void SetScroll(const Vector2& delta) {
        scroll_ = delta;
        engaged_ = true;
    }
    void SetAxis(const std::string& axis, float value) {
        axes_[axis] = value;
        engaged_ = true;
    }
    void PressButton(const std::string& button) {
        buttonsDown_.push_back(button);
        engaged_ = true;
    }
    void SetTouches(std::vector<UITouch> touches) {
        touches_ = std::move(touches);
        engaged_ = true;
    }
    void Type(const UIKeyEvent& key) {
        keys_.push_back(key);
        engaged_ = true;
    }
    // Ends the frame: per-frame flags, the wheel, pressed buttons and typed keys go.
    void EndFrame();
    // Back to nothing pressed at (0, 0), and the host's devices read again.
    void Reset();
    // Something was injected since the last Reset.
    bool engaged() const { return engaged_; }

    Vector2 mousePosition() const override { return mousePosition_; }
    Vector2 mouseScrollDelta() const override { return scroll_; }
    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;
    bool GetMouseButton(int button) const override;
    int touchCount() const override { return static_cast<int>(touches_.size()); }
    UITouch GetTouch(int index) const override;
    float GetAxisRaw(std::string_view axis) const override;
    bool GetButtonDown(std::string_view button) const override;
    const std::vector<UIKeyEvent>& keyEvents() const override { return keys_; }

private:
    static constexpr int kButtons = 3;
    bool engaged_ = false;
    Vector2 mousePosition_{0, 0};
    Vector2 scroll_{0, 0};
    bool held_[kButtons] = {};
    bool down_[kButtons] = {};
    bool up_[kButtons] = {};
    std::unordered_map<std::string, float> axes_;
    std::vector<std::string> buttonsDown_;
    std::vector<UITouch> touches_;
    std::vector<UIKeyEvent> keys_;
};

}  // namespace engine
