/*
 * Works out a canvas's scale factor from its settings and the given screen size, without changing
 * any state; Canvas::UpdateLayout applies the result.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    // Both constant modes end here, and a factor of 0 or less counts as 1.
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    // For a reference of 800x600, a 1600x900 screen gives w = 2 and h = 1.5: Expand takes 1.5,
    // Shrink takes 2, and a match of 0.5 blends them to 1.75.
    const float w = screenWidth / referenceResolution.x;
    const float h = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            return w * (1.0f - m) + h * m;
        }
    }
}

}  // namespace engine
