#pragma once
// The text types of inventory texts, as the translation lookup knows them.

#include "qv/variables/GVar.h"

namespace QV {

inline QV_TextType InventoryItemTextType() {
    return static_cast<QV_TextType>(3);
}
inline QV_TextType InventoryItemPropertyTextType() {
    return static_cast<QV_TextType>(8);
}

}  // namespace QV
