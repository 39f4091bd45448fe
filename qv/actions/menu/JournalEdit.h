#pragma once
// How the menu kinds find a journal: by its menu's and its own title, with the kinds' shared
// warnings. The page edits themselves are the journal element's own.

#include <string>

namespace QV {

class MenuElement;
class MenuJournal;

namespace JournalEdit {

// The named element, or none with "Could not find menu element of name ..." logged.
MenuElement* FindElement(const std::string& menuName, const std::string& elementName);
// The element as a journal, or none with "<name> is not a journal!" logged.
MenuJournal* AsJournal(MenuElement* element);

}  // namespace JournalEdit
}  // namespace QV
