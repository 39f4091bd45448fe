#pragma once
// Project-wide drawing settings: how renderers without a camera's own choice are ordered by
// distance.

#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"

namespace engine {

class GraphicsSettings {
public:
    GraphicsSettings() = delete;

    static TransparencySortMode transparencySortMode();
    static void transparencySortMode(TransparencySortMode value);
    static Vector3 transparencySortAxis();
    static void transparencySortAxis(const Vector3& value);
};

}  // namespace engine
