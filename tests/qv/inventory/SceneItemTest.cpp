/*
 * Checks how a scene item keeps the state of its object's components in the linked inventory stack
 * and gives it back later. Saving gathers the components' texts into a JSON record in
 * sceneItemRememberData; restoring hands each entry to a component by identity, or by recorded
 * order when the identities are new. Small Remember components write texts marked with their kind
 * and log each load in Loads(), which SetUp empties before every test. The last tests exercise the
 * reading and writing of the JSON record without a scene.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "qv/inventory/SceneItem.h"
#include "qv/inventory/SceneItemRememberData.h"
#include "qv/save/remember/Remember.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/scenes/SceneChanger.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

using Texts = std::vector<std::string>;

// Every load of a remembered component below, as "component=text", in order.
Texts& Loads() {
    // The list lives as long as the process and is shared by the tests, so leftovers would show up
    // in later expectations unless it is cleared.
    static Texts loads;
    return loads;
}

// Remembers a text under a prefix of its kind, and reads back only records of that kind.
class Note : public QV::Remember {
public:
    std::string text;
    int order = 0;

    std::string SaveData() override { return Kind() + text; }
    void LoadData(const std::string& stringData) override {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. A record of another kind leaves both the text and the load list untouched.
        if (stringData.rfind(Kind(), 0) != 0) return;  // a record of another kind
        text = stringData.substr(Kind().size());
        Loads().push_back(gameObject()->name + "." + Kind() + text);
    }
    // Components with a lower value are loaded first.
    int LoadOrder() const override { return order; }
    // Derived classes change just this prefix. SaveData and LoadData both use it, so a record
    // written by one kind is refused by another.
    virtual std::string Kind() const { return "note:"; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Remember);
        QV_FIELD(text);
        QV_FIELD(order);
    }
};

class Lamp : public Note {
public:
    std::string Kind() const override { return "lamp:"; }
};

// Takes a frame before it applies its record.
class SlowNote : public Note {
public:
    // The text is taken by value so that the coroutine owns a copy; a reference could dangle by
    // the time the frame wait ends.
    engine::Routine LoadDataCo(std::string stringData) override {
        co_await engine::WaitForNextFrame{};
        LoadData(stringData);
    }
    std::string Kind() const override { return "slow:"; }
};

// The scene item's own record of its stack.
class OwnRecord : public RememberSceneItem {
public:
    std::string text;
    // Needed because the fixture's Remember helper assigns order on whatever component type it
    // adds.
    int order = 0;
    std::string SaveData() override { return "own:" + text; }
};

// Builds objects with remembered components and a linked scene item. A usual test adds components
// with Remember, links a stack with Linked, and then either saves into that stack or calls Restore
// to read from it.
class SceneItems : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // SetUp runs for each test, but a static local is initialised once per process, so the
        // type names are registered a single time.
        static const bool registered = [] {
            engine::TypeRegistry::Register<Note>("TestNote");
            engine::TypeRegistry::Register<Lamp>("TestLamp");
            return true;
        }();
        (void)registered;
        Loads().clear();
    }
    template <class T>
    T* Remember(engine::GameObject* object, int id, int order = 0) {
        T* component = object->AddComponent<T>();
        // An ID of 0 leaves the component without an identity.
        component->SetManualID(id);
        component->order = order;
        return component;
    }
    SceneItem* Linked(engine::GameObject* object, const std::string& rememberData) {
        auto* sceneItem = object->AddComponent<SceneItem>();
        auto stack = Stack(kLamp, 1);
        stack->sceneItemRememberData = rememberData;
        // Passing false links the stack without loading its record, which lets a test look at the
        // state before Restore.
        sceneItem->AssignLinkedInvInstance(stack, false, nullptr);
        return sceneItem;
    }
    // Assigns the same stack again, this time loading its record. The callback keeps the pointer
    // and may run some frames later, so the bool behind done has to outlive the load.
    void Restore(SceneItem* sceneItem, bool* done = nullptr) {
        sceneItem->AssignLinkedInvInstance(sceneItem->linkedInvInstance, true, [done] {
            if (done) *done = true;
        });
    }
};

TEST_F(SceneItems, OnlyComponentsWithAnIdentityAreRecorded) {
    engine::GameObject* box = game.host().CreateGameObject("Box");
    // Of the three components just the lamp reaches the record. The note has no identity, and
    // OwnRecord is left out in spite of its ID 18, since it belongs to the scene item itself.
    Remember<Note>(box, 0)->text = "unnamed";
    Remember<Lamp>(box, 17)->text = "on";
    Remember<OwnRecord>(box, 18);
    SceneItem* sceneItem = Linked(box, "old");
    sceneItem->SaveRememberDataToLinkedInstance();
    EXPECT_EQ(sceneItem->linkedInvInstance->sceneItemRememberData,
              R"({"allScriptData":[{"objectID":17,"data":"lamp:on"}]})");

    // With nothing to remember, the record becomes empty; the text "old" must not survive a save.
    engine::GameObject* bare = game.host().CreateGameObject("Bare");
    SceneItem* plain = Linked(bare, "old");
    plain->SaveRememberDataToLinkedInstance();
    EXPECT_EQ(plain->linkedInvInstance->sceneItemRememberData, "");

    // Saving without a linked stack has nowhere to write, so it logs a message and returns.
    plain->linkedInvInstance = nullptr;
    plain->SaveRememberDataToLinkedInstance();
    EXPECT_TRUE(game.log().Contains("Scene Item Bare is not linked to a valid InvInstance"));
}

TEST_F(SceneItems, RestoringLoadsByLoadOrderEachToItsEndBeforeTheNext) {
    engine::GameObject* box = game.host().CreateGameObject("Box");
    // The slow note comes first in the record but has order 5, so the lamp with order 1 is loaded
    // before it. The entry for 19 matches no component and is passed over.
    Remember<SlowNote>(box, 17, 5);
    Remember<Lamp>(box, 18, 1);
    SceneItem* sceneItem = Linked(box, R"({"allScriptData":[{"objectID":17,"data":"slow:a"},)"
                                       R"({"objectID":18,"data":"lamp:b"},)"
                                       R"({"objectID":19,"data":"note:c"}]})");
    bool done = false;
    Restore(sceneItem, &done);
    // The lamp loads before Restore returns. The slow note is still waiting for its frame, so the
    // callback has not run yet.
    EXPECT_EQ(Loads(), Texts{"Box.lamp:b"});
    EXPECT_FALSE(done);
    game.Step(2);
    EXPECT_EQ(Loads(), (Texts{"Box.lamp:b", "Box.slow:a"}));
    EXPECT_TRUE(done);
}

TEST_F(SceneItems, AnObjectWithNewIdentitiesTakesTheEntriesInRecordedOrder) {
    const std::string record = R"({"allScriptData":[{"objectID":17,"data":"note:first"},)"
                               R"({"objectID":18,"data":"lamp:second"},)"
                               R"({"objectID":19,"data":"note:third"}]})";
    engine::GameObject* copy = game.host().CreateGameObject("Copy");
    // Neither component has an ID from the record, so entries are dealt out by position: the first
    // to the note, the second to the lamp.
    Remember<Note>(copy, 900);
    Remember<Lamp>(copy, 900);
    // The third entry falls on nothing; a lamp given a note's record would read nothing.
    Restore(Linked(copy, record));
    EXPECT_EQ(Loads(), (Texts{"Copy.note:first", "Copy.lamp:second"}));

    Loads().clear();
    engine::GameObject* same = game.host().CreateGameObject("Same");
    // Here the IDs match, and they win over position. Dealt out by position, the lamp would get
    // the note's record and the note the lamp's, and neither would load anything.
    Remember<Lamp>(same, 18);
    Remember<Note>(same, 17);  // found second, but named by the first entry
    Restore(Linked(same, record));
    EXPECT_EQ(Loads(), (Texts{"Same.note:first", "Same.lamp:second"}));

    Loads().clear();
    bool done = false;
    // The JSON breaks off, so there are no entries to apply, yet the callback still runs and a
    // waiting caller can go on.
    Restore(Linked(game.host().CreateGameObject("Broken"), "{\"allScriptData\":["), &done);
    EXPECT_TRUE(Loads().empty());
    EXPECT_TRUE(done);
}

TEST_F(SceneItems, ADroppedItemComesBackAsItWasWithANewIdentity) {
    engine::GameObject* prefab = game.host().CreateGameObject("Lantern");
    // The prefab gets no scene item and no ID for its lamp. The spawned object has both, so they
    // are supplied while spawning.
    prefab->AddComponent<Lamp>();
    item(kLamp)->linkedPrefab = prefab;
    auto lamp = runtime->Add(kLamp, 1);
    // The spawned lamp gets a new ID rather than 4242, so its state comes back through the
    // recorded order and not through a matching identity.
    lamp->sceneItemRememberData = R"({"allScriptData":[{"objectID":4242,"data":"lamp:lit"}]})";
    engine::GameObject* dropped = lamp->SpawnInScene(false, true);
    ASSERT_NE(dropped, nullptr);
    const int newID = dropped->GetComponent<Lamp>()->constantID;
    EXPECT_NE(newID, 0);
    EXPECT_EQ(dropped->GetComponent<SceneItem>()->linkedInvInstance, lamp);
    EXPECT_TRUE(game.log().Contains("Spawned new instance of Lantern, given new ID: " +
                                    std::to_string(newID)));
    EXPECT_EQ(Loads(), Texts{"Lantern.lamp:lit"});
}

TEST_F(SceneItems, ObjectsThatKeepTheirIdentityAreNotRenumbered) {
    engine::GameObject* kept = game.host().CreateGameObject("Kept");
    Lamp* lamp = Remember<Lamp>(kept, 0);
    // This flag keeps the ID at 0 on spawning, where a component without it would be given a new
    // one.
    lamp->retainInPrefab = true;
    kept->AddComponent<SceneItem>()->OnSpawn();
    EXPECT_EQ(lamp->constantID, 0);
    engine::GameObject* named = game.host().CreateGameObject("Named");
    // An ID that is already set is kept as well.
    Remember<Lamp>(named, 31);
    named->AddComponent<SceneItem>()->OnSpawn();
    EXPECT_EQ(named->GetComponent<Lamp>()->constantID, 31);
}

TEST_F(SceneItems, LeavingPlayKeepsTheStateInTheStackExceptWhileAScenesLoads) {
    engine::GameObject* box = game.host().CreateGameObject("Box");
    Remember<Lamp>(box, 17)->text = "dim";
    SceneItem* sceneItem = Linked(box, "");
    // Holds the stack separately, because the scene item is gone once the box is destroyed.
    auto stack = sceneItem->linkedInvInstance;
    auto* changer = persistent->AddComponent<SceneChanger>();
    // While a scene is loading, disabling the item must leave the stack's record as it was, here
    // empty.
    changer->isLoading = true;
    sceneItem->enabled(false);
    EXPECT_EQ(stack->sceneItemRememberData, "");
    // With loading over, destroying the box writes the lamp's state into the stack without an
    // explicit save call.
    changer->isLoading = false;
    sceneItem->enabled(true);
    game.host().DestroyImmediate(box);
    EXPECT_EQ(stack->sceneItemRememberData,
              R"({"allScriptData":[{"objectID":17,"data":"lamp:dim"}]})");
}

// A JSON text and the entries expected from it, written in the form that Entries produces.
struct RecordCase {
    std::string name;
    std::string text;
    std::string entries;
    friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

class RecordReading : public testing::TestWithParam<RecordCase> {};

// Flattens a record to "id=data;" for each entry, so that order, missing values and extra entries
// all show in one string comparison.
std::string Entries(const SceneItemRememberData& record) {
    std::string out;
    for (const auto& entry : record.allScriptData)
        out += std::to_string(entry.objectID) + "=" + entry.data + ";";
    return out;
}

// Text that is broken or nested too deeply yields no entries at all, even if a complete entry came
// before the fault. A fault in a single value costs just that value.
TEST_P(RecordReading, KeepsTheEntriesOfARecordAndNothingOfOtherText) {
    EXPECT_EQ(Entries(SceneItemRememberData::FromJson(GetParam().text)), GetParam().entries);
}

// A missing, quoted or too large objectID reads as 0, and data that is not a string reads as
// empty. In OtherFieldsSkipped the list nested under x is ignored, so 2 is found and 1 is not. Cut
// holds one whole entry but lacks its closing brackets, so it gives nothing. TooDeep must end
// without exhausting the call stack, and 40 brackets in an otherwise ignored field are enough to
// void the record, so skipped values count towards the nesting limit too.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecordReading,
    testing::Values(
        RecordCase{"Record", R"({"allScriptData":[{"objectID":17,"data":"a"},{"data":"b"}]})",
                   "17=a;0=b;"},
        RecordCase{"OtherFieldsSkipped",
                   R"({"x":{"allScriptData":[{"objectID":1}]},"allScriptData":[{"objectID":2,)"
                   R"("extra":[1,{"data":"no"}],"data":"yes"}]})",
                   "2=yes;"},
        RecordCase{"WrongTypes", R"({"allScriptData":[{"objectID":"17","data":5}]})", "0=;"},
        RecordCase{"HugeID", R"({"allScriptData":[{"objectID":99999999999,"data":"a"}]})", "0=a;"},
        RecordCase{"Escapes", R"({"allScriptData":[{"objectID":-3,"data":"q\"\\\n\u0041"}]})",
                   "-3=q\"\\\nA;"},
        RecordCase{"Empty", "", ""}, RecordCase{"NotJson", "allScriptData", ""},
        RecordCase{"Cut", R"({"allScriptData":[{"objectID":17,"data":"a"})", ""},
        RecordCase{"NotAList", R"({"allScriptData":{"objectID":17,"data":"a"}})", ""},
        RecordCase{"TooDeep", std::string(100000, '[') + std::string(100000, ']'), ""},
        RecordCase{"DeepInsideAnEntry",
                   R"({"allScriptData":[{"objectID":1,"data":"a","x":)" + std::string(40, '[') +
                       std::string(40, ']') + "}]}",
                   ""}),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST(SceneItemRememberDataWriting, WritesTheRecordItReads) {
    SceneItemRememberData record;
    record.allScriptData = {{17, "a\"b\\c\n\x01"}, {-2, ""}};
    const std::string text = record.ToJson();
    EXPECT_EQ(text, R"({"allScriptData":[{"objectID":17,"data":"a\"b\\c\n\u0001"},)"
                    R"({"objectID":-2,"data":""}]})");
    EXPECT_EQ(Entries(SceneItemRememberData::FromJson(text)), "17=a\"b\\c\n\x01;-2=;");
}

}  // namespace
}  // namespace QV::testing_inventory
