// The journal element: adding, removing and turning pages (the page on show follows its page),
// a facing-page view onto another journal, a journal showing the open document, and page
// pictures for graphic elements.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/DocumentInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuJournal.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

// Pages "P1".."Pn", each with its own line ID (100 + n).
std::vector<JournalPage> Pages(int count) {
    std::vector<JournalPage> pages;
    for (int i = 1; i <= count; ++i) pages.emplace_back(100 + i, "P" + std::to_string(i));
    return pages;
}

// The menu owns the elements and the tests work on raw pointers into it. The two connections are
// declared last, so they are destroyed first, ahead of the menu.
class Journal : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        menu.title = "Book";
        journal = Add("Left");
        // Setting the field directly bypasses AddPage, so showPage is not moved and nothing is
        // announced. Tests that care about the page on show set it themselves.
        journal->pages = Pages(5);
        // The tests compare the whole list, so it has to start empty and hold just what the two
        // handlers below record.
        events.clear();
        added = EventManager::OnJournalPageAdd.Subscribe(
            [this](MenuJournal*, JournalPage* page, int index) {
                events.push_back("add " + page->text + " at " + std::to_string(index));
            });
        removed = EventManager::OnJournalPageRemove.Subscribe(
            [this](MenuJournal*, JournalPage* page, int index) {
                events.push_back("remove " + page->text + " at " + std::to_string(index));
            });
    }
    // The raw pointer is taken before the move, which leaves the local one empty. It stays good
    // while the menu keeps the element, even when a second journal is added.
    MenuJournal* Add(const std::string& title) {
        auto element = std::make_unique<MenuJournal>();
        element->Declare();
        element->title = title;
        MenuJournal* raw = element.get();
        menu.elements.push_back(std::move(element));
        return raw;
    }
    // What the journal shows this frame.
    std::string Shown(MenuJournal* j) {
        // PreDisplay brings fullText up to date with the current pages and showPage, so reading
        // fullText without it could give the text of an earlier state.
        j->PreDisplay(0, 0, false);
        return j->fullText;
    }

    Menu menu;
    MenuJournal* journal = nullptr;
    engine::ScopedConnection added, removed;
};

// index is the zero-based place to insert at, with -1 for the end, while showPage counts from 1
// and uses 0 for no page. A lineID of -1 means the page has no line.
struct AddCase {
    const char* name;
    int pages;
    int showPage;
    int lineID;
    bool onlyAddNew;
    int index;
    int pagesAfter;
    int showPageAfter;
};

class AddingPages : public Journal, public testing::WithParamInterface<AddCase> {};

