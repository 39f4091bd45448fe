#pragma once
// One facial expression of a character, chosen by ID or label (speech tokens set them).

#include <string>

#include "engine/core/Reflect.h"
#include "qv/cursors/CursorIconBase.h"

namespace QV {

struct Expression {
    int ID = 0;
    std::string label = "New expression";
    CursorIconBase portraitIcon;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
        QV_FIELD(portraitIcon);
    }
};

}  // namespace QV
