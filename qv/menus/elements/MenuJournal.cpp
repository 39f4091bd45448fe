/*
 * Keeps a page number and a list of pages, and turns the page on show into text for the screen.
 * PreDisplay picks the page, takes its text through PageText and ConvertTokensInto into fullText,
 * and hands that to the canvas text; Display draws the same string. Pages() decides whether the
 * journal's own list or a bound document's is used, while a linked journal reads its neighbour
 * through OtherJournalPage and refuses paging and edits. showPage counts from 1 but list indices
 * count from 0, so adding, removing and shifting must each keep the two in step. Initialise has to
 * run after Copy, which drops the link it sets up.
 */
#include "qv/menus/elements/MenuJournal.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/DocumentInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/menus/Menu.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

MenuJournal::MenuJournal() = default;

MenuJournal::~MenuJournal() = default;

void MenuJournal::Declare() {
    MenuElement::Declare();
    // One blank page goes with showPage 1, so GetCurrentPage finds a page from the start.
    pages.assign(1, JournalPage());
    numPages = 1;
    showPage = 1;
    startFromPage = false;
    isVisible = true;
    isClickable = false;
    numSlots = 1;
    slotSize = {10.0f, 5.0f};
    anchor = engine::TextAnchor::MiddleCenter;
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    actionListOnAddPage = nullptr;
    journalType = JournalType::NewJournal;
    pageOffset = 0;
    otherJournalTitle.clear();
}

std::unique_ptr<MenuElement> MenuJournal::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuJournal::Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) {
    CopyKind<MenuJournal>(source);
    const auto* other = dynamic_cast<const MenuJournal*>(&source);
    if (!other) return;
    if (fromEditor) {
        // -1 marks a page without a line ID, so pages copied in the editor do not share the
        // source's translation lines.
        for (JournalPage& page : pages) page.lineID = -1;
    }
    showPage = other->startFromPage ? other->showPage : 1;
    if (!ignoreEngineUI) uiText = other->uiText;
    // Run-time state is not carried over: the copy finds its linked journal in Initialise and
    // binds a document when it is turned on or displayed. Until then Pages() gives its own list.
    fullText.clear();
    otherJournal = nullptr;
    ownDocumentInstance = nullptr;
    overrideDocument = nullptr;
    documentPages_ = nullptr;
}

void MenuJournal::Initialise(Menu* menu) {
    if (journalType == JournalType::DisplayExistingJournal && menu) {
        // The link is by title within this menu. A missing element or one of another kind leaves
        // otherJournal null, and OtherJournalPage then yields no page.
        otherJournal = dynamic_cast<MenuJournal*>(menu->GetElementWithName(otherJournalTitle));
    }
    MenuElement::Initialise(menu);
}

void MenuJournal::LoadEngineUI(Menu* /*menu*/, engine::Canvas* canvas, bool /*addEventListeners*/) {
    uiText = LinkUIElement<engine::Text>(canvas);
}

engine::RectTransform* MenuJournal::GetRectTransform(int /*slot*/) {
    return uiText ? uiText->GetComponent<engine::RectTransform>() : nullptr;
}

bool MenuJournal::ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const {
    if (uiText && uiText->gameObject() == gameObject) return true;
    // An id of 0 never matches, so an element whose linkedUiID is 0 is not reported as a
    // reference.
    return id != 0 && linkedUiID == id;
}

int MenuJournal::GetSlotIndex(const engine::GameObject* gameObject) const {
    if (uiText && uiText->gameObject() == gameObject) return 0;
    return MenuElement::GetSlotIndex(gameObject);
}

// ---- Pages ----

std::vector<JournalPage>& MenuJournal::Pages() {
    return documentPages_ ? *documentPages_ : pages;
}

const std::vector<JournalPage>& MenuJournal::Pages() const {
    return documentPages_ ? *documentPages_ : pages;
}

