#pragma once
// The catalogue of action kinds the game may use.

#include "engine/core/ScriptableObject.h"

namespace QV {

class ActionsManager : public engine::ScriptableObject {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
    }
};

}  // namespace QV