TEST_P(AddingPages, TheShownPageStaysTheSame) {
    const AddCase& c = GetParam();
    // Replaces the five pages from SetUp, so that a case can also start from two pages or from
    // none.
    journal->pages = Pages(c.pages);
    journal->showPage = c.showPage;
    journal->AddPage(JournalPage(c.lineID, "New"), c.onlyAddNew, c.index);
    EXPECT_EQ(journal->GetTotalNumberOfPages(), c.pagesAfter);
    EXPECT_EQ(journal->showPage, c.showPageAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddingPages,
    testing::Values(AddCase{"InsertedBeforeTheShownPage", 5, 3, 7, false, 1, 6, 4},
                    AddCase{"InsertedAfterTheShownPage", 5, 3, 7, false, 4, 6, 3},
                    AddCase{"AppendedByMinusOne", 5, 5, 7, false, -1, 6, 5},
                    AddCase{"AnOutOfRangeIndexAppends", 2, 2, 7, false, 9, 3, 2},
                    AddCase{"AnEmptyJournalShowsItsFirstPage", 0, 0, 7, false, -1, 1, 1},
                    AddCase{"ALineAlreadyThereIsNotAddedAgain", 5, 3, 102, true, -1, 5, 3},
                    AddCase{"APageWithoutALineIsAlwaysAdded", 5, 3, -1, true, -1, 6, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Journal, AddingAnnouncesThePageAndRunsTheList) {
    journal->actionListOnAddPage = List("OnAdd");
    journal->AddPage(JournalPage(9, "New"), false, 1);
    // The announced index is the zero-based place where the page ended up, the same one that reads
    // it back from pages below.
    EXPECT_EQ(events, (std::vector<std::string>{"add New at 1"}));
    EXPECT_TRUE(Ran("OnAdd"));
    EXPECT_EQ(journal->pages[1].text, "New");
}

// The cases run on the five pages from SetUp; showPage and after are page numbers counted from 1.
struct ShiftCase {
    const char* name;
    int showPage;
    QV_ShiftInventory type;
    bool loop;
    int amount;
    int after;
};

class TurningPages : public Journal, public testing::WithParamInterface<ShiftCase> {};

TEST_P(TurningPages, StopAtTheEndsOrWrap) {
    const ShiftCase& c = GetParam();
    journal->showPage = c.showPage;
    journal->Shift(c.type, c.loop, c.amount);
    EXPECT_EQ(journal->showPage, c.after);
}

constexpr auto kNext = QV_ShiftInventory::ShiftNext;
constexpr auto kPrevious = QV_ShiftInventory::ShiftPrevious;

// One step on from page 5 would be 6, past the end: without loop the journal stays on 5, with loop
// it goes to 1. Two steps from page 2 give 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurningPages,
    testing::Values(ShiftCase{"NextOnTheLastStays", 5, kNext, false, 1, 5},
                    ShiftCase{"NextOnTheLastLoopsToTheFirst", 5, kNext, true, 1, 1},
                    ShiftCase{"PreviousOnTheFirstLoopsToTheLast", 1, kPrevious, true, 1, 5},
                    ShiftCase{"PreviousOnTheFirstStays", 1, kPrevious, false, 1, 1},
                    ShiftCase{"TwoAtATime", 2, kNext, false, 2, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Journal, OnlyPagesThatCanTurnCanBeShifted) {
    journal->showPage = 1;
    EXPECT_TRUE(journal->CanBeShifted(kNext));
    EXPECT_FALSE(journal->CanBeShifted(kPrevious));
    journal->showPage = 5;
    EXPECT_FALSE(journal->CanBeShifted(kNext));
    // Clearing the field leaves showPage at 5, which would have a page before it if the number
    // alone counted. The answer must also depend on there being pages.
    journal->pages.clear();
    EXPECT_FALSE(journal->CanBeShifted(kPrevious));
}

TEST_F(Journal, RemovingPagesByIndexWarnsPastTheEnd) {
    journal->showPage = 5;
    // An index of -1 takes the last page, here P5 at index 4. It was the one on show, so showPage
    // drops to 4, the new last page.
    journal->RemovePage(-1);
    EXPECT_EQ(events, (std::vector<std::string>{"remove P5 at 4"}));
    EXPECT_EQ(journal->showPage, 4);
    EXPECT_EQ(Shown(journal), "P4");

    // Index 7 is out of range for the four pages left, so the call logs a warning and removes
    // nothing.
    journal->RemovePage(7);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "The journal 'Left' cannot have it's 7 page removed, as it "
                                    "only has 4 pages!"));
    EXPECT_EQ(journal->GetTotalNumberOfPages(), 4);

    // A page without a line goes at the end, where -1 picks it. Its removal is reported with a
    // warning, as there is no ID to name it by.
    journal->pages.push_back(JournalPage(-1, "Loose"));
    journal->RemovePage(-1);
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning, "The removed Journal page has no ID number"));

    journal->RemoveAllPages();
    EXPECT_EQ(journal->showPage, 0);
    EXPECT_EQ(Shown(journal), "");
}

TEST_F(Journal, RemovingTheShownFirstPageShowsTheNextOne) {
    journal->showPage = 1;
    EXPECT_EQ(Shown(journal), "P1");
    // The page number stays 1, but P2 has moved into the first place, so the text changes although
    // showPage does not.
    journal->RemovePage(0);
    EXPECT_EQ(journal->showPage, 1);
    EXPECT_EQ(Shown(journal), "P2");
    // With the last page gone nothing is shown.
    journal->pages = Pages(1);
    // Here no page can move up, so showPage falls to 0 instead of staying at 1.
    journal->RemovePage(0);
    EXPECT_EQ(journal->showPage, 0);
    EXPECT_EQ(Shown(journal), "");
}

