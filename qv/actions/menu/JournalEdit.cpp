/*
 * Looks up journal elements and edits their page lists. A caller goes from FindElement to
 * AsJournal and then to one of the page edits, which need a real journal and take it by reference.
 * The edits share one convention: indexes count from 0, while showPage counts from 1 and is 0 for
 * an empty journal. Adding or removing a single page ends by raising the modify event, after the
 * list and showPage agree again.
 */
#include "qv/actions/menu/JournalEdit.h"

#include "qv/actionlists/Action.h"
#include "qv/actions/MenuElementLookup.h"
#include "qv/core/EventManager.h"
#include "qv/menus/JournalPage.h"
#include "qv/menus/elements/MenuJournal.h"

namespace QV::JournalEdit {

MenuElement* FindElement(const std::string& menuName, const std::string& elementName) {
    MenuElement* element = MenuElementLookup::Find(menuName, elementName);
    if (!element) {
        Action::LogWarning("Could not find menu element of name '" + elementName + "' inside '" +
                           menuName + "'");
    }
    return element;
}

// A null element passes through without a second warning, since FindElement has already logged the
// failed lookup.
MenuJournal* AsJournal(MenuElement* element) {
    if (!element) return nullptr;
    auto* journal = dynamic_cast<MenuJournal*>(element);
    if (!journal) Action::LogWarning(element->title + " is not a journal!");
    return journal;
}

void AddPage(MenuJournal& journal, const JournalPage& page, bool onlyAddNew, int index) {
    if (onlyAddNew && page.lineID >= 0) {
        for (const JournalPage& existing : journal.pages) {
            if (existing.lineID == page.lineID) return;
        }
    }
    // With three pages and showPage 2, inserting at index 1 moves the shown page to index 2, so
    // showPage becomes 3; inserting at index 2 leaves it at 2.
    const int count = static_cast<int>(journal.pages.size());
    if (index < 0 || index >= count) index = count;
    journal.pages.insert(journal.pages.begin() + index, page);
    // The page on show stays the same page; an empty journal now shows its first.
    if (journal.showPage > index || journal.showPage == 0) ++journal.showPage;
    // The pointer goes into the vector, so it has to be taken after the insert and holds only
    // until the pages next change.
    EventManager::Call_OnModifyJournalPage(&journal, &journal.pages[static_cast<size_t>(index)],
                                           index, true);
}

void RemovePage(MenuJournal& journal, int index) {
    const int count = static_cast<int>(journal.pages.size());
    // Must come before a negative index is resolved: with no pages, count - 1 would give -1 and
    // pass the range test below.
    if (count == 0) return;
    if (index < 0) index = count - 1;
    if (index >= count) {
        Action::LogWarning("The journal '" + journal.title + "' cannot have it's " +
                           std::to_string(index) + " page removed, as it only has " +
                           std::to_string(count) + " pages!");
        return;
    }
    // Copied before the erase, because the event still needs the page; the copy lasts only until
    // this method returns.
    JournalPage removed = journal.pages[static_cast<size_t>(index)];
    if (removed.lineID == -1) {
        Action::LogWarning(
            "The removed Journal page has no ID number, and the change will not be included in "
            "save game files - this can be corrected by clicking 'Gather text' in the Speech "
            "Manager.");
    }
    journal.pages.erase(journal.pages.begin() + index);
    // Removing index 0 while showPage is 3 gives 2, which is still the same page.
    if (journal.showPage > index) --journal.showPage;
    EventManager::Call_OnModifyJournalPage(&journal, &removed, index, false);
}

void RemoveAllPages(MenuJournal& journal) {
    journal.pages.clear();
    // Back to the empty state that AddPage looks for, so the next page added is shown.
    journal.showPage = 0;
}

}  // namespace QV::JournalEdit
