#pragma once
// One entry of the game's named inputs ("inputs" in game.json). Several entries may share a
// name (keys and a controller stick for "Horizontal"): the name is then held while any of
// its buttons is, and its axis reads the entry value of the largest size.

#include <string>

#include "engine/core/Reflect.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class InputAxisType { KeyOrMouseButton = 0, MouseMovement = 1, JoystickAxis = 2 };
QV_ENUM_TABLE(InputAxisType, {InputAxisType::KeyOrMouseButton, "KeyOrMouseButton"},
              {InputAxisType::MouseMovement, "MouseMovement"},
              {InputAxisType::JoystickAxis, "JoystickAxis"})

// The mouse axes an entry of type MouseMovement reads.
inline constexpr int kMouseAxisX = 0;
inline constexpr int kMouseAxisY = 1;
inline constexpr int kMouseAxisScrollWheel = 2;
// Controller axes: left stick x and y, right stick x and y, left and right trigger; sticks
// read up and right as positive.
inline constexpr int kJoystickAxisCount = 6;

struct InputAxis {
    std::string name;
    InputAxisType type = InputAxisType::KeyOrMouseButton;
    // Buttons of a KeyOrMouseButton entry: the named button is held while a positive one is;
    // the axis moves toward +1 (positive), -1 (negative) or 0.
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    // Units per second the axis falls back to 0 (gravity) or moves toward its target
    // (sensitivity); for the other types sensitivity scales the value. Below 0: the type's
    // default (1000 for buttons, so they answer within a frame; 1 otherwise).
    float gravity = 1000;
    float sensitivity = -1;
    // Controller values smaller than this read 0.
    float dead = 0.001f;
    // A button axis pushed the other way jumps to 0 first.
    bool snap = false;
    bool invert = false;
    // MouseMovement: kMouseAxisX, kMouseAxisY or kMouseAxisScrollWheel; JoystickAxis: the
    // controller axis (0 to kJoystickAxisCount - 1).
    int axis = 0;

    float EffectiveSensitivity() const {
        if (sensitivity >= 0) return sensitivity;
        return type == InputAxisType::KeyOrMouseButton ? 1000.0f : 1.0f;
    }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(type);
        QV_FIELD(negativeButton);
        QV_FIELD(positiveButton);
        QV_FIELD(altNegativeButton);
        QV_FIELD(altPositiveButton);
        QV_FIELD(gravity);
        QV_FIELD(sensitivity);
        QV_FIELD(dead);
        QV_FIELD(snap);
        QV_FIELD(invert);
        QV_FIELD(axis);
    }
};

}  // namespace engine
