#pragma once
// Screen metrics for the framework, honouring the settings' choice about the safe area.

#include "engine/math/Rect.h"

namespace QV {

class QVScreen {
public:
    QVScreen() = delete;

    // Pixels.
    static int width();
    static int height();
    static float AspectRatio();
    static int LongestDimension();
    // The device's safe area when the settings rely on it, else the whole screen.
    static engine::Rect safeArea();
};

}  // namespace QV
