#pragma once
// One finger on the touch screen, as it stands this frame.

#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
QV_ENUM_TABLE(TouchPhase, {TouchPhase::Began, "Began"}, {TouchPhase::Moved, "Moved"},
              {TouchPhase::Stationary, "Stationary"}, {TouchPhase::Ended, "Ended"},
              {TouchPhase::Canceled, "Canceled"})

struct Touch {
    // Small and stable while the finger is down; a new finger takes the lowest free number.
    int fingerId = -1;
    Vector2 position{0, 0};  // pixels, origin at the bottom left
    // The movement recorded this frame and the unscaled time since the touch's previous
    // recorded change; both are zero on the frame it began and on frames it did not move.
    Vector2 deltaPosition{0, 0};
    float deltaTime = 0;
    // Ended or Canceled is reported for one frame, then the touch is gone. A missing touch
    // reads as Canceled.
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
