/*
 * Update writes an interpolated sizeDelta, for example 125 by 125 at phase 0.25 with the defaults,
 * and does nothing without a RectTransform.
 */
#include "game/TransformLooperUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/LoopPhase.h"

namespace Game {

void TransformLooperUI::Update() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->sizeDelta = minSize + (maxSize - minSize) * LoopPhase(loopSpeed);
}

}  // namespace Game
