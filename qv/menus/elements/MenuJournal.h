#pragma once
// A journal element: one page of text at a time, drawn by the framework or set into a linked
// canvas text. It is the player's journal (pages that actions add and remove in play), a
// second view onto another journal of the same menu (such as a book's facing page), or the
// pages of the open document. Pages are counted from 1 for the page on show; 0 means none.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/inventory/JournalPage.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/speech/ITranslatable.h"

namespace engine {
class Text;
}

namespace QV {

class ActionListAsset;
class DocumentInstance;

enum class JournalType { NewJournal = 0, DisplayExistingJournal = 1, DisplayActiveDocument = 2 };
QV_ENUM_TABLE(JournalType, {JournalType::NewJournal, "NewJournal"},
              {JournalType::DisplayExistingJournal, "DisplayExistingJournal"},
              {JournalType::DisplayActiveDocument, "DisplayActiveDocument"})

class MenuJournal : public MenuElement, public ITranslatable {
public:
    engine::Ref<engine::Text> uiText;
    std::vector<JournalPage> pages;
    int numPages = 1;
    int showPage = 1;
    // A copy keeps the authored page on show (otherwise it starts at page 1).
    bool startFromPage = false;
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    engine::Ref<ActionListAsset> actionListOnAddPage;
    JournalType journalType = JournalType::NewJournal;
    // DisplayExistingJournal: the pages after the other journal's page on show.
    int pageOffset = 0;
    std::string otherJournalTitle;

    // Run time.
    std::string fullText;
    engine::Ref<MenuJournal> otherJournal;
    std::shared_ptr<QV::DocumentInstance> ownDocumentInstance;
    std::shared_ptr<QV::DocumentInstance> overrideDocument;

    MenuJournal();
    ~MenuJournal() override;

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void Initialise(Menu* menu) override;
    void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) override;
    engine::RectTransform* GetRectTransform(int slot) override;
    std::string GetLabel(int slot, int languageNumber) override;
    bool ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const override;
    int GetSlotIndex(const engine::GameObject* gameObject) const override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    bool CanBeShifted(QV_ShiftInventory shiftType) const override;
    void AutoSize() override;
    void OnMenuTurnOn(Menu* menu) override;
    bool ShiftPage(QV_ShiftInventory shiftType, bool doLoop, int amount) override;
    engine::Texture2D* GetPageTexture() override;

    // Index i is page i's text with its line.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    // The pages shown: the open document's own list while one is bound, else this journal's.
    std::vector<JournalPage>& Pages();
    const std::vector<JournalPage>& Pages() const;
    // Back to this journal's own list (a loaded save replaces it).
    void UseOwnPages();

    int GetCurrentPageNumber() const { return showPage; }
    int GetTotalNumberOfPages() const { return static_cast<int>(Pages().size()); }
    // Page showPage, none out of range.
    JournalPage* GetCurrentPage();

    // The document chosen for this journal when it is valid, else the open one.
    QV::DocumentInstance* DocumentInstance() const;
    const std::shared_ptr<QV::DocumentInstance>& OverrideDocument() const {
        return overrideDocument;
    }
    void OverrideDocument(std::shared_ptr<QV::DocumentInstance> value) {
        overrideDocument = std::move(value);
    }

    // Turns pages: past either end it stops there, or wraps with doLoop.
    void Shift(QV_ShiftInventory shiftType, bool doLoop, int amount);
    // Index -1 is the end; with onlyAddNew a page whose line is there already is left out.
    void AddPage(JournalPage newPage, bool onlyAddNew, int index = -1);
    // Index -1 (any negative) is the last page.
    void RemovePage(int index = -1);
    void RemoveAllPages();
    std::string TranslatePage(const JournalPage& page, int languageNumber) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(pages);
        QV_FIELD(numPages);
        QV_FIELD(showPage);
        QV_FIELD(startFromPage);
        QV_FIELD(anchor);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(actionListOnAddPage);
        QV_FIELD(journalType);
        QV_FIELD(pageOffset);
        QV_FIELD(otherJournalTitle);
    }

private:
    // The document's own pages become the journal's, opened where it was last left.
    void BindDocument(std::shared_ptr<QV::DocumentInstance> instance);
    std::shared_ptr<QV::DocumentInstance> CurrentDocument() const;
    // The text of a page in a language (a reference to the translation or the page's text).
    const std::string& PageText(const JournalPage& page, int languageNumber) const;
    // The page another view shows, none out of range.
    const JournalPage* OtherJournalPage() const;
    bool RefuseIfLinked(const std::string& doing) const;

    std::vector<JournalPage>* documentPages_ = nullptr;
};

}  // namespace QV