void MenuJournal::UseOwnPages() {
    // Dropping the instance as well means a journal showing the active document binds again at its
    // next PreDisplay if a valid document is current. showPage is left as it was, so the caller
    // has to set it to suit the restored list.
    documentPages_ = nullptr;
    ownDocumentInstance = nullptr;
}

JournalPage* MenuJournal::GetCurrentPage() {
    std::vector<JournalPage>& list = Pages();
    // showPage is 0 when there are no pages, and may lie past the end after the list has changed,
    // so both ends are checked before converting to an index.
    if (showPage < 1 || showPage > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(showPage - 1)];
}

// The method's name hides the type of the same name inside this class, which is why the type is
// written with QV:: throughout.
QV::DocumentInstance* MenuJournal::DocumentInstance() const {
    return CurrentDocument().get();
}

std::shared_ptr<QV::DocumentInstance> MenuJournal::CurrentDocument() const {
    if (QV::DocumentInstance::IsValid(overrideDocument.get())) return overrideDocument;
    const RuntimeDocuments* documents = KickStarter::runtimeDocuments();
    // This fallback is not checked for validity and may be null, so callers test the result with
    // IsValid before binding it.
    return documents ? documents->activeDocumentInstance : nullptr;
}

void MenuJournal::BindDocument(std::shared_ptr<QV::DocumentInstance> instance) {
    ownDocumentInstance = std::move(instance);
    // documentPages_ is a plain pointer into the document, so ownDocumentInstance is set first and
    // held alongside it. The instance must have passed IsValid, as it is dereferenced without a
    // check.
    documentPages_ = &ownDocumentInstance->document->pages;
    const RuntimeDocuments* documents = KickStarter::runtimeDocuments();
    showPage = documents ? documents->GetLastOpenPage(ownDocumentInstance.get()) : 1;
}

void MenuJournal::OnMenuTurnOn(Menu* menu) {
    MenuElement::OnMenuTurnOn(menu);
    if (journalType != JournalType::DisplayActiveDocument) return;
    std::shared_ptr<QV::DocumentInstance> current = CurrentDocument();
    // Binds even if the same document is already bound, so each opening of the menu reads the last
    // open page again.
    if (QV::DocumentInstance::IsValid(current.get())) BindDocument(std::move(current));
}

std::string MenuJournal::TranslatePage(const JournalPage& page, int languageNumber) const {
    return PageText(page, languageNumber);
}

const std::string& MenuJournal::PageText(const JournalPage& page, int languageNumber) const {
    // With no host running there are no run-time languages to ask, so the authored text is
    // returned.
    if (!engine::Host::Current()) return page.text;
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages) return page.text;
    return languages->GetTranslation(page.text, page.lineID, languageNumber,
                                     QV_TextType::JournalEntry);
}

const JournalPage* MenuJournal::OtherJournalPage() const {
    const MenuJournal* other = otherJournal.get();
    if (!other) return nullptr;
    const std::vector<JournalPage>& list = other->Pages();
    // Adds the offset to the other's page number, then converts to an index: with page 3 on show
    // there and an offset of 1, the index is 3, its fourth page. Past the last page the result is
    // null and this view goes blank.
    const int index = other->showPage + pageOffset - 1;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// ---- Showing ----

void MenuJournal::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/) {
    const bool playing = engine::Host::Current() != nullptr;
    if (journalType == JournalType::DisplayExistingJournal) {
        if (playing && otherJournal) {
            const JournalPage* page = OtherJournalPage();
            if (page) {
                ConvertTokensInto(PageText(*page, languageNumber), languageNumber, fullText);
            } else {
                fullText.clear();
            }
        }
    } else {
        if (journalType == JournalType::DisplayActiveDocument) {
            std::shared_ptr<QV::DocumentInstance> current = CurrentDocument();
            // The current document can change while the menu stays open. Binding only on a
            // difference matters, because BindDocument sets showPage and would otherwise do so at
            // every display.
            if (current != ownDocumentInstance && QV::DocumentInstance::IsValid(current.get())) {
                BindDocument(std::move(current));
            }
        }
        if (Pages().empty()) {
            fullText.clear();
        } else if (const JournalPage* page = GetCurrentPage()) {
            ConvertTokensInto(PageText(*page, languageNumber), languageNumber, fullText);
        }
    }
    if (engine::Text* text = uiText.get()) {
        UpdateUIElement(text);
        if (text->text != fullText) text->text = fullText;
    }
}

