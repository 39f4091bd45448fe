#pragma once
// A category of the inventory manager: items, documents and objectives are filed under one.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

struct InvBin {
    std::string label;
    int id = 0;
    bool notForItems = false;
    bool forObjectives = false;
    bool forDocuments = false;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(id);
        QV_FIELD(notForItems);
        QV_FIELD(forObjectives);
        QV_FIELD(forDocuments);
    }
};

}  // namespace QV
