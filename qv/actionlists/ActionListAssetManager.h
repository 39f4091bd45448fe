#pragma once
// The registry of running action-list assets, kept on the persistent engine object.
// Inert until the action-list engine lands: no asset list is ever recorded.

#include "engine/core/Behaviour.h"

namespace QV {

class ActionListAssetManager : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
