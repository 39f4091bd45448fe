// The menu kinds on a started framework with menus: turning menus on and off by appear type,
// waiting for a faded turn and skipping it, locking, showing and hiding elements, journal
// pages added, removed and opened, checks of menus, elements and slot counts, selecting,
// and replacing an element's text or texture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "qv/actions/menu/ActionMenuCheck.h"
#include "qv/actions/menu/ActionMenuJournal.h"
#include "qv/actions/menu/ActionMenuSelect.h"
#include "qv/actions/menu/ActionMenuSetInputBox.h"
#include "qv/actions/menu/ActionMenuSlotCheck.h"
#include "qv/actions/menu/ActionMenuState.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuGraphic.h"
#include "qv/menus/elements/MenuJournal.h"
#include "qv/menus/elements/MenuLabel.h"
#include "qv/variables/GlobalVariables.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

// Runs menu actions on menus loaded from an inline JSON manager and compares menu state, returned
// wait times and log warnings with what is expected. Each test calls StartMenus first, because
// menu titles and variable tokens can be looked up only once the framework has started. Most
// actions are then built in code and driven by RunKind, outside any action list; Check does the
// same and reads which output was taken. Only the fade test goes through a real list, since it
// must show the list waiting. Within a test the menus and the log keep their state from one run to
// the next, so the table loops reset what they depend on.
const char* const kMenus = R"({"type": "MenuManager", "menus": [
    {"type": "Menu", "id": 0, "title": "Bag", "appearType": "Manual", "fadeSpeed": 0.5,
     "transitionType": "Fade", "elements": [
        {"type": "MenuLabel", "ID": 0, "title": "Caption", "label": "Bag"},
        {"type": "MenuButton", "ID": 1, "title": "Close", "label": "Close"},
        {"type": "MenuGraphic", "ID": 2, "title": "Picture"},
        {"type": "MenuLabel", "ID": 3, "title": "Hint", "label": "Tap", "isVisible": false}]},
    {"type": "Menu", "id": 1, "title": "Hover", "appearType": "MouseOver"},
    {"type": "Menu", "id": 2, "title": "Verbs", "appearType": "OnInteraction"},
    {"type": "Menu", "id": 3, "title": "Quick", "appearType": "Manual"}]})";

// The text opens with a comma because it is spliced in after other JSON fields. The three
// variables cover separate needs: a menu title to be named by a token, a text that carries a line
// ID, and a number that has none.
const char* const kVariables = R"(, "vars": [
    {"label": "Which", "id": 0, "type": "String", "textVal": "Quick"},
    {"label": "Motto", "id": 1, "type": "String", "textVal": "Onwards", "textValLineID": 12},
    {"label": "Score", "id": 2, "type": "Integer", "val": 7}])";

// Both warnings begin with "Can only". The appear type test relies on that shared opening to prove
// that the permitted changes log neither of them.
const char* const kTurnOnWarning =
    "Can only turn on Menus with an Appear Type of Manual, OnInputKey, OnContainer or "
    "OnViewDocument - did you mean 'Unlock Menu'?";
const char* const kTurnOffWarning =
    "Can only turn off Menus with an Appear Type of Manual, OnInputKey, OnContainer or "
    "OnViewDocument - did you mean 'Lock Menu'?";

class MenuActions : public ActionKinds {
protected:
    // The menus arrive as an asset under the manager's path, while the variables are extra fields
    // of the started setup. A test passes objects only when it needs a list in the scene.
    void StartMenus(const std::string& objects = "") {
        Start(objects, kVariables, {{"Managers/MenuManager", kMenus}});
    }

