/*
 * Checks that a scene comes back as the player left it: moved, removed, spawned and dropped
 * objects, and notes restored in load order. Each test calls Begin, which writes the prefabs and
 * the inventory item before the game starts with the authored Title objects. It then changes the
 * scene, and most tests leave and re-enter it with Go. Leaving a scene puts its record into
 * allLevelData and returning applies it, so the checks read either that list or the rebuilt
 * objects found through WithID.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/SceneItem.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/save/remember/RememberTransform.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

// Adds no fields to its base. Only the type name differs, which keeps a LateNote's record apart
// from a plain note's when both carry the same constant ID.
class LateNoteData : public qvtest::NoteData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.LateNoteData";
    template <class V>
    void Reflect(V& v) {
        QV_BASE(qvtest::NoteData);
    }
};

// Restored after the notes, like a scene item, from a record of its own class.
class LateNote : public qvtest::RememberNote {
public:
    // In Pair this component is listed before the plain note, so restoring in component order
    // would apply "late" first. The higher load order is what puts it second.
    int LoadOrder() const override { return 5; }
    std::string SaveData() override {
        LateNoteData data;
        data.note = note;
        return SaveRecord(data);
    }
    void LoadData(const std::string& text) override {
        // A text that does not read as LateNoteData leaves the note alone and adds nothing to
        // Applied, so a record given to the wrong component shows up as a missing entry.
        if (auto data = LoadRecord<LateNoteData>(text)) {
            note = data->note;
            Applied().push_back(gameObject()->name + ":" + note);
        }
    }
    template <class V>
    void Reflect(V& v) {
        QV_BASE(qvtest::RememberNote);
    }
};

// Both notes of Pair share ID 31, so the ID alone cannot tell their records apart. Crate has
// saveScenePresence set, which lets its removal be remembered.
const char* const kTitleObjects = R"(
    {"name": "Pair", "components": [
        {"type": "LateNote", "constantID": 31, "note": "late"},
        {"type": "RememberNote", "constantID": 31, "note": "early", "loadFrames": 2}]},
    {"name": "Crate", "position": [1, 2, 3], "components": [
        {"type": "RememberTransform", "constantID": 40, "saveScenePresence": true}]},
    {"name": "Stool", "components": [{"type": "RememberTransform", "constantID": 41}]})";

class LevelStorageTest : public qvtest::SaveFixture {
protected:
    void Begin(const std::string& settings = "") {
        // The static flag outlives the fixture, which is built anew for each test, so LateNote is
        // registered once however many tests run.
        static bool registered = false;
        if (!registered) engine::TypeRegistry::Register<LateNote>("LateNote");
        registered = true;
        // The prefab files and the item list have to be in place before Start. The item's
        // linkedPrefab leads back to the Key file written here.
        game.Write("Resources/SaveableData/Prefabs/Lamp.json",
                   R"({"type": "GameObject", "name": "Lamp",
            "components": [{"type": "RememberTransform", "constantID": 900, "saveScenePresence": true,
                            "linkedPrefabID": 900}]})");
        game.Write("Resources/Prefabs/Key.json", R"({"type": "GameObject", "name": "Key",
            "components": [{"type": "SceneItem"}, {"type": "RememberSceneItem"}]})");
        inventoryManager =
            R"(, "items": [{"id": 1, "label": "Key", "linkedPrefab": {"asset": "Prefabs/Key"}}])";
        Start(settings, kTitleObjects);
        storage = KickStarter::levelStorage();
    }
    void Go(const std::string& scene) {
        // An ASSERT returns from Go only, so after a failed scene change the test is marked as
        // failed but its body runs on.
        ASSERT_TRUE(KickStarter::sceneChanger()->ChangeScene(scene, true));
        ASSERT_TRUE(InScene(scene));
        // Loading can spread over frames, as the early note does with loadFrames 2, so the scene
        // is given further steps before anything is checked.
        game.Step(2);
    }
    template <class T>
    T* WithID(int id) {
        // Returns the first match, or null when no component has the ID. For a shared ID such as
        // 31 the answer would depend on the search order, so the first test picks its note by
        // text.
        for (T* t : engine::FindAll<T>()) {
            if (t->constantID == id) return t;
        }
        return nullptr;
    }

    LevelStorage* storage = nullptr;
};

TEST_F(LevelStorageTest, AVisitedSceneComesBackAsItWasLeftWithOneRecordEach) {
    Begin();
    WithID<RememberTransform>(40)->transform()->position(engine::Vector3(7, 8, 9));
    qvtest::RememberNote* early = nullptr;
    for (auto* note : engine::FindAll<qvtest::RememberNote>()) {
        if (note->note == "early") early = note;
    }
    ASSERT_NE(early, nullptr);
    early->note = "early, changed";
    storage->StoreCurrentLevelData();
    // Storing the same scene again has to replace its record, so the list still holds one entry.
    storage->StoreCurrentLevelData();
    ASSERT_EQ(storage->allLevelData.size(), 1u);
    Go("Cellar");
    ASSERT_EQ(storage->allLevelData.size(), 1u) << "the Cellar has no record until it is left";
    // Forgets earlier entries, so the comparison below sees only what the return to Title applies.
    qvtest::RememberNote::Applied().clear();
    Go("Title");
    EXPECT_EQ(WithID<RememberTransform>(40)->transform()->position(), engine::Vector3(7, 8, 9));
    // Lower load orders first, each one finished (over frames) before the next starts.
    EXPECT_EQ(qvtest::RememberNote::Applied(),
              (std::vector<std::string>{"Pair:early, changed", "Pair:late"}));
    EXPECT_EQ(storage->allLevelData.size(), 2u);
}

TEST_F(LevelStorageTest, RemovedObjectsStayRemovedAndSpawnedOnesComeBackFromTheirTemplate) {
    Begin();
    // The object has to be gone before Go stores the scene, since the record is made from what is
    // present at that moment.
    game.host().DestroyImmediate(WithID<RememberTransform>(40)->gameObject());
    engine::GameObject* made = game.host().Instantiate(
        *game.host().resources().Load<engine::GameObject>("SaveableData/Prefabs/Lamp"));
    RememberTransform* lamp = made->GetComponent<RememberTransform>();
    // Runs before the ID is read, because the copy is then known by its new negative ID. That ID
    // is what finds the rebuilt object after the return.
    lamp->OnSpawn();
    const int spawnedID = lamp->constantID;
    EXPECT_LT(spawnedID, 0) << "spawned copies take IDs authored objects never have";
    EXPECT_TRUE(game.log().Contains("Spawned new instance of " + made->name +
                                    ", given new ID: " + std::to_string(spawnedID)));
    lamp->transform()->position(engine::Vector3(4, 0, 0));
    Go("Cellar");
    Go("Title");
    EXPECT_EQ(WithID<RememberTransform>(40), nullptr);
    RememberTransform* back = WithID<RememberTransform>(spawnedID);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gameObject()->name, "Lamp");
    EXPECT_EQ(back->transform()->position(), engine::Vector3(4, 0, 0));
}

TEST_F(LevelStorageTest, AnItemDroppedIntoASceneIsMadeAgainOnReturn) {
    Begin();
    engine::GameObject* key =
        game.host().Instantiate(*game.host().resources().Load<engine::GameObject>("Prefabs/Key"));
    // Ties the object to item 1 of the inventory list, so the record can name the item by its ID
    // and the return can build it from that item's linked prefab.
    key->GetComponent<SceneItem>()->linkedInvInstance = std::make_shared<InvInstance>(1, 1);
    key->GetComponent<RememberSceneItem>()->SetManualID(500);
    Go("Cellar");
    ASSERT_EQ(storage->allLevelData.size(), 1u);
    ASSERT_TRUE(storage->allLevelData[0].allSceneItemSpawnData.has_value());
    ASSERT_EQ(storage->allLevelData[0].allSceneItemSpawnData->size(), 1u);
    EXPECT_EQ((*storage->allLevelData[0].allSceneItemSpawnData)[0].itemID, 1);
    Go("Title");
    RememberSceneItem* made = WithID<RememberSceneItem>(500);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "Key");
}

TEST_F(LevelStorageTest, ScenesAreMatchedByNameWhenTheSettingsSaySo) {
    Begin(R"(, "referenceScenesInSave": "Name")");
    SingleLevelData a, b;
    // Equal numbers with different names make the setting decide alone: the pair differs by Name
    // and matches by Number.
    a.sceneNumber = b.sceneNumber = 1;
    a.sceneName = "First";
    b.sceneName = "Second";
    EXPECT_FALSE(a.DataMatchesScene(b));
    KickStarter::settingsManager()->referenceScenesInSave = ChooseSceneBy::Number;
    EXPECT_TRUE(a.DataMatchesScene(b));
}

TEST_F(LevelStorageTest, ObjectsWithoutAnIdentityAreReportedAndLeftOut) {
    Begin();
    engine::GameObject* loose = game.host().CreateGameObject("Loose");
    // Added at run time and given no ID, so its constantID stays 0, the value that the loop below
    // must not find among the records.
    loose->AddComponent<qvtest::RememberNote>();
    storage->StoreCurrentLevelData();
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Warning,
        "GameObject Loose was not saved because its ConstantID has not been set!"));
    for (const ScriptData& record : storage->GetLevelData()->allScriptData)
        EXPECT_NE(record.objectID, 0);
    // Both notes of Pair were stored under 31, so one call has to remove more than one record.
    storage->RemoveDataFromCurrentLevelData(31);
    for (const ScriptData& record : storage->GetLevelData()->allScriptData)
        EXPECT_NE(record.objectID, 31);
}

}  // namespace
}  // namespace QV
