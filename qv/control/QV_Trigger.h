#pragma once
// A trigger volume that runs a list. Inert until triggers land: it never fires.

#include "engine/core/Behaviour.h"

namespace QV {

class QV_Trigger : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void _Update();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
