/*
 * Checks how PlayerMenus writes the state of its menus into four text fields of MainData and reads
 * them back, and how it decides that saving is locked. The text tests build menus by hand, save or
 * write the strings themselves, then load them and look at the live menus. The lock is tested
 * twice: as a table of flags handed straight to SavingLockWarning, and through a PlayerMenus
 * component with its manual lock set. The fixture's game owns the host, so the menus last as long
 * as one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qv/core/GameState.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuJournal.h"
#include "qv/menus/elements/MenuSavesList.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

class MenuSaveTexts : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use menus
    // without a null check.
    void SetUp() override {
        ASSERT_TRUE(game.Load({}));
        menus = game.host().CreateGameObject("Menus")->AddComponent<PlayerMenus>();
    }
    // The list owns the menu and the caller gets a plain pointer. It stays good when later calls
    // grow the list, because only the smart pointers move, not the Menu objects.
    Menu* Add(int id, AppearType appearType = AppearType::Manual) {
        auto menu = std::make_unique<Menu>();
        menu->id = id;
        menu->title = "Menu " + std::to_string(id);
        menu->appearType = appearType;
        menus->menus.push_back(std::move(menu));
        return menus->menus.back().get();
    }
    template <class E>
    E* AddElement(Menu* menu, int id) {
        auto element = std::make_unique<E>();
        element->ID = id;
        // The pointer has to be taken before the move below, which leaves element empty. It also
        // keeps the type E, so a test can reach journal fields without a cast.
        E* raw = element.get();
        menu->elements.push_back(std::move(element));
        return raw;
    }

    qvtest::TestGame game;
    PlayerMenus* menus = nullptr;
};

TEST_F(MenuSaveTexts, NoMenusGiveFourEmptyTexts) {
    MainData data;
    menus->SaveMainData(data);
    // The fields are optionals, so an unset one would not equal an empty string: saving has to
    // write each text even with no menus.
    EXPECT_EQ(data.menuLockData, std::optional<std::string>(""));
    EXPECT_EQ(data.menuVisibilityData, std::optional<std::string>(""));
    EXPECT_EQ(data.menuElementVisibilityData, std::optional<std::string>(""));
    EXPECT_EQ(data.menuJournalData, std::optional<std::string>(""));
}

TEST_F(MenuSaveTexts, EachTextListsItsMenusAndReadsBack) {
    // This menu has no elements and is not Manual, so of the four texts it appears in the lock
    // text alone.
    Add(0, AppearType::DuringGameplay);
    Menu* pause = Add(3);
    pause->isLocked = true;
    AddElement<MenuElement>(pause, 1)->isVisible = false;
    AddElement<MenuElement>(pause, 4);
    MenuJournal* journal = AddElement<MenuJournal>(pause, 6);
    journal->pages = {JournalPage(12, "from a line"), JournalPage(-1, "A note: ~ and | kept")};
    journal->showPage = 2;

    MainData data;
    menus->SaveMainData(data);
    EXPECT_EQ(data.menuLockData, std::optional<std::string>("0:False|3:True"));
    // Only manually controlled menus record whether they are on.
    EXPECT_EQ(data.menuVisibilityData, std::optional<std::string>("3:False"));
    // A menu ID and a colon come first, then its elements as ID=state joined by plus signs. The
    // journal, element 6, is listed like a plain element.
    EXPECT_EQ(data.menuElementVisibilityData,
              std::optional<std::string>("3:1=False+4=True+6=True"));
    // The parts are menu 3, journal 6, the pages joined by a tilde, and the page shown, 2. Page 12
    // is stored as its line ID alone, while the page with ID -1 carries its text after an
    // asterisk. A colon, tilde or bar inside that text is spelled as a word, since the raw
    // characters separate entries and parts.
    EXPECT_EQ(data.menuJournalData,
              std::optional<std::string>("3:6:12~-1*A note*COLON* *TILDE* and *PIPE* kept:2"));

    // The live state is turned to the opposite of what was saved, so the checks after loading pass
    // only if loading wrote the values.
    pause->isLocked = false;
    pause->elements[0]->isVisible = true;
    journal->pages.clear();
    journal->showPage = 1;
    menus->LoadMainData(data);
    EXPECT_TRUE(pause->isLocked);
    EXPECT_FALSE(pause->elements[0]->isVisible);
    // Line 12 is not a journal line here, so only the free page comes back, and the page
    // number is held to the pages there are.
    ASSERT_EQ(journal->pages.size(), 1u);
    EXPECT_EQ(journal->pages[0].lineID, -1);
    EXPECT_EQ(journal->pages[0].text, "A note: ~ and | kept");
    EXPECT_EQ(journal->showPage, 1);
}

TEST_F(MenuSaveTexts, EntriesWithUnreadableIDsOrMissingPartsChangeNothing) {
    Menu* first = Add(0);
    AddElement<MenuElement>(first, 0);
    MenuJournal* journal = AddElement<MenuJournal>(first, 2);
    journal->pages = {JournalPage(-1, "kept")};
    journal->showPage = 1;
    MainData data;
    data.menuLockData = "x:True|:True";
    // Three ways to be unusable: a menu ID that is no number, a menu with no element part, and an
    // element ID that is no number.
    data.menuElementVisibilityData = "zero:0=False|0|0:x=False";
    // Negative line IDs are skipped, so the journal keeps its pages.
    data.menuJournalData = "0:2:-4~-9:3|0:2";
    menus->LoadMainData(data);
    EXPECT_FALSE(first->isLocked);
    EXPECT_TRUE(first->elements[0]->isVisible);
    ASSERT_EQ(journal->pages.size(), 1u);
    EXPECT_EQ(journal->pages[0].text, "kept");
}

TEST_F(MenuSaveTexts, AMenuWithASavesListIsOffAfterEveryLoad) {
    Menu* saves = Add(5);
    AddElement<MenuSavesList>(saves, 1);
    Menu* other = Add(6);
    MainData data;
    // Menu 5 is saved as on and still ends up off. Menu 6 is saved as off yet does not ask to be
    // turned off on loading, so that answer comes from the saves list and not from the saved
    // state.
    data.menuVisibilityData = "5:True|6:False";
    menus->LoadMainData(data);
    EXPECT_FALSE(saves->IsEnabled());
    EXPECT_TRUE(saves->ShouldTurnOffWhenLoading());
    EXPECT_FALSE(other->ShouldTurnOffWhenLoading());
}

// One row of inputs and the expected answer. Rows are filled by position and most fields are
// bools, so a changed field order would still compile and quietly shift the meaning of each row.
struct LockCase {
    const char* name;
    GameState state;
    bool gameplayInConversations, conversation, timed, overrides, lists, manual;
    bool locked;
    const char* warning;  // nullptr: none of its own
};

class SavingLock : public testing::TestWithParam<LockCase> {};

TEST_P(SavingLock, RefusesInTheRightOrderWithTheRightReason) {
    const LockCase& c = GetParam();
    bool blocked = false;
    const char* warning =
        PlayerMenus::SavingLockWarning(c.state, c.gameplayInConversations, c.conversation, c.timed,
                                       c.overrides, c.lists, c.manual, blocked);
    EXPECT_EQ(blocked, c.locked);
    // Null becomes an empty string on both sides, so the contents are compared and not the
    // pointers.
    EXPECT_EQ(std::string(warning ? warning : ""), std::string(c.warning ? c.warning : ""));
}

constexpr const char* kConversation = "Cannot save at this time - a Conversation is active.";
constexpr const char* kTimed = "Cannot save at this time - a timed Conversation is active.";
constexpr const char* kManual = "Cannot save at this time - saving has been manually locked.";
// Several rows set more than one reason to show which wins. OptionsWithoutGameplay is also timed
// and manually locked but reports the conversation; BlockingList is manually locked too but gives
// no warning, so lists come before the manual lock. TimedOptions and OptionsWithGameplay differ in
// the timed flag alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavingLock,
    testing::Values(LockCase{"Free", GameState::Normal, false, false, false, false, false, false,
                             false, nullptr},
                    LockCase{"OptionsWithoutGameplay", GameState::DialogOptions, false, true, true,
                             false, false, true, true, kConversation},
                    LockCase{"OptionsOverriddenByAList", GameState::DialogOptions, true, true,
                             false, true, false, false, true, kConversation},
                    LockCase{"TimedOptions", GameState::DialogOptions, true, true, true, false,
                             false, false, true, kTimed},
                    LockCase{"OptionsWithGameplay", GameState::DialogOptions, true, true, false,
                             false, false, false, false, nullptr},
                    LockCase{"PausedInAConversation", GameState::Paused, true, true, false, false,
                             true, true, true, kConversation},
                    LockCase{"BlockingList", GameState::Cutscene, false, false, false, false, true,
                             true, true, nullptr},
                    LockCase{"ManualLock", GameState::Normal, false, false, false, false, false,
                             true, true, kManual}),
    [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(MenuSaveTexts, TheManualLockIsAskedThroughTheMenus) {
    // Asking before the lock is set shows that nothing else in the fixture refuses saving, so the
    // later refusal comes from the manual lock.
    EXPECT_FALSE(menus->IsSavingLocked(nullptr, true));
    menus->SetManualSaveLock(true);
    EXPECT_TRUE(menus->IsSavingLocked(nullptr, true));
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, kManual));
}

}  // namespace
}  // namespace QV
