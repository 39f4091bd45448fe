#pragma once
// A cursor icon with a label and an ID: the cursor manager's interaction icons.

#include <string>

#include "qv/control/CursorIconBase.h"

namespace QV {

struct CursorIcon : CursorIconBase {
    CursorIcon() { size = 0.04f; }

    bool dontCycle = false;
    std::string label;
    int lineID = -1;
    int id = 0;

    // The input button that selects this icon: "Icon_" + the label without spaces, or
    // "Icon_" + the ID when the label is empty.
    std::string GetButtonName() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(CursorIconBase);
        QV_FIELD(dontCycle);
        QV_FIELD(label);
        QV_FIELD(lineID);
        QV_FIELD(id);
    }
};

}  // namespace QV
