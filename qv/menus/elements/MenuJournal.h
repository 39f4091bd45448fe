#pragma once
// A journal element: pages of text, each either a speech line of the journal kind or free
// text, and the page on show (from 1). Only what the save texts read is here so far.

#include <memory>
#include <string>
#include <vector>

#include "qv/menus/JournalPage.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

class MenuJournal : public MenuElement {
public:
    std::vector<JournalPage> pages;
    int showPage = 1;

    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override {
        return DuplicateKind(*this, fromEditor, ignoreEngineUI);
    }
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override {
        MenuElement::Copy(source, fromEditor, ignoreEngineUI);
        if (const auto* other = dynamic_cast<const MenuJournal*>(&source)) {
            pages = other->pages;
            showPage = other->showPage;
        }
    }
};

}  // namespace QV
