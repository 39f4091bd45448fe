/*
 * Each Update blends its two end values by the phase, 0 giving the first and 1 the second. Nothing
 * is carried between frames, so changed fields take effect at the next one.
 */
#include "game/Loopers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Game {

float LoopPhase(float loopSpeed) {
    // One full cycle lasts 2 pi / loopSpeed seconds, about 6.3 at speed 1.
    return std::clamp(std::sin(engine::Time::time() * loopSpeed) * 0.5f + 0.5f, 0.0f, 1.0f);
}

void TransformLooper::Update() {
    transform()->localScale(minSize + (maxSize - minSize) * LoopPhase(loopSpeed));
}

void TransformLooperUI::Update() {
    // An object without a RectTransform is left alone.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->sizeDelta = minSize + (maxSize - minSize) * LoopPhase(loopSpeed);
}

void TranslateLooperUI::Update() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->anchoredPosition(startPosition +
                               (endPosition - startPosition) * LoopPhase(loopSpeed));
}

}  // namespace Game
