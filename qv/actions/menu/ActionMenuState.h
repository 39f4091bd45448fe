/*
 * Keeps the authored settings of a menu change apart from the values worked out for a run. Reflect
 * passes on the authored fields alone, so the runtime names and the local variables have to be set
 * up again before a run. The journal text and its line ID double as the action's one translatable
 * entry. Run and Skip are separate entry points, and the changes that never wait have a private
 * method of their own.
 */
#pragma once
// Turns a menu on or off, locks or unlocks it, shows or hides one of its elements, or adds
// and removes journal pages; a faded turn may be waited for.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

class LocalVariables;
class Menu;

// The numbers are written out, so moving an entry does not alter its value. A new kind also needs
// its own row in the table below to be paired with a name.
enum class MenuChangeType {
    TurnOnMenu = 0,
    TurnOffMenu = 1,
    HideMenuElement = 2,
    ShowMenuElement = 3,
    LockMenu = 4,
    UnlockMenu = 5,
    AddJournalPage = 6,
    RemoveJournalPage = 7
};
QV_ENUM_TABLE(MenuChangeType, {MenuChangeType::TurnOnMenu, "TurnOnMenu"},
              {MenuChangeType::TurnOffMenu, "TurnOffMenu"},
              {MenuChangeType::HideMenuElement, "HideMenuElement"},
              {MenuChangeType::ShowMenuElement, "ShowMenuElement"},
              {MenuChangeType::LockMenu, "LockMenu"}, {MenuChangeType::UnlockMenu, "UnlockMenu"},
              {MenuChangeType::AddJournalPage, "AddJournalPage"},
              {MenuChangeType::RemoveJournalPage, "RemoveJournalPage"})

enum class RemoveJournalPageMethod { RemoveSinglePage = 0, RemoveAllPages = 1 };
QV_ENUM_TABLE(RemoveJournalPageMethod,
              {RemoveJournalPageMethod::RemoveSinglePage, "RemoveSinglePage"},
              {RemoveJournalPageMethod::RemoveAllPages, "RemoveAllPages"})

class ActionMenuState : public Action, public ITranslatable {
public:
    MenuChangeType changeType = MenuChangeType::TurnOnMenu;
    std::string menuToChange;
    int menuToChangeParameterID = -1;
    std::string elementToChange;
    int elementToChangeParameterID = -1;
    bool doFade = false;
    std::string journalText;
    // Stays -1 while the text has no line ID. JournalEdit leaves such a page out of its duplicate
    // test and warns when one is removed.
    int lineID = -1;
    bool preprocessTextTokens = false;
    // JournalEdit::AddPage detects a duplicate by line ID and not by wording, so this has no
    // effect there on a page whose ID is below 0.
    bool onlyAddNewJournal = false;
    // In JournalEdit a negative index means the end of the journal when adding and the last page
    // when removing, so -1 works for both changes.
    int journalPageIndex = -1;
    int journalPageIndexParameterID = -1;
    RemoveJournalPageMethod removeJournalPageMethod = RemoveJournalPageMethod::RemoveSinglePage;

    // The names bound and their tokens replaced; the authored ones keep their tokens.
    std::string runtimeMenuToChange;
    std::string runtimeElementToChange;
    engine::Ref<LocalVariables> localVariables;

    ActionCategory Category() const override { return ActionCategory::Menu; }
    std::string Title() const override { return "Change state"; }
    std::string Description() const override {
        return "Provides various options to show and hide both menus and menu elements.";
    }

    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    // The index is ignored here and in GetTranslationID because there is only one text; the two
    // must keep describing the same entry.
    std::string GetTranslatableString(int /*index*/) const override { return journalText; }
    int GetTranslationID(int /*index*/) const override { return lineID; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(changeType);
        QV_FIELD(menuToChange);
        QV_FIELD(menuToChangeParameterID);
        QV_FIELD(elementToChange);
        QV_FIELD(elementToChangeParameterID);
        QV_FIELD(doFade);
        QV_FIELD(journalText);
        QV_FIELD(lineID);
        QV_FIELD(preprocessTextTokens);
        QV_FIELD(onlyAddNewJournal);
        QV_FIELD(journalPageIndex);
        QV_FIELD(journalPageIndexParameterID);
        QV_FIELD(removeJournalPageMethod);
    }

private:
    // The changes that never wait: elements, unlocking and journal pages.
    void RunInstant(Menu& menu);
    void ChangeElementVisibility(Menu& menu, bool show);
    void ChangeJournal(Menu& menu);
};

}  // namespace QV
