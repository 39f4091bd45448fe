#pragma once
// The saves list element. Only its kind matters so far: a menu holding one is turned off
// whenever a game is loaded.

#include <memory>

#include "qv/menus/elements/MenuElement.h"

namespace QV {

class MenuSavesList : public MenuElement {
public:
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override {
        return DuplicateKind(*this, fromEditor, ignoreEngineUI);
    }
    bool ListsSaves() const override { return true; }
};

}  // namespace QV
