#pragma once
// A journal element: pages of text, each either a speech line of the journal kind or free
// text, and the page on show (from 1). Only what the save texts read is here so far.

#include <string>
#include <vector>

#include "qv/menus/MenuElement.h"

namespace QV {

struct JournalPage {
    // -1 for a page written in play rather than authored as a line.
    int lineID = -1;
    std::string text;

    JournalPage() = default;
    JournalPage(int _lineID, std::string _text) : lineID(_lineID), text(std::move(_text)) {}
};

class MenuJournal : public MenuElement {
public:
    std::vector<JournalPage> pages;
    int showPage = 1;
};

}  // namespace QV