std::string MenuJournal::GetLabel(int /*slot*/, int languageNumber) {
    const JournalPage* page =
        journalType == JournalType::DisplayExistingJournal ? OtherJournalPage() : GetCurrentPage();
    // Gives the translated text without the token conversion that PreDisplay applies to fullText.
    return page ? PageText(*page, languageNumber) : std::string();
}

void MenuJournal::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    if (showPage > static_cast<int>(Pages().size())) return;
    DrawSlotText(ZoomRect(relativeRect, zoom), fullText, textStyle, anchor, zoom, textEffects,
                 effectColour, outlineSize);
}

void MenuJournal::AutoSize() {
    const JournalPage* page = GetCurrentPage();
    // Measures the authored text of the page, not its translation; fullText serves only when no
    // page is on show.
    const std::string& text = page ? page->text : fullText;
    if (text.empty() && backgroundTexture) {
        SetAbsoluteSize({static_cast<float>(backgroundTexture->width()),
                         static_cast<float>(backgroundTexture->height())});
        return;
    }
    MenuElement::AutoSize(text);
}

engine::Texture2D* MenuJournal::GetPageTexture() {
    if (journalType == JournalType::DisplayActiveDocument &&
        QV::DocumentInstance::IsValid(ownDocumentInstance.get())) {
        // The instance is asked by page number, counted from 1, not by list index.
        return dynamic_cast<engine::Texture2D*>(ownDocumentInstance->GetPageTexture(showPage));
    }
    const JournalPage* page = GetCurrentPage();
    return page ? dynamic_cast<engine::Texture2D*>(page->texture.get()) : nullptr;
}

std::string MenuJournal::GetTranslatableString(int index) const {
    const std::vector<JournalPage>& list = Pages();
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)].text;
}

int MenuJournal::GetTranslationID(int index) const {
    const std::vector<JournalPage>& list = Pages();
    if (index < 0 || index >= static_cast<int>(list.size())) return -1;
    return list[static_cast<size_t>(index)].lineID;
}

// ---- Turning, adding and removing pages ----

bool MenuJournal::RefuseIfLinked(const std::string& doing) const {
    if (journalType != JournalType::DisplayExistingJournal) return false;
    QVDebug::LogWarning("The journal '" + title + "' cannot " + doing +
                        " - instead its linked journal (" + otherJournalTitle + ") must be " +
                        (doing == "be shifted" ? "shifted" : "modified") + " instead.");
    return true;
}

bool MenuJournal::ShiftPage(QV_ShiftInventory shiftType, bool doLoop, int amount) {
    Shift(shiftType, doLoop, amount);
    // True is returned even when Shift refused or stayed at an end, so it does not show that the
    // page changed.
    return true;
}

void MenuJournal::Shift(QV_ShiftInventory shiftType, bool doLoop, int amount) {
    if (RefuseIfLinked("be shifted")) return;
    const int count = static_cast<int>(Pages().size());
    showPage += shiftType == QV_ShiftInventory::ShiftPrevious ? -amount : amount;
    // Overshooting wraps to the far end whatever the distance: going back 4 from page 2 of 5 gives
    // -2, which becomes page 5 with doLoop and page 1 without.
    if (showPage <= 0) {
        showPage = doLoop ? count : 1;
    } else if (showPage > count) {
        showPage = doLoop ? 1 : count;
    }
    if (journalType == JournalType::DisplayActiveDocument &&
        QV::DocumentInstance::IsValid(ownDocumentInstance.get())) {
        if (RuntimeDocuments* documents = KickStarter::runtimeDocuments()) {
            // Stored so that BindDocument reopens this document at the same page.
            documents->SetLastOpenPage(ownDocumentInstance.get(), showPage);
        }
    }
    // Raised even if the page stopped at an end and did not change.
    EventManager::Call_OnMenuElementShift(this, shiftType);
}

