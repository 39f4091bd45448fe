/*
 * Holds what a journal page change needs: two names that locate the journal, a mode and a page
 * number. The names and the number each have a parameter ID beside them, through which
 * AssignValues can replace them before Run uses them.
 */
#pragma once
// Opens a journal at its first or last page, or at a page number.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

enum class SetJournalPage { FirstPage = 0, LastPage = 1, SetHere = 2 };
QV_ENUM_TABLE(SetJournalPage, {SetJournalPage::FirstPage, "FirstPage"},
              {SetJournalPage::LastPage, "LastPage"}, {SetJournalPage::SetHere, "SetHere"})

class ActionMenuJournal : public Action {
public:
    std::string menuToChange;
    int menuToChangeParameterID = -1;
    std::string elementToChange;
    int elementToChangeParameterID = -1;
    // Decides whether pageNumber counts at all: only SetHere reads it, while the other two modes
    // take the page from the journal itself.
    SetJournalPage setJournalPage = SetJournalPage::FirstPage;
    // Counted from 1.
    int pageNumber = 1;
    int pageNumberParameterID = -1;

    ActionCategory Category() const override { return ActionCategory::Menu; }
    std::string Title() const override { return "Set Journal page"; }
    std::string Description() const override {
        return "Sets the page that a Journal element is currently showing.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // Covers both the values and their parameter IDs, so the bindings travel with the settings.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(menuToChange);
        QV_FIELD(menuToChangeParameterID);
        QV_FIELD(elementToChange);
        QV_FIELD(elementToChangeParameterID);
        QV_FIELD(setJournalPage);
        QV_FIELD(pageNumber);
        QV_FIELD(pageNumberParameterID);
    }
};

}  // namespace QV
