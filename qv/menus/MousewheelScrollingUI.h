#pragma once
// Scrolls a list element of a canvas menu with an input axis (the mouse wheel by default):
// one turn shifts the list by exactly one entry, and the axis must come back to rest before
// the next shift.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QV {

class MenuElement;

class MousewheelScrollingUI : public engine::Behaviour {
public:
    std::string inputName = "Mouse ScrollWheel";
    // The element's title in the menu whose canvas this object carries.
    std::string elementToScroll;
    engine::Ref<MenuElement> element;
    bool allowScrollWheel = false;
    float inputThreshold = 0.05f;

    void OnEnable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(inputName);
        QV_FIELD(elementToScroll);
        QV_FIELD(allowScrollWheel);
        QV_FIELD(inputThreshold);
    }
};

}  // namespace QV