TEST_F(Journal, AFacingPageShowsThePageAfterTheOtherAndCannotBeChanged) {
    MenuJournal* facing = Add("Right");
    facing->journalType = JournalType::DisplayExistingJournal;
    facing->otherJournalTitle = "Left";
    facing->pageOffset = 1;
    // The other journal is named by title, so Initialise is given the menu that holds "Left".
    facing->Initialise(&menu);
    // The page shown is the other journal's plus the offset: 2 + 1 gives P3. From page 5 it would
    // be 6, which does not exist, so the text is empty.
    journal->showPage = 2;
    EXPECT_EQ(Shown(facing), "P3");
    EXPECT_EQ(facing->GetLabel(0, 0), "P3");
    journal->showPage = 5;
    EXPECT_EQ(Shown(facing), "");

    // Each of these calls is refused with its own message, naming this journal and the linked one
    // that has to be changed instead.
    facing->Shift(kNext, false, 1);
    facing->AddPage(JournalPage(1, "X"), false);
    facing->RemovePage(0);
    EXPECT_TRUE(game.log().Contains(
        "The journal 'Right' cannot be shifted - instead its linked journal (Left) must be "
        "shifted instead."));
    EXPECT_TRUE(game.log().Contains(
        "The journal 'Right' cannot be added to - instead its linked journal (Left) must be "
        "modified instead."));
    EXPECT_TRUE(game.log().Contains(
        "The journal 'Right' cannot be modified - instead its linked journal (Left) must be "
        "modified instead."));
    EXPECT_FALSE(facing->CanBeShifted(kNext));
}

TEST_F(Journal, PagePicturesAreReadByTheShownPageAndNoneOutOfRange) {
    // Index 1 is page 2. Page 6 lies past the five pages and 0 means no page, and both give null
    // instead of reading outside the list.
    journal->pages[1].texture = engine::Texture2D::blackTexture();
    journal->showPage = 2;
    EXPECT_EQ(journal->GetPageTexture(), engine::Texture2D::blackTexture());
    journal->showPage = 6;
    EXPECT_EQ(journal->GetPageTexture(), nullptr);
    journal->showPage = 0;
    EXPECT_EQ(journal->GetPageTexture(), nullptr);
}

TEST_F(Journal, ACopyStartsOnItsFirstPageUnlessItKeepsTheAuthoredOne) {
    journal->showPage = 3;
    // startFromPage is not set yet, so the copy opens on page 1 although the original is on page
    // 3.
    auto copy = journal->DuplicateSelf(false, false);
    EXPECT_EQ(static_cast<MenuJournal*>(copy.get())->showPage, 1);
    journal->startFromPage = true;
    copy = journal->DuplicateSelf(true, false);
    // This points into copy, which now holds the second duplicate, and is valid until copy is
    // assigned again.
    auto* kept = static_cast<MenuJournal*>(copy.get());
    EXPECT_EQ(kept->showPage, 3);
    // Stops the test before the first page is read, should the copy have come out without pages.
    ASSERT_EQ(kept->pages.size(), 5u);
    // Copies made in the editor lose their lines.
    EXPECT_EQ(kept->pages[0].lineID, -1);
}

TEST_F(Journal, ADocumentJournalShowsTheOpenDocumentWhereItWasLeft) {
    Document letter(3);
    letter.title = "Letter";
    letter.rememberLastOpenPage = true;
    letter.pages = Pages(3);
    letter.pages[2].texture = engine::Texture2D::blackTexture();
    // The braces copy the letter, so its fields have to be filled in before this line.
    manager.documents = {letter};
    auto* documents = persistent->AddComponent<RuntimeDocuments>();
    documents->AddToCollection(3);
    documents->OpenDocument(3);
    // Needs the document to be open, since the page is stored on the active instance.
    documents->SetLastOpenPage(documents->ActiveDocumentInstance(), 2);

    MenuJournal* reader = Add("Reader");
    reader->journalType = JournalType::DisplayActiveDocument;
    // Turning the menu on picks up the remembered page, so this has to come after page 2 was
    // stored.
    reader->OnMenuTurnOn(&menu);
    EXPECT_EQ(reader->showPage, 2);
    EXPECT_EQ(Shown(reader), "P2");
    // Turning a page here also writes the new number back to the document: 2 becomes 3, whose
    // picture was set at index 2 above.
    reader->Shift(kNext, false, 1);
    EXPECT_EQ(documents->GetLastOpenPage(documents->ActiveDocumentInstance()), 3);
    EXPECT_EQ(reader->GetPageTexture(), engine::Texture2D::blackTexture());

    reader->AddPage(JournalPage(1, "X"), false);
    EXPECT_TRUE(game.log().Contains("The journal 'Reader' cannot be added to."));
    // The count of three is that of the open document, which the refused page has not changed.
    EXPECT_EQ(reader->GetTotalNumberOfPages(), 3);
}

}  // namespace
}  // namespace QV::testing_inventory
