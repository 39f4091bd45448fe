/*
 * Changes a menu's state: turns it on or off, locks or unlocks it, shows or hides an element, or
 * edits journal pages. AssignParentList and then AssignValues prepare the local variables and the
 * bound names that Run and Skip work from. Run makes the changes that can fade and may wait for
 * them, with isRunning marking the wait between its two calls. Skip makes the same changes without
 * a fade, and both send the remaining kinds through RunInstant.
 */
#include "qv/actions/menu/ActionMenuState.h"

#include "qv/actions/MenuElementLookup.h"
#include "qv/actions/menu/JournalEdit.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/inventory/JournalPage.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuJournal.h"
#include "qv/save/Options.h"
#include "qv/variables/LocalVariables.h"

namespace QV {

namespace {

// Wider than the test for turning on: an OnInteraction menu may be closed by this action even when
// IsManualControlled is false.
bool CanTurnOff(const Menu& menu) {
    return menu.IsManualControlled() || menu.appearType == AppearType::OnInteraction;
}

}  // namespace

void ActionMenuState::AssignParentList(ActionList* /*list*/) {
    if (!localVariables) localVariables = KickStarter::localVariables();
}

void ActionMenuState::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeMenuToChange = MenuElementLookup::BindName(parameters, menuToChangeParameterID,
                                                      menuToChange, localVariables.get());
    runtimeElementToChange = MenuElementLookup::BindName(parameters, elementToChangeParameterID,
                                                         elementToChange, localVariables.get());
    journalPageIndex = AssignInteger(parameters, journalPageIndexParameterID, journalPageIndex);
}

float ActionMenuState::Run() {
    // This is the call after the wait. The change was made the first time, so only the flag is
    // cleared. With a fadeSpeed of 0.5, the first call returns 0.5 and this one 0.
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    Menu* menu = PlayerMenus::GetMenuWithName(runtimeMenuToChange);
    if (!menu) return 0.0f;
    switch (changeType) {
        case MenuChangeType::TurnOnMenu:
            if (!menu->IsManualControlled()) {
                LogWarning(
                    "Can only turn on Menus with an Appear Type of Manual, OnInputKey, "
                    "OnContainer or OnViewDocument - did you mean 'Unlock Menu'?");
                return 0.0f;
            }
            // When TurnOn reports false there is no fade to wait for, so the action ends here.
            if (!menu->TurnOn(doFade)) return 0.0f;
            break;
        case MenuChangeType::TurnOffMenu:
            if (!CanTurnOff(*menu)) {
                LogWarning(
                    "Can only turn off Menus with an Appear Type of Manual, OnInputKey, "
                    "OnContainer or OnViewDocument - did you mean 'Lock Menu'?");
                return 0.0f;
            }
            if (!menu->TurnOff(doFade)) return 0.0f;
            break;
        case MenuChangeType::LockMenu:
            // Either way the menu is told to turn off before it is marked as locked.
            if (doFade) {
                menu->TurnOff(true);
            } else {
                menu->ForceOff();
            }
            menu->isLocked = true;
            break;
        default:
            RunInstant(*menu);
            return 0.0f;
    }
    // Only the on, off and lock changes get this far. Waiting needs a fade, the author's wish to
    // wait and a menu that has a transition; if one is lacking, the action ends at once.
    if (doFade && willWait && menu->HasTransition()) {
        isRunning = true;
        return menu->fadeSpeed;
    }
    return 0.0f;
}

void ActionMenuState::Skip() {
    Menu* menu = PlayerMenus::GetMenuWithName(runtimeMenuToChange);
    if (!menu) {
        if (!runtimeMenuToChange.empty()) {
            LogWarning("Could not find menu of name '" + runtimeMenuToChange + "'");
        }
        return;
    }
    switch (changeType) {
        case MenuChangeType::TurnOnMenu:
            // The same test as in Run, so skipping cannot turn on a menu that a normal run would
            // refuse, but here no warning is logged.
            if (menu->IsManualControlled()) menu->TurnOn(false);
            break;
        case MenuChangeType::TurnOffMenu:
            if (CanTurnOff(*menu)) menu->ForceOff();
            break;
        case MenuChangeType::LockMenu:
            menu->ForceOff();
            menu->isLocked = true;
            break;
        default:
            RunInstant(*menu);
            break;
    }
}

// Takes the changes that have no duration. The on, off and lock types are handled by the callers
// beforehand, so the default case does nothing.
void ActionMenuState::RunInstant(Menu& menu) {
    switch (changeType) {
        case MenuChangeType::HideMenuElement:
        case MenuChangeType::ShowMenuElement:
            ChangeElementVisibility(menu, changeType == MenuChangeType::ShowMenuElement);
            break;
        case MenuChangeType::UnlockMenu:
            menu.isLocked = false;
            break;
        case MenuChangeType::AddJournalPage:
        case MenuChangeType::RemoveJournalPage:
            ChangeJournal(menu);
            break;
        default:
            break;
    }
}

void ActionMenuState::ChangeElementVisibility(Menu& menu, bool show) {
    MenuElement* element = menu.GetElementWithName(runtimeElementToChange);
    if (!element) {
        LogWarning("Could not find element of name '" + runtimeElementToChange + "' on menu '" +
                   runtimeMenuToChange + "'");
        return;
    }
    element->IsVisible(show);
    PlayerMenus* menus = KickStarter::playerMenus();
    // An input box that is being hidden must not stay selected; showing an element needs no such
    // step.
    if (!show && menus) menus->DeselectInputBox(element);
    // The visible elements and the layout are worked out after the flag has changed, so that they
    // reflect it. The selection is looked for last, because the element selected before may now be
    // hidden.
    menu.ResetVisibleElements();
    menu.Recalculate();
    if (menus) menus->FindFirstSelectedElement();
}

void ActionMenuState::ChangeJournal(Menu& menu) {
    MenuElement* element = JournalEdit::FindElement(runtimeMenuToChange, runtimeElementToChange);
    if (!element) return;
    const bool adding = changeType == MenuChangeType::AddJournalPage;
    // Empty text stops only an addition, since removing pages does not use the text.
    if (adding && journalText.empty()) {
        LogWarning("No journal text to add!");
        return;
    }
    MenuJournal* journal = JournalEdit::AsJournal(element);
    if (!journal) return;
    if (adding) {
        // Tokens are replaced once, as the page is made, so the journal receives the finished
        // text.
        const std::string text =
            preprocessTextTokens
                ? QuelGame::ConvertTokens(journalText, Options::GetLanguage(), localVariables.get())
                : journalText;
        // This is only a warning, and the page is still added with the ID of -1.
        if (lineID == -1) {
            LogWarning(
                "The new Journal page has no ID number, and will not be included in save game "
                "files - this can be corrected by clicking 'Gather text' in the Speech Manager");
        }
        journal->AddPage(JournalPage(lineID, text), onlyAddNewJournal, journalPageIndex);
    } else if (removeJournalPageMethod == RemoveJournalPageMethod::RemoveAllPages) {
        journal->RemoveAllPages();
    } else {
        // The index passed to AddPage when adding picks the page to take out here, and a parameter
        // can set it.
        journal->RemovePage(journalPageIndex);
    }
    // The page count may have changed, so the menu is laid out again; the early returns above skip
    // this because they leave the journal alone.
    menu.Recalculate();
}

}  // namespace QV
