/*
 * Gives out a document's title and page texts, as written or translated through TranslatedText
 * with the line ID stored beside each text. The page readers go through the private Page for the
 * range check, so an index outside the list yields an empty string, or -1 where a line ID is asked
 * for.
 */
#include "qv/inventory/Document.h"

#include "qv/core/IDAllocation.h"
#include "qv/inventory/TranslatedText.h"
#include "qv/speech/QV_TextType.h"

namespace QV {

Document::Document(std::span<const int> idArray) : ID(IDAllocation::LowestFreeID(idArray, 0)) {}

std::string Document::Title() const {
    return title.empty() ? "(Untitled)" : title;
}

std::string Document::GetTitleText(int languageNumber) const {
    return TranslatedText(title, titleLineID, languageNumber, QV_TextType::Document);
}

std::string Document::GetPageText(int pageIndex, int languageNumber) const {
    const JournalPage* page = Page(pageIndex);
    return page ? TranslatedText(page->text, page->lineID, languageNumber, QV_TextType::Document)
                : std::string();
}

std::string Document::GetTranslatableString(int index) const {
    if (index == 0) return title;
    const JournalPage* page = Page(index - 1);
    return page ? page->text : std::string();
}

int Document::GetTranslationID(int index) const {
    if (index == 0) return titleLineID;
    const JournalPage* page = Page(index - 1);
    return page ? page->lineID : -1;
}

const JournalPage* Document::Page(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(pages.size())) return nullptr;
    // The pointer leads into the vector, so it holds just until pages changes.
    return &pages[static_cast<size_t>(pageIndex)];
}

}  // namespace QV
