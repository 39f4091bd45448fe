/*
 * Update recomputes the anchored position from both endpoints on each call, so no error
 * accumulates; without a RectTransform it does nothing.
 */
#include "game/TranslateLooperUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/LoopPhase.h"

namespace Game {

void TranslateLooperUI::Update() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->anchoredPosition(startPosition +
                               (endPosition - startPosition) * LoopPhase(loopSpeed));
}

}  // namespace Game
