#pragma once
// The bridge to an outside first-person shooter kit, which is not part of this build: the
// component reports that when its object starts.

#include "engine/core/Behaviour.h"

namespace QV {

class ShooterKitIntegration : public engine::Behaviour {
public:
    static bool IsDefinePresent() { return false; }

    void Start() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
