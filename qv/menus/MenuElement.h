#pragma once
// The base of a menu's elements. Only what conversations read so far is here: its name and
// the first entry a list element shows.

#include <string>

#include "engine/core/ScriptableObject.h"

namespace QV {

class MenuElement : public engine::ScriptableObject {
public:
    std::string title;
    // A list element's slot i shows entry offset + i.
    int offset = 0;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(title);
    }
};

}  // namespace QV
