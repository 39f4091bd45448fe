#pragma once
// The shared phase of the looping effects: t = sin(game time x loopSpeed) x 0.5 + 0.5, so
// every looper driven at the same speed pulses in step.

namespace Game {

// The loop's phase in 0..1 at the current game time.
float LoopPhase(float loopSpeed);

}  // namespace Game
