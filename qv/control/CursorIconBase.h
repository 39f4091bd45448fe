#pragma once
// A picture the cursor can show, drawn from one texture (possibly an animated sheet).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace QV {

struct CursorIconBase {
    virtual ~CursorIconBase() = default;

    // A texture; typed once the engine has textures. Empty: nothing to draw.
    engine::Ref<engine::Object> texture;
    bool isAnimated = false;
    int numFrames = 1;
    int numRows = 1;
    int numCols = 1;
    float size = 0.015f;
    float animSpeed = 4.0f;
    bool endAnimOnLastFrame = false;
    bool skipFirstFrameWhenLooping = false;
    engine::Vector2 clickOffset{0.0f, 0.0f};
    std::vector<float> frameSpeeds;
    bool alwaysAnimate = false;

    // Drops the frame textures and sprites made from the texture; none are made yet.
    virtual void ClearCache() {}

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(texture);
        QV_FIELD(isAnimated);
        QV_FIELD(numFrames);
        QV_FIELD(numRows);
        QV_FIELD(numCols);
        QV_FIELD(size);
        QV_FIELD(animSpeed);
        QV_FIELD(endAnimOnLastFrame);
        QV_FIELD(skipFirstFrameWhenLooping);
        QV_FIELD(clickOffset);
        QV_FIELD(frameSpeeds);
        QV_FIELD(alwaysAnimate);
    }
};

}  // namespace QV
