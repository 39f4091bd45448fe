/*
 * Update interpolates linearly, so a phase of 0.5 with the default sizes gives scale 1.5.
 */
#include "game/TransformLooper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/LoopPhase.h"

namespace Game {

void TransformLooper::Update() {
    transform()->localScale(minSize + (maxSize - minSize) * LoopPhase(loopSpeed));
}

}  // namespace Game
