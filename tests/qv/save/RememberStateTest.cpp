/*
 * Checks that names, conversations, containers, sounds and scene items take their saved state
 * back, and that state a record does not cover is kept. The usual path is to build an object at
 * run time, take its record with SaveData, change the object and load the record again. Scene
 * items load through a coroutine instead, so their tests start LoadDataCo and step the game before
 * checking. The shared fixture supplies the two inventory items that the container and scene item
 * tests refer to by ID, and two parameterised fixtures built on it run their test once per table
 * row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/SceneItem.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/Serializer.h"
#include "qv/save/remember/ContainerData.h"
#include "qv/save/remember/RememberContainer.h"
#include "qv/save/remember/RememberConversation.h"
#include "qv/save/remember/RememberName.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/save/remember/RememberSound.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Sound.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

class RememberStateTest : public qvtest::SaveFixture {
protected:
    // The items must be set before Start, which builds the game from them. The text begins with a
    // comma because it continues a JSON object. Coin allows up to 99 in a stack, so the counts of
    // 3, 5 and 7 used below each fit in one slot.
    void SetUp() override {
        qvtest::SaveFixture::SetUp();
        inventoryManager = R"(, "items": [{"id": 1, "label": "Key"}, {"id": 2, "label": "Coin",
                               "canCarryMultiple": true, "maxCount": 99}])";
        Start();
    }
    // Only the remember component is added here. The tests attach the component to be saved
    // themselves, as the one for a bare scene item shows by leaving it out.
    template <class T>
    T* Remember(const std::string& name, int id) {
        T* component = game.host().CreateGameObject(name)->AddComponent<T>();
        component->SetManualID(id);
        return component;
    }
};

TEST_F(RememberStateTest, ANameComesBackAndARecordOfAnotherKindChangesNothing) {
    auto* name = Remember<RememberName>("Drawer", 5);
    name->gameObject()->name = "Open drawer";
    const std::string record = name->SaveData();
    name->gameObject()->name = "Drawer";
    name->LoadData(record);
    EXPECT_EQ(name->gameObject()->name, "Open drawer");
    // This text is not even Base64, so no record can be read from it and the name from the
    // previous load must stay.
    name->LoadData("@@@");
    EXPECT_EQ(name->gameObject()->name, "Open drawer");
}

struct OptionsCase {
    const char* name;
    // How many options the conversation has when its record is taken, and below, how many it has
    // when the record is loaded.
    int saved;
    int loaded;
};

class ConversationOptions : public RememberStateTest,
                            public ::testing::WithParamInterface<OptionsCase> {};

// Saved options are all off, locked, chosen and relabelled; options past the saved count keep
// their own state and saved entries past the conversation's options are ignored.
TEST_P(ConversationOptions, ApplyWhatMatchesAndKeepTheRest) {
    auto* remember = Remember<RememberConversation>("Talk", 7);
    Conversation* conversation = remember->gameObject()->AddComponent<Conversation>();
    // Each field gets a value that the options built later do not have, so a restored option can
    // be told from a fresh one by any of them.
    for (int i = 0; i < GetParam().saved; ++i) {
        ButtonDialog option(i + 1, "said " + std::to_string(i), false);
        option.isLocked = true;
        option.hasBeenChosen = true;
        option.lineID = 40 + i;
        conversation->options.push_back(option);
    }
    conversation->lastOption = 1;
    const std::string record = remember->SaveData();

    conversation->options.clear();
    // The fresh options are on, unlocked and labelled "new", and their IDs again count from 1, so
    // they line up with the saved ones.
    for (int i = 0; i < GetParam().loaded; ++i)
        conversation->options.emplace_back(i + 1, "new " + std::to_string(i), true);
    conversation->lastOption = -1;
    remember->LoadData(record);

    for (int i = 0; i < GetParam().loaded; ++i) {
        const ButtonDialog& option = conversation->options[i];
        // With 2 saved and 4 loaded, options 0 and 1 take the saved state while 2 and 3 keep
        // theirs. With 4 saved and 2 loaded, both are restored and the two spare entries have no
        // effect.
        const bool restored = i < GetParam().saved;
        SCOPED_TRACE(i);
        EXPECT_EQ(option.isOn, !restored);
        EXPECT_EQ(option.isLocked, restored);
        EXPECT_EQ(option.hasBeenChosen, restored);
        EXPECT_EQ(option.label, (restored ? "said " : "new ") + std::to_string(i));
        EXPECT_EQ(option.lineID, restored ? 40 + i : -1);
    }
    // The last chosen option is restored apart from the list, so it returns as 1 even in the row
    // that saved no options.
    EXPECT_EQ(conversation->lastOption, 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, ConversationOptions,
                         ::testing::Values(OptionsCase{"Same", 3, 3}, OptionsCase{"MoreNow", 2, 4},
                                           OptionsCase{"FewerNow", 4, 2},
                                           OptionsCase{"NoneSaved", 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RememberStateTest, AContainerComesBackAsSavedEvenEmpty) {
    auto* remember = Remember<RememberContainer>("Chest", 8);
    Container* chest = remember->gameObject()->AddComponent<Container>();
    chest->Add(2, 5);
    const std::string full = remember->SaveData();
    chest->RemoveAll();
    // An emptied container still writes a record, and loading it below has to clear the five coins
    // the full record brought back.
    const std::string empty = remember->SaveData();

    remember->LoadData(full);
    EXPECT_EQ(chest->GetCount(2), 5);
    remember->LoadData(empty);
    EXPECT_EQ(chest->Count(), 0);
}

TEST_F(RememberStateTest, AnOlderContainerRecordAddsItsPairsAndSkipsTheUnmatched) {
    auto* remember = Remember<RememberContainer>("Chest", 8);
    Container* chest = remember->gameObject()->AddComponent<Container>();
    chest->Add(1, 1);
    ContainerData legacy;
    legacy.objectID = 8;
    // The two lists are paired by position: item 2 with 3, item 1 with 1. The last 2 finds no
    // count and is skipped, which leaves 3 coins and 1 key, 4 in all. The key count ends at 1
    // although the chest already held a key before the load.
    legacy._linkedIDs = "2|1|2";
    legacy._counts = "3|1";  // the third ID has no count
    remember->LoadData(Serializer::SaveScriptData(legacy));
    EXPECT_EQ(chest->GetCount(2), 3);
    EXPECT_EQ(chest->GetCount(1), 1);
    EXPECT_EQ(chest->Count(), 4);
}

TEST_F(RememberStateTest, ASoundThatSurvivesSceneChangesTakesItsRecordOnlyOnAGameLoad) {
    auto* remember = Remember<RememberSound>("Radio", 9);
    Sound* sound = remember->gameObject()->AddComponent<Sound>();
    sound->relativeVolume = 0.25f;
    const std::string record = remember->SaveData();
    sound->relativeVolume = 0.75f;

    // A sound that lives on across scenes already carries its current state, so outside a game
    // load the record must not overwrite the 0.75.
    sound->surviveSceneChange = true;
    save->loadingGame = LoadingGame::No;
    remember->LoadData(record);
    EXPECT_FLOAT_EQ(sound->relativeVolume, 0.75f);

    save->loadingGame = LoadingGame::InNewScene;
    remember->LoadData(record);
    EXPECT_FLOAT_EQ(sound->relativeVolume, 0.25f);
    // Back to no game load, so the last part shows that a sound which does not survive scene
    // changes takes its record on a plain scene change as well.
    save->loadingGame = LoadingGame::No;

    sound->relativeVolume = 0.75f;
    sound->surviveSceneChange = false;
    remember->LoadData(record);
    EXPECT_FLOAT_EQ(sound->relativeVolume, 0.25f);
}

// A scene item comes back linked to the stack now in the slot it was saved from, or to a copy
// of the saved stack when that slot no longer holds one.
struct SceneItemCase {
    const char* name;
    // The stack comes from the player's inventory instead of the chest.
    bool fromPlayer;
    // Without a Constant ID on the chest the record cannot name where the stack came from.
    bool chestHasIdentity;
    bool slotStillFilled;
    // Expected result: the item shares the stack now in the slot, instead of holding a copy of the
    // saved one.
    bool sameStack;
};

class SceneItemSource : public RememberStateTest,
                        public ::testing::WithParamInterface<SceneItemCase> {};

TEST_P(SceneItemSource, LinksTheSlotsStackElseTheSavedOne) {
    const SceneItemCase& c = GetParam();
    engine::GameObject* chestObject = game.host().CreateGameObject("Chest");
    if (c.chestHasIdentity) chestObject->AddComponent<ConstantID>()->SetManualID(30);
    Container* chest = chestObject->AddComponent<Container>();
    InvCollection* collection =
        c.fromPlayer ? KickStarter::runtimeInventory()->PlayerInvCollection().get()
                     : chest->invCollection.get();
    // The key fills slot 0 so that the coins are saved from slot 1, and an index that was lost and
    // read as 0 would link the wrong item.
    collection->Add(std::make_shared<InvInstance>(1, 1));
    collection->Add(std::make_shared<InvInstance>(2, 7));
    auto* remember = Remember<RememberSceneItem>("Purse", 40);
    auto* item = remember->gameObject()->AddComponent<SceneItem>();
    item->linkedInvInstance = collection->GetInstanceAtIndex(1);
    const std::string record = remember->SaveData();

    // The slot is refilled with a new stack of 3 coins where 7 were saved, so the count alone
    // tells which stack the item was linked to.
    collection->DeleteAll();
    collection->Add(std::make_shared<InvInstance>(1, 1));
    if (c.slotStillFilled) collection->Add(std::make_shared<InvInstance>(2, 3));
    item->linkedInvInstance = nullptr;
    // The load is a coroutine, so the game is stepped once before the link is checked, and
    // isLoading must be false again by then.
    remember->StartRoutine(remember->LoadDataCo(record));
    game.Step();

    ASSERT_TRUE(InvInstance::IsValid(item->linkedInvInstance));
    EXPECT_EQ(item->linkedInvInstance->itemID, 2);
    EXPECT_EQ(item->linkedInvInstance == collection->GetInstanceAtIndex(1), c.sameStack);
    // 3 is the count of the refilled slot, 7 that of the saved stack.
    EXPECT_EQ(item->linkedInvInstance->count, c.sameStack ? 3 : 7);
    EXPECT_FALSE(remember->isLoading);
    // The comparison works both ways: the warning must appear for a chest without an ID and must
    // be absent in the other rows.
    EXPECT_EQ(game.log().Contains(engine::LogType::Warning,
                                  "Cannot save source data of Scene Item Purse as the Container "
                                  "Chest (QV.Container) has no Constant ID"),
              !c.fromPlayer && !c.chestHasIdentity);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SceneItemSource,
    ::testing::Values(SceneItemCase{"ContainerSlot", false, true, true, true},
                      SceneItemCase{"ContainerSlotEmptied", false, true, false, false},
                      SceneItemCase{"ContainerWithoutIdentity", false, false, true, false},
                      SceneItemCase{"PlayerSlot", true, true, true, true},
                      SceneItemCase{"PlayerSlotEmptied", true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RememberStateTest, ASceneItemStartsAsItsDefaultItemAndKeepsAStackItHas) {
    auto* remember = Remember<RememberSceneItem>("Coin", 41);
    // The default must be set before the scene is initialised, since that event is what gives the
    // item its first stack.
    remember->defaultLinkedItemID = 2;
    auto* item = remember->gameObject()->AddComponent<SceneItem>();
    EventManager::Call_OnInitialiseScene();
    ASSERT_TRUE(InvInstance::IsValid(item->linkedInvInstance));
    EXPECT_EQ(item->linkedInvInstance->itemID, 2);
    EXPECT_EQ(item->linkedInvInstance->count, 1);

    const std::shared_ptr<InvInstance> before = item->linkedInvInstance;
    // The pointer is compared, not the contents, because a second default stack would look just
    // the same.
    EventManager::Call_OnInitialiseScene();
    EXPECT_EQ(item->linkedInvInstance, before) << "a linked item keeps its stack";
    // A text that cannot be read must still end the coroutine with isLoading cleared, and the item
    // keeps its link.
    remember->StartRoutine(remember->LoadDataCo("not a record"));
    game.Step();
    EXPECT_EQ(item->linkedInvInstance, before);
    EXPECT_FALSE(remember->isLoading);
    EXPECT_EQ(Remember<RememberSceneItem>("Bare", 42)->SaveData(), "") << "no scene item";
}

}  // namespace
}  // namespace QV
