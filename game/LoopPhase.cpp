/*
 * Maps the sine's -1..1 onto 0..1; a loopSpeed of 0 holds the phase at 0.5.
 */
#include "game/LoopPhase.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace Game {

float LoopPhase(float loopSpeed) {
    return std::clamp(std::sin(engine::Time::time() * loopSpeed) * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace Game