bool MenuJournal::CanBeShifted(QV_ShiftInventory shiftType) const {
    // Looping is not considered here: on the last page the answer for ShiftNext is false, although
    // Shift with doLoop would wrap.
    if (journalType == JournalType::DisplayExistingJournal || Pages().empty()) return false;
    if (shiftType == QV_ShiftInventory::ShiftNext) {
        return showPage < static_cast<int>(Pages().size());
    }
    return showPage != 1;
}

void MenuJournal::AddPage(JournalPage newPage, bool onlyAddNew, int index) {
    if (journalType == JournalType::DisplayActiveDocument) {
        QVDebug::LogWarning("The journal '" + title + "' cannot be added to.");
        return;
    }
    if (RefuseIfLinked("be added to")) return;
    std::vector<JournalPage>& list = Pages();
    // Pages with a negative lineID cannot be told apart by line, so they are added even with
    // onlyAddNew.
    if (onlyAddNew && newPage.lineID >= 0 &&
        std::any_of(list.begin(), list.end(),
                    [&](const JournalPage& page) { return page.lineID == newPage.lineID; })) {
        return;
    }
    const int count = static_cast<int>(list.size());
    if (index >= 0 && index < count) {
        list.insert(list.begin() + index, std::move(newPage));
    } else {
        // Any index outside the list means append; it is set to the real position because the page
        // number adjustment and the event below use it.
        index = count;
        list.push_back(std::move(newPage));
    }
    // The page on show stays the same; an empty journal now shows its first page.
    if (showPage > index || showPage == 0) ++showPage;
    EventManager::Call_OnModifyJournalPage(this, &list[static_cast<size_t>(index)], index, true);
    if (actionListOnAddPage) QuelGame::RunActionListAsset(actionListOnAddPage.get());
}

void MenuJournal::RemovePage(int index) {
    if (RefuseIfLinked("be modified")) return;
    std::vector<JournalPage>& list = Pages();
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    if (index < 0) index = count - 1;
    if (index >= count) {
        QVDebug::LogWarning("The journal '" + title + "' cannot have it's " +
                            std::to_string(index) + " page removed, as it only has " +
                            std::to_string(count) + " pages!");
        return;
    }
    // Moved out before the erase so that the event can still pass the page. The pointer handed to
    // listeners is to this local and ends with the call.
    JournalPage removed = std::move(list[static_cast<size_t>(index)]);
    if (removed.lineID == -1) {
        QVDebug::LogWarning(
            "The removed Journal page has no ID number, and the change will not be included in "
            "save game files - this can be corrected by clicking 'Gather text' in the Speech "
            "Manager.");
    }
    list.erase(list.begin() + index);
    // With page 3 on show, removing index 1 gives showPage 2, the same page. Removing index 2, the
    // page itself, also gives 2, so the page before it is shown.
    if (showPage > index) --showPage;
    // While pages remain one of them is on show, so the removed text does not linger.
    if (!list.empty() && showPage < 1) showPage = 1;
    EventManager::Call_OnModifyJournalPage(this, &removed, index, false);
}

void MenuJournal::RemoveAllPages() {
    if (RefuseIfLinked("be modified")) return;
    Pages().clear();
    // 0 stands for no page, and AddPage raises it to 1 when the next page arrives. Unlike
    // RemovePage, this raises no event.
    showPage = 0;
}

}  // namespace QV
