#pragma once
// A journal element: pages of text, each either a speech line of the journal kind or free
// text, and the page on show (from 1). Only what the save texts read is here so far.

#include <string>
#include <vector>

#include "qv/menus/JournalPage.h"
#include "qv/menus/MenuElement.h"

namespace QV {

class MenuJournal : public MenuElement {
public:
    std::vector<JournalPage> pages;
    int showPage = 1;
};

}  // namespace QV
