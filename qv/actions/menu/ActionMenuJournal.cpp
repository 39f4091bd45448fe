/*
 * Moves a journal element to another page by writing its showPage, which counts from 1.
 * AssignValues first puts any parameter values into the names and the page number, and Run then
 * reads them to find the journal.
 */
#include "qv/actions/menu/ActionMenuJournal.h"

#include <algorithm>

#include "qv/actions/menu/JournalEdit.h"
#include "qv/menus/elements/MenuJournal.h"

namespace QV {

void ActionMenuJournal::AssignValues(std::vector<ActionParameter>* parameters) {
    menuToChange = AssignString(parameters, menuToChangeParameterID, menuToChange);
    elementToChange = AssignString(parameters, elementToChangeParameterID, elementToChange);
    pageNumber = AssignInteger(parameters, pageNumberParameterID, pageNumber);
}

float ActionMenuJournal::Run() {
    MenuJournal* journal =
        JournalEdit::AsJournal(JournalEdit::FindElement(menuToChange, elementToChange));
    // An empty journal has to leave here, because std::clamp below needs an upper bound of at
    // least 1.
    if (!journal || journal->pages.empty()) return 0.0f;
    // Also the number of the last page. With 5 pages, SetHere turns 9 into 5.
    const int count = static_cast<int>(journal->pages.size());
    switch (setJournalPage) {
        case SetJournalPage::FirstPage:
            journal->showPage = 1;
            break;
        case SetJournalPage::LastPage:
            journal->showPage = count;
            break;
        case SetJournalPage::SetHere:
            // A number below the first page (from a parameter) opens the first page.
            journal->showPage = std::clamp(pageNumber, 1, count);
            break;
    }
    return 0.0f;
}

}  // namespace QV
