#pragma once
// Lines drawn for debugging, such as the rays that actions cast: each stays in the frames for
// its duration of game time, drawn two pixels wide through every camera over the scene. The
// host's renderer keeps one set, which Debug::DrawLine adds to.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Camera;
class DrawList;

struct DebugLine {
    Vector3 start{0, 0, 0};
    Vector3 end{0, 0, 0};
    Color color = Color::white();
    // Game time after which the line is dropped.
    float until = 0.0f;
};

class DebugLines {
public:
    // A duration of 0 or less keeps the line for the frame it was added in.
    void Add(const Vector3& start, const Vector3& end, const Color& color, float duration,
             float now);
    // Drops the lines whose time is over.
    void Expire(float now);
    const std::vector<DebugLine>& lines() const { return lines_; }
    // The parts of the lines in front of the camera.
    void DrawCamera(const Camera& camera, DrawList& list) const;

private:
    std::vector<DebugLine> lines_;
};

}  // namespace engine
