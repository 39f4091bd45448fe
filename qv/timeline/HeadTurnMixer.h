#pragma once
// Blends the head-turn clips of one track into the bound character's timeline head-turn
// override: of two active clips the newer target wins and the offsets mix by weight.

#include "engine/timeline/PlayableBehaviour.h"

namespace QV {

class HeadTurnMixer : public engine::PlayableMixer {
public:
    explicit HeadTurnMixer(int inputCount = 0) : inputCount(inputCount) {}

    int inputCount = 0;

    void ProcessFrame(std::span<const engine::PlayableInput> inputs) override;
    void OnGraphStop(std::span<const engine::PlayableInput> inputs) override;
};

}  // namespace QV
