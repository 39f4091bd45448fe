#pragma once
// The authored menus and the keyboard-control options. Only what other parts already read
// is here so far.

#include <memory>
#include <vector>

#include "engine/core/ScriptableObject.h"

namespace QV {

class Menu;

class MenuManager : public engine::ScriptableObject {
public:
    MenuManager();
    ~MenuManager() override;

    std::vector<std::unique_ptr<Menu>> menus;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(menus);
    }
};

}  // namespace QV
