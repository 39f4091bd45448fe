#pragma once
// The run-time global variables, kept across scenes. Inert until variables land: there are
// no globals to copy or restore.

#include "engine/core/Behaviour.h"

namespace QV {

class RuntimeVariables : public engine::Behaviour {
public:
    // Copies the global variables out of the VariablesManager.
    void TransferFromManager();
    void OnInitPersistentEngine();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
