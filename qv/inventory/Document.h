#pragma once
// A readable document of the inventory manager (a letter, a note, a book): a title and pages
// of text, filed under a documents category.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/inventory/JournalPage.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

class Document : public ITranslatable {
public:
    int ID = 0;
    std::string title;
    // The speech-line ID of the title's translations; -1 for none.
    int titleLineID = -1;
    // Reopening shows the page it was left on, instead of the first.
    bool rememberLastOpenPage = false;
    // Collected when the game begins.
    bool carryOnStart = false;
    engine::Ref<engine::Object> texture;
    std::vector<JournalPage> pages;
    int binID = 0;

    Document() = default;
    explicit Document(int _ID) : ID(_ID) {}
    // A new document with the lowest ID not in use.
    explicit Document(std::span<const int> idArray);

    // The title, or "(Untitled)" when it is empty.
    std::string Title() const;
    // The title and a page's text (0-based; empty outside the pages) in a language: 0 is the
    // language the game was written in.
    std::string GetTitleText(int languageNumber) const;
    std::string GetPageText(int pageIndex, int languageNumber) const;

    // Index 0 is the title; index n the text of page n - 1.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(title);
        QV_FIELD(titleLineID);
        QV_FIELD(rememberLastOpenPage);
        QV_FIELD(carryOnStart);
        QV_FIELD(texture);
        QV_FIELD(pages);
        QV_FIELD(binID);
    }

private:
    const JournalPage* Page(int pageIndex) const;
};

}  // namespace QV
