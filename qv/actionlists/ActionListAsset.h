#pragma once
// An action list stored as an asset.

#include "engine/core/ScriptableObject.h"

namespace QV {

class ActionListAsset : public engine::ScriptableObject {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
    }
};

}  // namespace QV
