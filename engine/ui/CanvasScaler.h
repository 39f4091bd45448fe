#pragma once
// Sets its canvas's scale factor: a constant one, or one that follows the screen against a
// reference resolution, matching width or height (a linear blend of the two ratios by
// matchWidthOrHeight), or expanding (the smaller ratio) or shrinking (the larger).

#include "engine/math/MathTypes.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of this size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(UIBehaviour);
        QV_FIELD(uiScaleMode);
        QV_FIELD(scaleFactor);
        QV_FIELD(referenceResolution);
        QV_FIELD(screenMatchMode);
        QV_FIELD(matchWidthOrHeight);
        QV_FIELD(referencePixelsPerUnit);
    }
};

QV_ENUM_TABLE(CanvasScaler::ScaleMode,
              {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
              {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
              {CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"})
QV_ENUM_TABLE(CanvasScaler::ScreenMatchMode,
              {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
              {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
              {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"})

}  // namespace engine
