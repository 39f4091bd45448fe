#pragma once
// The UI's view of the host's input devices: the pointer, mouse buttons and wheel, touches,
// named axes and buttons, and the keys typed this frame, read from the current input system.

#include <vector>

#include "engine/ui/BaseInput.h"

namespace engine {

class HostUIInput : public BaseInput {
public:
    static HostUIInput& Default();

    Vector2 mousePosition() const override;
    Vector2 mouseScrollDelta() const override;
    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;
    bool GetMouseButton(int button) const override;
    int touchCount() const override;
    UITouch GetTouch(int index) const override;
    bool touchSupported() const override;
    float GetAxisRaw(std::string_view axis) const override;
    bool GetButtonDown(std::string_view button) const override;
    // The typed keys of the current frame (gathered once a frame, into a kept buffer).
    const std::vector<UIKeyEvent>& keyEvents() const override;

private:
    mutable std::vector<UIKeyEvent> keys_;
    mutable int keysFrame_ = -1;
};

}  // namespace engine