    // Puts an action through the steps in order: values are assigned before Run, because that is
    // where parameters and tokens replace the authored names. The null parent list means no list
    // is behind the action, and null parameters leave the authored values in force. The result is
    // the wait the action asks for, 0 when a list could go straight on.
    template <class A>
    static float RunKind(A& action, std::vector<ActionParameter>* parameters = nullptr) {
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        action.Upgrade();
        return action.Run();
    }
    // Output 0 is the one taken when the condition holds, so true means the check passed. The
    // output is asked for after the run, and the wait time is dropped.
    template <class A>
    static bool Check(A& action, std::vector<ActionParameter>* parameters = nullptr) {
        RunKind(action, parameters);
        return action.GetNextOutputIndex() == 0;
    }
    // Hides the fixture's own Named, which finds an action list; ListNamed below is the way back
    // to that one.
    static Menu* Named(const std::string& title) { return PlayerMenus::GetMenuWithName(title); }
    static ActionList* ListNamed(const std::string& name) { return ActionKinds::Named(name); }

    // Sets just the kind of change and the two names. The fade, wait and journal fields keep their
    // defaults until a test sets them on the returned action, which can be run again after each
    // edit.
    static std::unique_ptr<ActionMenuState> Change(MenuChangeType type, const std::string& menu,
                                                   const std::string& element = "") {
        auto action = std::make_unique<ActionMenuState>();
        action->changeType = type;
        action->menuToChange = menu;
        action->elementToChange = element;
        return action;
    }

    // A journal on the menu "Bag" with these page texts (line IDs 100, 101 ...).
    MenuJournal& AddJournal(const std::vector<std::string>& texts, int showPage = 1) {
        Menu* bag = Named("Bag");
        auto journal = std::make_unique<MenuJournal>();
        journal->title = "Diary";
        // The journal is added by hand after the menus were loaded, so its link to the menu has to
        // be set here too.
        journal->parentMenu = bag;
        for (size_t i = 0; i < texts.size(); ++i) {
            // Five pages get the line IDs 100 to 104, clear of the 200 and 201 that the journal
            // test adds later.
            journal->pages.emplace_back(100 + static_cast<int>(i), texts[i]);
        }
        journal->showPage = showPage;
        // The reference is taken before the move, as the pointer is empty afterwards. The journal
        // itself stays where it is on the heap, so the reference holds for as long as the menu
        // keeps the element.
        MenuJournal& added = *journal;
        bag->elements.push_back(std::move(journal));
        return added;
    }
    static std::vector<std::string> Pages(const MenuJournal& journal) {
        std::vector<std::string> texts;
        for (const JournalPage& page : journal.pages) texts.push_back(page.text);
        return texts;
    }
};

TEST_F(MenuActions, TurningOnAndOffFollowsTheAppearType) {
    StartMenus();
    struct Case {
        std::string name;
        std::string menu;
        MenuChangeType type;
        bool startOn;
        bool on;
        const char* warning;
    };
    // Turning on and turning off do not follow the same rule: an OnInteraction menu refuses to be
    // turned on but may be turned off without a warning, while a MouseOver menu refuses both. A
    // refused change leaves the menu as it started.
    const std::vector<Case> cases = {
        {"ManualOn", "Quick", MenuChangeType::TurnOnMenu, false, true, nullptr},
        {"ManualOff", "Quick", MenuChangeType::TurnOffMenu, true, false, nullptr},
        {"MouseOverIsNotTurnedOn", "Hover", MenuChangeType::TurnOnMenu, false, false,
         kTurnOnWarning},
        {"MouseOverIsNotTurnedOff", "Hover", MenuChangeType::TurnOffMenu, true, true,
         kTurnOffWarning},
        {"OnInteractionIsNotTurnedOn", "Verbs", MenuChangeType::TurnOnMenu, false, false,
         kTurnOnWarning},
        {"OnInteractionTurnsOff", "Verbs", MenuChangeType::TurnOffMenu, true, false, nullptr},
        {"LockTurnsOff", "Quick", MenuChangeType::LockMenu, true, false, nullptr},
    };
    for (const Case& c : cases) {
        Menu* menu = Named(c.menu);
        ASSERT_NE(menu, nullptr) << c.name;
        // The rows share menus, so a lock left by one would decide the result of the next.
        menu->isLocked = false;
        if (c.startOn) {
            // The fields are set directly instead of through TurnOn, so the starting state does
            // not hang on the behaviour under test. Full progress makes the menu count as on with
            // no transition left.
            menu->isEnabled = true;
            menu->transitionProgress = 1.0f;
        } else {
            menu->ForceOff();
        }
        // Without this a warning from an earlier row would satisfy, or spoil, the check below.
        game.log().Clear();
        auto action = Change(c.type, c.menu);
        EXPECT_FLOAT_EQ(RunKind(*action), 0.0f) << c.name;
        EXPECT_EQ(menu->IsOn(), c.on) << c.name;
        EXPECT_EQ(menu->isLocked, c.type == MenuChangeType::LockMenu) << c.name;
        if (c.warning) {
            EXPECT_TRUE(Warned(c.warning)) << c.name;
        } else {
            EXPECT_FALSE(game.log().Contains(engine::LogType::Warning, "Can only")) << c.name;
        }
    }

    // A locked menu refuses to turn on until unlocked.
    auto on = Change(MenuChangeType::TurnOnMenu, "Quick");
    // Relies on the last row of the table, which leaves "Quick" locked and off. A row for "Quick"
    // added after it would clear that lock and break this step.
    RunKind(*on);
    EXPECT_FALSE(Named("Quick")->IsOn());
    auto unlock = Change(MenuChangeType::UnlockMenu, "Quick");
    RunKind(*unlock);
    RunKind(*on);
    EXPECT_TRUE(Named("Quick")->IsOn());
}

