#pragma once
// Base of the canvas components that take part in events and drawing.

#include "engine/core/Behaviour.h"

namespace engine {

class UIBehaviour : public Behaviour {
public:
    bool IsActive() const { return isActiveAndEnabled(); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
    }
};

}  // namespace engine
