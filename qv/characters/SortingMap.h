#pragma once
// Scales and sorts the characters that follow it. Inert until sorting maps land.

#include "engine/core/Behaviour.h"

namespace QV {

class SortingMap : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // Spreads the followers that share a sorting layer apart in depth.
    void UpdateSimilarFollowers();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