TEST_F(MenuActions, AFadedTurnWaitsForTheTransitionAndSkipsToItsEnd) {
    StartMenus(List("Open", 60,
                    Kind("ActionMenuState", R"(, "changeType": "TurnOnMenu", "menuToChange": "Bag",
                          "doFade": true, "willWait": true)") +
                        ", " + Say("open")));
    // After these few frames the fade is still under way, so the action is holding the list and
    // the comment behind it has not been said.
    Run("Open", 6);
    Menu* bag = Named("Bag");
    EXPECT_TRUE(bag->IsEnabled());
    EXPECT_TRUE(bag->IsFadingIn());
    EXPECT_TRUE(Said().empty());
    game.Step(30);
    EXPECT_EQ(Said(), std::vector<std::string>{"open"});
    EXPECT_TRUE(bag->IsVisible());

    // Without willWait the list goes on at once, though the menu still fades.
    bag->ForceOff();
    auto quick = Change(MenuChangeType::TurnOnMenu, "Bag");
    quick->doFade = true;
    // The fade has been started, but with willWait unset the action asks for no wait.
    EXPECT_FLOAT_EQ(RunKind(*quick), 0.0f);
    EXPECT_TRUE(bag->IsFadingIn());

    // Skipping turns on without a fade, and forces off and locks at once.
    bag->ForceOff();
    game.log().Clear();
    // One frame after the skip the menu must be fully visible, where the normal run needed its
    // whole fade.
    ListNamed("Open")->Skip();
    game.Step(1);
    EXPECT_TRUE(bag->IsVisible());
    auto lock = Change(MenuChangeType::LockMenu, "Bag");
    lock->doFade = true;
    // Skip is called here without RunKind, so the values have to be assigned by hand first.
    lock->AssignValues(nullptr);
    lock->Skip();
    EXPECT_TRUE(bag->IsOff());
    EXPECT_TRUE(bag->isLocked);
}

