#pragma once
// Makes its object follow a sorting map. Inert until sorting maps land.

#include "engine/core/Behaviour.h"

namespace QV {

class FollowSortingMap : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void UpdateSortingMap();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
