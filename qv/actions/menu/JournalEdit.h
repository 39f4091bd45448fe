#pragma once
// What the menu kinds do to journals: find one by its menu's and its own title (with the
// kinds' shared warnings), and add, remove and clear its pages.
//
// The landed journal element holds only its pages and the page on show, so the page edits
// are made here on those fields, keeping the page on show the same page. When the journal
// element gains its own AddPage, RemovePage and RemoveAllPages (which also refuse linked and
// document journals and run the add-page list), these three become calls to them.

#include <string>

namespace QV {

class MenuElement;
class MenuJournal;
struct JournalPage;

namespace JournalEdit {

// The named element, or none with "Could not find menu element of name ..." logged.
MenuElement* FindElement(const std::string& menuName, const std::string& elementName);
// The element as a journal, or none with "<name> is not a journal!" logged.
MenuJournal* AsJournal(MenuElement* element);

// Inserts the page at index (-1 or any index outside the pages: at the end); with onlyAddNew
// a page whose line is already there (line IDs from 0) is not added again.
void AddPage(MenuJournal& journal, const JournalPage& page, bool onlyAddNew, int index);
// A negative index removes the last page; one past the pages warns and removes nothing.
void RemovePage(MenuJournal& journal, int index);
void RemoveAllPages(MenuJournal& journal);

}  // namespace JournalEdit
}  // namespace QV
