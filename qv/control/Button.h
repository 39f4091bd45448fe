#pragma once
// One interaction of a hotspot: the icon it is used with and whether it is offered. Only what
// the events that name a button read, until hotspot interactions land.

#include "engine/core/Reflect.h"

namespace QV {

class Button {
public:
    // A disabled button is skipped.
    bool isDisabled = false;
    // The cursor icon of a use button; -1 for none.
    int iconID = -1;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(isDisabled);
        QV_FIELD(iconID);
    }
};

}  // namespace QV
