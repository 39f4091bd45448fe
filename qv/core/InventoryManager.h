#pragma once
// Items, categories, properties, recipes, documents and objectives.

#include "engine/core/ScriptableObject.h"

namespace QV {

class InventoryManager : public engine::ScriptableObject {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
    }
};

}  // namespace QV
