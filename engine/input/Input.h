#pragma once
// What scripts and the framework read of this frame's input, from the current input system.
// Named buttons and axes come from the game's configuration: a name it does not define
// answers "undefined" (InputAnswer::defined false), never a plain false, so callers can tell
// a missing binding from a released button. Query through an InputName handle to skip the
// lookup; the string forms hash the name but build no string. With no input system nothing
// is pressed and every name is undefined.

#include <string_view>

#include "engine/input/InputName.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Input {
public:
    Input() = delete;

    // Held this frame; went down this frame; went up this frame.
    static InputAnswer<bool> GetButton(const InputName& name);
    static InputAnswer<bool> GetButtonDown(const InputName& name);
    static InputAnswer<bool> GetButtonUp(const InputName& name);
    static InputAnswer<bool> GetButton(std::string_view name);
    static InputAnswer<bool> GetButtonDown(std::string_view name);
    static InputAnswer<bool> GetButtonUp(std::string_view name);
    // Smoothed by the entry's gravity and sensitivity; Raw: -1, 0 or 1 for buttons.
    static InputAnswer<float> GetAxis(const InputName& name);
    static InputAnswer<float> GetAxisRaw(const InputName& name);
    static InputAnswer<float> GetAxis(std::string_view name);
    static InputAnswer<float> GetAxisRaw(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key, mouse button or controller button (and any named button a device presses).
    static bool anyKey();
    static bool anyKeyDown();

    // Pixels, origin at the bottom left.
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    // 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    // Phase Canceled and zero vectors for an index with no touch.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static bool simulateMouseWithTouches();
    static void simulateMouseWithTouches(bool value);

    // Whether a pointer (-1: the mouse, else a finger ID) is over an object of the UI event
    // system.
    static bool IsPointerOverUI(int pointerId = -1);
};

}  // namespace engine
