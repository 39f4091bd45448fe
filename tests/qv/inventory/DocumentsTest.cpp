/*
 * Checks how the runtime keeps the open document and the collected ones apart, and how both are
 * saved, loaded and reset. The fixture fills the manager with three documents in numbered
 * categories, adds RuntimeDocuments to the persistent object and records four document events by
 * title. Tests then act through that component and compare its state, the recorded events or the
 * save text. Documents belong to the manager, while the viewed mark, the last page and replaced
 * textures are kept per document instance.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "qv/inventory/Document.h"
#include "qv/inventory/DocumentInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/save/records/PlayerData.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

using Texts = std::vector<std::string>;

// Makes a document without pages; tests that need pages set them on the manager's copy.
Document Paper(int id, const std::string& title, int binID, bool remembersPage) {
    Document document(id);
    document.title = title;
    document.binID = binID;
    document.rememberLastOpenPage = remembersPage;
    return document;
}

// A letter (3, remembers its page) and a map (5, remembers its page) in category 2, a diary
// (7, does not) in category 3; both categories are for documents. Document events are written
// down by title.
class Documents : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        manager.bins.resize(3);
        // Category IDs are the index plus one, so bins[1] is category 2 and bins[2] category 3.
        // Category 1 is left as one that does not take documents.
        for (int i = 0; i < 3; ++i) manager.bins[static_cast<size_t>(i)].id = i + 1;
        manager.bins[1].forDocuments = true;
        manager.bins[2].forDocuments = true;
        manager.documents = {Paper(3, "Letter", 2, true), Paper(5, "Map", 2, true),
                             Paper(7, "Diary", 3, false)};
        documents = persistent->AddComponent<RuntimeDocuments>();
        Watch(EventManager::OnDocumentOpen, "open");
        Watch(EventManager::OnDocumentClose, "close");
        Watch(EventManager::OnDocumentAdd, "add");
        Watch(EventManager::OnDocumentRemove, "remove");
    }
    // Points to the manager's own document, so a change made through it is what the runtime sees.
    Document* document(int id) { return manager.GetDocument(id); }
    // Saves into a fresh record and joins the ID of the open document and the collection text with
    // a space. With nothing open and nothing collected that is "-1 ", trailing space included.
    std::string Saved() {
        PlayerData record;
        documents->SavePlayerDocuments(record);
        return std::to_string(record.activeDocumentID) + " " + record.collectedDocumentData;
    }

    RuntimeDocuments* documents = nullptr;

private:
    // A template, so the same handler fits whatever type each event has. The word is captured by
    // value, because the reference would not outlive this call while the handler does.
    template <class E>
    void Watch(E& event, const std::string& what) {
        watched.emplace_back(event.Subscribe([this, what](DocumentInstance* instance) {
            events.push_back(what + " " + instance->document->title);
        }));
    }
    // Destroyed before the base fixture's events list, to which the handlers append.
    std::vector<engine::ScopedConnection> watched;
};

// Opening what is already open, opening -1 and closing twice change nothing. Opening the map
// closes the letter first, so four events are left.
TEST_F(Documents, OpeningShowsOneDocumentAtATimeAndMarksItRead) {
    documents->OpenDocument(3);
    EXPECT_EQ(documents->ActiveDocument(), document(3));
    EXPECT_TRUE(documents->ActiveDocumentInstance()->hasBeenViewed);
    EXPECT_FALSE(documents->DocumentIsInCollection(3));  // shown, not collected
    documents->OpenDocument(document(3));
    documents->OpenDocument(-1);
    documents->OpenDocument(5);
    documents->CloseDocument();
    documents->CloseDocument();
    EXPECT_EQ(documents->ActiveDocument(), nullptr);
    EXPECT_EQ(events, (Texts{"open Letter", "close Letter", "open Map", "close Map"}));

    // No document has ID 42, which is logged.
    documents->OpenDocument(42);
    EXPECT_TRUE(game.log().Contains("Invalid Document with ID 42"));
}

// The second way of adding the map, by pointer, finds it already collected and raises nothing; the
// same goes for removing the diary twice.
TEST_F(Documents, CollectingAndRemovingAreAnnounced) {
    documents->AddToCollection(5);
    documents->AddToCollection(document(5));
    documents->AddToCollection(7);
    EXPECT_FALSE(documents->HasBeenRead(5));
    // Opening a collected document marks the collected instance, which is what HasBeenRead looks
    // at.
    documents->OpenDocument(5);
    EXPECT_TRUE(documents->HasBeenRead(document(5)));
    EXPECT_FALSE(documents->HasBeenRead(-1));
    EXPECT_EQ(documents->GetCollectedDocumentIDs(), (std::vector<int>{5, 7}));
    // The filter holds category IDs: 3 leaves only the diary, and an empty list leaves nothing,
    // unlike a call without a list.
    const std::vector<int> diaries{3}, none;
    EXPECT_EQ(documents->GetCollectedDocumentIDs(&diaries), std::vector<int>{7});
    EXPECT_TRUE(documents->GetCollectedDocumentIDs(&none).empty());
    documents->RemoveFromCollection(7);
    documents->RemoveFromCollection(7);
    documents->AddToCollection(3);
    // Clearing raises no remove events, although the map and the letter are still collected here.
    documents->ClearCollection();
    EXPECT_TRUE(documents->collectedDocumentsDict.empty());
    EXPECT_EQ(events, (Texts{"add Map", "add Diary", "open Map", "remove Diary", "add Letter"}));
}

TEST_F(Documents, ADocumentOutsideTheDocumentCategoriesIsRefiledOnFirstUse) {
    document(7)->binID = 1;  // a category for items only
    DocumentInstance instance(document(7));
    // The document itself is changed, not just the instance: it moves to category 2, the first one
    // meant for documents.
    EXPECT_EQ(document(7)->binID, 2);
    EXPECT_EQ(instance.CategoryID(), 2);
    DocumentInstance invalid(99);
    EXPECT_FALSE(DocumentInstance::IsValid(&invalid));
    EXPECT_EQ(invalid.DocumentID(), -1);
    EXPECT_TRUE(game.log().Contains("Invalid Document with ID 99"));
    // The message logged for ID 99 also contains "Invalid Document", so without this the next
    // check would pass on the old entry.
    game.log().Clear();
    // The cast picks the constructor that takes a document.
    DocumentInstance none(static_cast<Document*>(nullptr));
    EXPECT_TRUE(game.log().Contains("Invalid Document"));
}

// The same call is made for both, but the diary does not remember its page and stays on page 1,
// the starting value.
TEST_F(Documents, OnlyDocumentsThatRememberTheirPageKeepIt) {
    documents->AddToCollection(3);
    documents->AddToCollection(7);
    DocumentInstance* letter = documents->GetCollectedDocumentInstance(3);
    DocumentInstance* diary = documents->GetCollectedDocumentInstance(document(7));
    documents->SetLastOpenPage(letter, 2);
    documents->SetLastOpenPage(diary, 2);
    EXPECT_EQ(documents->GetLastOpenPage(letter), 2);
    EXPECT_EQ(documents->GetLastOpenPage(diary), 1);
    EXPECT_EQ(diary->lastOpenPage, 1);
}

TEST_F(Documents, TheSaveTextListsCollectedDocumentsInAscendingID) {
    EXPECT_EQ(Saved(), "-1 ");
    documents->AddToCollection(5);
    documents->AddToCollection(3);
    documents->OpenDocument(3);
    documents->SetLastOpenPage(documents->GetCollectedDocumentInstance(5), 2);
    // Each entry is ID, last page and viewed mark. The letter was opened, so it ends in 1; the map
    // had its page set without being opened, so it ends in 0. The leading 3 is the open document.
    EXPECT_EQ(Saved(), "3 3:1:1|5:2:0");
}

// The text goes in through a player record, and saved is what writing the collection out again
// must give.
struct LoadCase {
    std::string name;
    std::string text;
    std::string saved;
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class DocumentLoading : public Documents, public testing::WithParamInterface<LoadCase> {};

// The record names no open document and none was opened before, so the saved text starts with -1
// in each case.
TEST_P(DocumentLoading, ReadsEachEntryItCanAndSkipsTheRest) {
    documents->AddToCollection(5);  // replaced by what is read
    PlayerData record;
    record.collectedDocumentData = GetParam().text;
    documents->AssignPlayerDocuments(record);
    EXPECT_EQ(Saved(), "-1 " + GetParam().saved);
}

// A page that is unreadable, left out or not remembered becomes 1, and a viewed mark other than 1
// becomes 0. Of the entries with 9, -1, abc and a lone colon none survives, and when an ID comes
// twice the first entry is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, DocumentLoading,
    testing::Values(LoadCase{"Written", "3:1:1|5:2:0", "3:1:1|5:2:0"},
                    LoadCase{"PageNotRemembered", "7:4:1", "7:1:1"},
                    LoadCase{"PageRemembered", "3:4:1", "3:4:1"},
                    LoadCase{"PageUnreadable", "3:x:1", "3:1:1"}, LoadCase{"IDOnly", "3", "3:1:0"},
                    LoadCase{"ViewedOnlyAsOne", "3:1:2|5:1:y", "3:1:0|5:1:0"},
                    LoadCase{"UnknownAndBadIDsSkipped", "9:1:1|-1:1:1|abc|:|3:2:1", "3:2:1"},
                    LoadCase{"FirstOfTwoStands", "3:2:1|3:5:0", "3:2:1"}, LoadCase{"Empty", "", ""},
                    LoadCase{"OnlySeparators", "||", ""}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(Documents, LoadingOpensTheSavedOpenDocument) {
    documents->OpenDocument(7);
    PlayerData record;
    record.collectedDocumentData = "3:1:0";
    documents->AssignPlayerDocuments(record);  // -1: the open document stays open
    EXPECT_EQ(documents->ActiveDocument(), document(7));
    // The saved text has the letter as unread, but loading opens it, and opening marks it read.
    record.activeDocumentID = 3;
    documents->AssignPlayerDocuments(record);
    EXPECT_EQ(documents->ActiveDocument(), document(3));
    EXPECT_TRUE(documents->HasBeenRead(3));
}

// Starting a run replaces the collection with the documents marked carryOnStart, so the letter
// goes and the map comes in, and nothing stays open.
TEST_F(Documents, ARunStartsWithTheCarriedDocumentsAndScenesForgetTheOpenOne) {
    document(5)->carryOnStart = true;
    documents->AddToCollection(3);
    documents->OpenDocument(3);
    documents->OnInitPersistentEngine();
    EXPECT_EQ(documents->GetCollectedDocumentIDs(), std::vector<int>{5});
    EXPECT_EQ(documents->ActiveDocument(), nullptr);

    documents->OpenDocument(5);
    events.clear();
    // The open document is dropped without a close event, which is why the list was cleared just
    // before.
    EventManager::Call_OnInitialiseScene();
    EXPECT_EQ(documents->ActiveDocument(), nullptr);
    EXPECT_TRUE(events.empty());

    // Without a manager the collection is still emptied, and the lack is logged.
    KickStarter::inventoryManager(nullptr);
    documents->OnInitPersistentEngine();
    EXPECT_TRUE(documents->collectedDocumentsDict.empty());
    EXPECT_TRUE(game.log().Contains(
        "No Inventory Manager found - please use the Quelvane window to create one."));
}

TEST_F(Documents, PagesAreCountedFromOneAndOutsideThemThereIsNothing) {
    engine::GameObject* first = game.host().CreateGameObject("First");
    engine::GameObject* second = game.host().CreateGameObject("Second");
    engine::GameObject* drawn = game.host().CreateGameObject("Drawn");
    // The translation IDs are -1 for the first page and 4 for the second.
    document(3)->pages = {JournalPage(-1, "Dear", first), JournalPage(4, "Yours", second)};
    DocumentInstance letter(document(3));
    EXPECT_EQ(letter.GetPageTexture(1), first);
    EXPECT_EQ(letter.GetPageTexture(2), second);
    for (int outside : {-1, 0, 3}) EXPECT_EQ(letter.GetPageTexture(outside), nullptr) << outside;
    // The replacement is stored in the instance and wins over the document's own texture. Setting
    // null removes the entry, so page 2 shows its authored texture again.
    letter.SetPageTexture(2, drawn);
    EXPECT_EQ(letter.GetPageTexture(2), drawn);
    letter.SetPageTexture(2, nullptr);
    EXPECT_EQ(letter.GetPageTexture(2), second);
    EXPECT_TRUE(letter.textureOverrideDict.empty());

    // Page texts count from 0, unlike page textures: index 1 is the second page, and index 2 is
    // past the end and gives an empty text.
    EXPECT_EQ(document(3)->GetPageText(1, 0), "Yours");
    EXPECT_EQ(document(3)->GetPageText(2, 0), "");
    // Among the translatable texts index 0 is the title and the pages follow, so index 2 is the
    // second page with its ID 4.
    EXPECT_EQ(document(3)->GetTranslationID(2), 4);
    EXPECT_EQ(document(3)->GetTranslatableString(0), "Letter");
    EXPECT_EQ(Document(1).Title(), "(Untitled)");
}

}  // namespace
}  // namespace QV::testing_inventory
