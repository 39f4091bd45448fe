#pragma once
// A category of the inventory manager: items, documents and objectives are filed under one.

#include <span>
#include <string>

#include "engine/core/Reflect.h"

namespace QV {

struct InvBin {
    std::string label;
    int id = 0;
    bool notForItems = false;
    bool forObjectives = false;
    bool forDocuments = false;

    InvBin() = default;
    // A new category with the lowest ID not in use, labelled "Category " + (ID + 1).
    explicit InvBin(std::span<const int> idArray);

    bool forItems() const { return !notForItems; }
    void forItems(bool value) { notForItems = !value; }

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
