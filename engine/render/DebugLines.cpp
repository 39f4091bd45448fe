#include "engine/render/DebugLines.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/RenderPass.h"

namespace engine {

namespace {

// Nearer than this to the camera plane a line is cut, so that it never projects through it.
constexpr float kNearDepth = 0.01f;
constexpr float kHalfWidth = 1.0f;

}  // namespace

void DebugLines::Add(const Vector3& start, const Vector3& end, const Color& color, float duration,
                     float now) {
    lines_.push_back({start, end, color, now + std::max(duration, 0.0f)});
}

void DebugLines::Expire(float now) {
    std::erase_if(lines_, [now](const DebugLine& line) { return line.until < now; });
}

void DebugLines::DrawCamera(const Camera& camera, DrawList& list) const {
    if (lines_.empty()) return;
    const RenderPass::Projector project(camera, list.height());
    for (const DebugLine& line : lines_) {
        Vector3 a = project(line.start);
        Vector3 b = project(line.end);
        if (a.z < kNearDepth && b.z < kNearDepth) continue;
        // Depth runs linearly along the line, so the cut is found on the world segment.
        if (a.z < kNearDepth || b.z < kNearDepth) {
            const float t = (kNearDepth - a.z) / (b.z - a.z);
            const Vector3 cut = line.start + (line.end - line.start) * t;
            (a.z < kNearDepth ? a : b) = project(cut);
        }
        const Vector2 from(a.x, a.y);
        const Vector2 to(b.x, b.y);
        const Vector2 along = to - from;
        const float length = glm::length(along);
        if (length <= 0.0f) continue;
        const Vector2 side = Vector2(-along.y, along.x) / length * kHalfWidth;
        list.Quad({from + side, to + side, to - side, from - side}, nullptr, Rect{0, 0, 1, 1},
                  line.color);
    }
}

}  // namespace engine
