#pragma once
// The base of a menu's elements: its ID within the menu, its name and whether it is shown, and
// the first entry a list element shows.

#include <string>

#include "engine/core/ScriptableObject.h"

namespace QV {

class MenuElement : public engine::ScriptableObject {
public:
    int ID = 0;
    std::string title;
    bool isVisible = true;
    // A list element's slot i shows entry offset + i.
    int offset = 0;

    bool IsVisible() const { return isVisible; }
    void IsVisible(bool value) { isVisible = value; }
    // "ID=True+" or "ID=False+".
    std::string GetVisibilitySaveData() const {
        return std::to_string(ID) + (isVisible ? "=True+" : "=False+");
    }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(ID);
        QV_FIELD(title);
        QV_FIELD(isVisible);
    }
};

}  // namespace QV