TEST_F(MenuActions, ElementsAreShownAndHiddenAndMissingNamesWarnOnlyWhereTheyShould) {
    StartMenus();
    Menu* bag = Named("Bag");
    auto show = Change(MenuChangeType::ShowMenuElement, "Bag", "Hint");
    RunKind(*show);
    EXPECT_TRUE(bag->GetElementWithName("Hint")->IsVisible());
    auto hide = Change(MenuChangeType::HideMenuElement, "Bag", "Close");
    RunKind(*hide);
    EXPECT_FALSE(bag->GetElementWithName("Close")->IsVisible());
    // The list of visible elements must follow both changes: "Close" has dropped out, and "Hint",
    // which was authored as hidden, has joined in its authored place at the end.
    std::vector<std::string> visible;
    for (const MenuElement* element : bag->visibleElements) visible.push_back(element->title);
    EXPECT_EQ(visible, (std::vector<std::string>{"Caption", "Picture", "Hint"}));

    auto missingElement = Change(MenuChangeType::HideMenuElement, "Bag", "Nope");
    RunKind(*missingElement);
    EXPECT_TRUE(Warned("Could not find element of name 'Nope' on menu 'Bag'"));

    // A menu that is not there: nothing from the run (the lookup itself says it is missing),
    // the kind's own warning from the skip.
    game.log().Clear();
    auto missingMenu = Change(MenuChangeType::HideMenuElement, "Gone", "Close");
    RunKind(*missingMenu);
    EXPECT_FALSE(Warned("Could not find"));
    // The values assigned by the run above are still in place, so Skip can follow directly.
    missingMenu->Skip();
    EXPECT_TRUE(Warned("Could not find menu of name 'Gone'"));
}

TEST_F(MenuActions, NamesComeFromParametersAndTokens) {
    StartMenus();
    std::vector<ActionParameter> parameters(1);
    parameters[0].ID = 0;
    parameters[0].parameterType = ParameterType::String;
    parameters[0].stringValue = "Quick";
    auto on = Change(MenuChangeType::TurnOnMenu, "Bag");
    // The parameter with ID 0 holds "Quick" and wins over the authored "Bag". The authored field
    // must come through unchanged, or a later run without the parameter would act on the wrong
    // menu.
    on->menuToChangeParameterID = 0;
    RunKind(*on, &parameters);
    EXPECT_TRUE(Named("Quick")->IsOn());
    EXPECT_EQ(on->menuToChange, "Bag");

    // The token names the menu afresh at every run; the authored name keeps it.
    ActionMenuCheck check;
    // Variable 0 starts as "Quick", turned on just above, so the check passes. Once the variable
    // says "Bag", a menu still off, the same check object must fail.
    check.menuToCheck = "[var:0]";
    EXPECT_TRUE(Check(check));
    GlobalVariables::GetVariable(0)->TextValue("Bag");
    EXPECT_FALSE(Check(check));
    EXPECT_EQ(check.menuToCheck, "[var:0]");
}

TEST_F(MenuActions, JournalPagesAreAddedRemovedAndOpened) {
    StartMenus();
    MenuJournal& diary = AddJournal({"a", "b", "c", "d", "e"}, 3);

    auto add = Change(MenuChangeType::AddJournalPage, "Bag", "Diary");
    add->journalText = "new";
    add->lineID = 200;
    // Insertion positions count from 0 but showPage counts from 1. Page 3 is "c"; the new page
    // goes in ahead of it at position 1, so "c" becomes page 4 and showPage has to move with it.
    add->journalPageIndex = 1;
    RunKind(*add);
    EXPECT_EQ(Pages(diary), (std::vector<std::string>{"a", "new", "b", "c", "d", "e"}));
    EXPECT_EQ(diary.showPage, 4) << "the same page stays on show";

    // Only new lines: the same line is not added twice; the end by default.
    add->onlyAddNewJournal = true;
    add->journalPageIndex = -1;
    RunKind(*add);
    EXPECT_EQ(diary.pages.size(), 6u);
    add->lineID = 201;
    add->journalText = "[var:2] points";
    add->preprocessTextTokens = true;
    RunKind(*add);
    EXPECT_EQ(diary.pages.back().text, "7 points");

    auto remove = Change(MenuChangeType::RemoveJournalPage, "Bag", "Diary");
    // Here -1 stands for the last page, so the "7 points" page goes and "e" is last again, leaving
    // 6 pages.
    remove->journalPageIndex = -1;
    RunKind(*remove);
    EXPECT_EQ(diary.pages.back().text, "e");
    // Position 9 is past the end of the 6 pages: a warning is given and no page is removed.
    remove->journalPageIndex = 9;
    RunKind(*remove);
    EXPECT_TRUE(
        Warned("The journal 'Diary' cannot have it's 9 page removed, as it only has 6 "
               "pages!"));
    // Removing "a" from in front of the shown page moves showPage from 4 to 3, so "c" stays on
    // show. Five pages remain for the cases below.
    remove->journalPageIndex = 0;
    RunKind(*remove);
    EXPECT_EQ(diary.showPage, 3);

    struct Case {
        SetJournalPage set;
        int number;
        int page;
    };
    // The number matters only for SetHere, where it counts from 1. A 9 in a journal of 5 pages is
    // brought down to the last page, 5.
    const std::vector<Case> cases = {{SetJournalPage::FirstPage, 0, 1},
                                     {SetJournalPage::LastPage, 0, 5},
                                     {SetJournalPage::SetHere, 2, 2},
                                     {SetJournalPage::SetHere, 9, 5}};
    for (const Case& c : cases) {
        ActionMenuJournal open;
        open.menuToChange = "Bag";
        open.elementToChange = "Diary";
        open.setJournalPage = c.set;
        open.pageNumber = c.number;
        RunKind(open);
        EXPECT_EQ(diary.showPage, c.page) << static_cast<int>(c.set) << " " << c.number;
    }

    remove->removeJournalPageMethod = RemoveJournalPageMethod::RemoveAllPages;
    RunKind(*remove);
    EXPECT_TRUE(diary.pages.empty());
    // With no pages left showPage is 0, a value that stands for no page at all.
    EXPECT_EQ(diary.showPage, 0);
    add->journalText = "first";
    // A page without a line ID is still added; the missing ID only earns a warning.
    add->lineID = -1;
    add->preprocessTextTokens = false;
    RunKind(*add);
    EXPECT_EQ(diary.showPage, 1) << "an empty journal shows its first page";
    EXPECT_TRUE(Warned("The new Journal page has no ID number"));
}

