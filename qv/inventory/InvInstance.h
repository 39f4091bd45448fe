#pragma once
// One carried stack of an item. Stacks are shared by reference (a collection's slot, the
// selection and a scene item may hold the same one), so they travel as shared pointers.
// Only what the frame driver and the locator read is here so far.

#include <memory>

#include "engine/core/Reflect.h"

namespace QV {

class InvItem;

// How a selected stack applies.
enum class SelectItemMode { Use = 0, Give = 1 };
QV_ENUM_TABLE(SelectItemMode, {SelectItemMode::Use, "Use"}, {SelectItemMode::Give, "Give"})

class InvInstance {
public:
    // The definition's ID; -1 when there is none.
    int itemID = -1;
    int count = 0;
    // The definition; not owned.
    InvItem* invItem = nullptr;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    int lastInteractionIndex = 0;

    // The stack exists, holds at least one unit and has a definition.
    static bool IsValid(const InvInstance* instance);
    static bool IsValid(const std::shared_ptr<InvInstance>& instance) { return IsValid(instance.get()); }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(itemID);
        QV_FIELD(count);
        QV_FIELD(selectItemMode);
        QV_FIELD(lastInteractionIndex);
    }
};

}  // namespace QV
