/*
 * Hands debug lines to the current frame renderer's set, together with the game time their
 * duration counts from; without a current renderer they are dropped.
 */
#include "engine/render/Debug.h"

#include "engine/render/FrameRenderer.h"
#include "engine/time/Time.h"

namespace engine {

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    if (FrameRenderer* renderer = FrameRenderer::Current()) {
        renderer->debugLines().Add(start, end, color, duration, Time::time());
    }
}

void Debug::DrawRay(const Vector3& start, const Vector3& dir, const Color& color, float duration) {
    DrawLine(start, start + dir, color, duration);
}

}  // namespace engine