TEST_F(MenuActions, JournalKindsWarnAboutWhatIsNoJournal) {
    StartMenus();
    AddJournal({"a"});
    struct Case {
        std::string element;
        std::string text;
        std::string warning;
    };
    // Each row has a single thing wrong. The rows with a bad element still carry text, so the
    // warning about empty text cannot be the one that is found.
    const std::vector<Case> cases = {
        {"Nope", "x", "Could not find menu element of name 'Nope' inside 'Bag'"},
        {"Diary", "", "No journal text to add!"},
        {"Caption", "x", "Caption is not a journal!"},
    };
    for (const Case& c : cases) {
        game.log().Clear();
        auto add = Change(MenuChangeType::AddJournalPage, "Bag", c.element);
        add->journalText = c.text;
        RunKind(*add);
        EXPECT_TRUE(Warned(c.warning)) << c.element;
    }
    game.log().Clear();
    ActionMenuJournal open;
    open.menuToChange = "Bag";
    open.elementToChange = "Caption";
    RunKind(open);
    EXPECT_TRUE(Warned("Caption is not a journal!"));
}

TEST_F(MenuActions, ChecksOfMenusElementsAndSlots) {
    StartMenus();
    // Turned on without a fade, so the menu already counts as visible when the checks run with no
    // frame in between.
    Named("Quick")->TurnOn(false);
    Named("Verbs")->isLocked = true;
    struct Case {
        MenuCheckType type;
        std::string menu;
        std::string element;
        bool expected;
    };
    // A missing menu or element makes the check fail. "Caption" passes although "Bag" is off, so
    // an element's visibility is judged apart from that of its menu.
    const std::vector<Case> cases = {
        {MenuCheckType::MenuIsVisible, "Quick", "", true},
        {MenuCheckType::MenuIsVisible, "Bag", "", false},
        {MenuCheckType::MenuIsVisible, "Gone", "", false},
        {MenuCheckType::MenuIsLocked, "Verbs", "", true},
        {MenuCheckType::MenuIsLocked, "Quick", "", false},
        {MenuCheckType::ElementIsVisible, "Bag", "Caption", true},
        {MenuCheckType::ElementIsVisible, "Bag", "Hint", false},
        {MenuCheckType::ElementIsVisible, "Bag", "Nope", false},
    };
    for (const Case& c : cases) {
        ActionMenuCheck check;
        check.checkType = c.type;
        check.menuToCheck = c.menu;
        check.elementToCheck = c.element;
        EXPECT_EQ(Check(check), c.expected) << c.menu << " " << c.element;
    }

    struct SlotCase {
        std::string element;
        IntCondition condition;
        int number;
        bool expected;
    };
    // A label counts as one slot. The missing element fails even "not equal to 5", which a count
    // of 0 would have passed, so it is treated as no answer and not as an empty element.
    const std::vector<SlotCase> slotCases = {
        {"Caption", IntCondition::EqualTo, 1, true},   {"Caption", IntCondition::LessThan, 2, true},
        {"Caption", IntCondition::LessThan, 1, false}, {"Caption", IntCondition::MoreThan, 0, true},
        {"Nope", IntCondition::NotEqualTo, 5, false},
    };
    for (const SlotCase& c : slotCases) {
        ActionMenuSlotCheck check;
        check.menuToCheck = "Bag";
        check.elementToCheck = c.element;
        check.intCondition = c.condition;
        check.numToCheck = c.number;
        EXPECT_EQ(Check(check), c.expected) << c.element << " " << c.number;
    }
}

TEST_F(MenuActions, SelectingAnElement) {
    StartMenus();
    Menu* bag = Named("Bag");
    bag->TurnOn(false);
    ActionMenuSelect select;
    select.menuName = "Bag";
    select.elementName = "Close";
    RunKind(select);
    ASSERT_NE(bag->selected_element, nullptr);
    EXPECT_EQ(bag->selected_element->title, "Close");
    // The element name is still "Close", yet the first visible element takes precedence over it.
    select.selectFirstVisible = true;
    RunKind(select);
    EXPECT_EQ(bag->selected_element->title, "Caption");

    // No menu: nothing, though the first visible element is asked for.
    select.menuName = "Gone";
    // Cleared first, so the selection left by the run before cannot hide a wrong one.
    bag->selected_element = nullptr;
    RunKind(select);
    EXPECT_EQ(bag->selected_element, nullptr);
}

TEST_F(MenuActions, ContentIsReplacedByTextOrTexture) {
    StartMenus();
    Menu* bag = Named("Bag");
    auto* caption = dynamic_cast<MenuLabel*>(bag->GetElementWithName("Caption"));
    ASSERT_NE(caption, nullptr);

    ActionMenuSetInputBox set;
    set.menuName = "Bag";
    set.elementName = "Caption";
    set.newLabel = "Score: [var:2]";
    set.newLabelLineID = 40;
    set.preProcessTokens = true;
    RunKind(set);
    EXPECT_EQ(caption->label, "Score: 7");
    EXPECT_EQ(caption->lineID, 40);

    set.setMenuInputBoxSource = SetMenuInputBoxSource::FromGlobalVariable;
    // The label and line ID entered above stay on the action but no longer count: text and line
    // now both come from the variable.
    set.varID = 1;
    RunKind(set);
    EXPECT_EQ(caption->label, "Onwards");
    EXPECT_EQ(caption->lineID, 12);
    set.varID = 2;
    RunKind(set);
    EXPECT_EQ(caption->label, "7");
    EXPECT_EQ(caption->lineID, -1) << "a number has no line";

    // A texture: a graphic's own graphic, another element's background.
    engine::Texture2D texture(4, 4);
    set.elementContentType = ElementContentType::Texture;
    set.newTexture = &texture;
    RunKind(set);
    EXPECT_EQ(caption->backgroundTexture.get(), &texture);
    set.elementName = "Picture";
    RunKind(set);
    auto* picture = dynamic_cast<MenuGraphic*>(bag->GetElementWithName("Picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->graphic.texture.get(), &texture);
    // The graphic must take the texture in one place only, so its background stays empty.
    EXPECT_EQ(picture->backgroundTexture.get(), nullptr);

    set.elementName = "Nope";
    RunKind(set);
    EXPECT_TRUE(Warned("Cannot find Element 'Nope' within Menu 'Bag'"));
}

}  // namespace
}  // namespace QV::actiontest
