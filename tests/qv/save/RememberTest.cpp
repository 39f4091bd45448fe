/*
 * Checks what the remember components put in their records and what loading a record does to the
 * object afterwards. Start has to run first, since Make asks the running game's host for each
 * object. The round trips save a record, change the live object and load the record back, so a
 * restored value must come from the record. The other cases cover what is left out: a parent
 * without an ID, a missing target component, and a record whose own flag stops it from being
 * applied.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "qv/characters/NPC.h"
#include "qv/save/remember/RememberNPC.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/save/remember/RememberTransform.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

class RememberTest : public qvtest::SaveFixture {
protected:
    // With an ID of 0 the object gets no ConstantID component, so a record cannot name it as a
    // parent. Tests that remember the object set the ID on the remember component itself.
    engine::GameObject* Make(const std::string& name, int constantID = 0) {
        engine::GameObject* object = game.host().CreateGameObject(name);
        if (constantID != 0) object->AddComponent<ConstantID>()->SetManualID(constantID);
        return object;
    }
};

TEST_F(RememberTest, ASavePreventedRecordOnlyPassesTheFlagOn) {
    Start();
    auto* note = Make("Sign")->AddComponent<qvtest::RememberNote>();
    note->SetManualID(12);
    note->note = "as saved";
    note->savePrevented = true;
    const std::string record = note->SaveData();
    ASSERT_FALSE(record.empty());
    // Both fields change before the load: the flag must come back from the record, while the text
    // must keep its new value, which shows that "as saved" was skipped.
    note->savePrevented = false;
    note->note = "as built";
    note->LoadData(record);
    EXPECT_TRUE(note->SavePrevented());
    EXPECT_EQ(note->note, "as built");
    // A text that does not decode changes nothing, the flag included.
    note->savePrevented = false;
    note->LoadData("not a record");
    EXPECT_FALSE(note->savePrevented);
}

TEST_F(RememberTest, AHeldObjectComesBackInTheSameHand) {
    Start();
    engine::GameObject* guard = Make("Guard", 9);
    NPC* npc = guard->AddComponent<NPC>();
    // The hands get no constant ID, so the record has to name the torch's parent through the NPC
    // above it: ID 9 together with Hand::Right.
    engine::GameObject* leftHand = Make("LeftHand");
    engine::GameObject* rightHand = Make("RightHand");
    leftHand->transform()->SetParent(guard->transform());
    rightHand->transform()->SetParent(guard->transform());
    npc->leftHandBone = leftHand->transform();
    npc->rightHandBone = rightHand->transform();

    engine::GameObject* torch = Make("Torch");
    auto* remember = torch->AddComponent<RememberTransform>();
    remember->SetManualID(30);
    remember->saveParent = true;
    torch->transform()->SetParent(rightHand->transform());
    torch->transform()->localPosition(engine::Vector3(0.5f, 0, 0));
    const TransformData data = remember->SaveTransformData();
    EXPECT_TRUE(data.parentIsNPC);
    EXPECT_FALSE(data.parentIsPlayer);
    EXPECT_EQ(data.parentID, 9);
    EXPECT_EQ(data.heldHand, Hand::Right);
    EXPECT_EQ(data.parentPlayerID, -1);

    // Detached and moved far away, the torch passes the checks below only if the load restores
    // both the parent and the 0.5 offset from the hand.
    torch->transform()->SetParent(nullptr);
    torch->transform()->position(engine::Vector3(50, 0, 0));
    remember->LoadTransformData(&data);
    EXPECT_EQ(torch->transform()->parent(), rightHand->transform());
    EXPECT_EQ(torch->transform()->position(),
              rightHand->transform()->position() + engine::Vector3(0.5f, 0, 0));
}

// A remembered character's own record places it; the transform record then only parents it.
TEST_F(RememberTest, ARememberedCharacterIsPlacedByItsOwnRecordNotTheTransformOne) {
    Start();
    engine::GameObject* shelf = Make("Shelf", 8);
    // placed says whether the transform record should restore position and scale. The remembered
    // NPC must stay at (7, 0, 0) with scale 1, while the other two return to (1, 2, 3) with scale
    // 2.
    const struct {
        const char* name;
        bool npc, rememberNPC, placed;
    } cases[] = {
        {"a remembered NPC", true, true, false},
        {"an NPC without its record", true, false, true},
        {"a plain object", false, false, true},
    };
    // Keeps the IDs apart across cases: the first takes 41 for RememberNPC and 42 for
    // RememberTransform, the next two take 43 and 44.
    int id = 40;
    for (const auto& c : cases) {
        engine::GameObject* object = Make(c.name);
        if (c.npc) object->AddComponent<NPC>();
        if (c.rememberNPC) object->AddComponent<RememberNPC>()->SetManualID(++id);
        auto* remember = object->AddComponent<RememberTransform>();
        remember->SetManualID(++id);
        remember->saveParent = true;
        object->transform()->SetParent(shelf->transform());
        object->transform()->position(engine::Vector3(1, 2, 3));
        object->transform()->localScale(engine::Vector3(2));
        const TransformData data = remember->SaveTransformData();

        object->transform()->SetParent(nullptr);
        object->transform()->position(engine::Vector3(7, 0, 0));
        object->transform()->localScale(engine::Vector3(1));
        remember->LoadTransformData(&data);
        EXPECT_EQ(object->transform()->parent(), shelf->transform()) << c.name;
        EXPECT_EQ(object->transform()->position(),
                  c.placed ? engine::Vector3(1, 2, 3) : engine::Vector3(7, 0, 0))
            << c.name;
        EXPECT_EQ(object->transform()->localScale(), engine::Vector3(c.placed ? 2.0f : 1.0f))
            << c.name;
    }
}

TEST_F(RememberTest, AParentWithoutAnIdentityIsNotSaved) {
    Start();
    // Made without an ID, so the cup's record gets parentID 0 and a warning, while its position is
    // still saved.
    engine::GameObject* shelf = Make("Shelf");
    engine::GameObject* cup = Make("Cup");
    cup->transform()->SetParent(shelf->transform());
    auto* remember = cup->AddComponent<RememberTransform>();
    remember->SetManualID(31);
    remember->saveParent = true;
    remember->transformSpace = GlobalLocal::Local;
    cup->transform()->localPosition(engine::Vector3(1, 2, 3));
    const TransformData data = remember->SaveTransformData();
    EXPECT_EQ(data.parentID, 0);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Could not save Cup's parent since it has no Constant ID"));
    EXPECT_EQ(data.LocX, 1);
    EXPECT_EQ(data.LocZ, 3);
    // With no parent in the record, a component that saves its parent detaches.
    remember->LoadTransformData(&data);
    EXPECT_EQ(cup->transform()->parent(), nullptr);
    EXPECT_EQ(cup->transform()->localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(RememberTest, AComponentWithoutItsTargetStillSavesARecordOfNothing) {
    Start();
    auto* item = Make("Empty")->AddComponent<RememberSceneItem>();
    item->SetManualID(44);
    const SceneItemSpawnData spawn = item->SaveSpawnData();
    EXPECT_EQ(spawn.itemID, -1);
    EXPECT_EQ(spawn.objectID, 0);
    EXPECT_EQ(item->LoadOrder(), 10);
    // The record's objectID is 0, and loading it must not overwrite the component's own ID of 44.
    item->LoadSpawnData(spawn);
    EXPECT_EQ(item->constantID, 44);
}

}  // namespace
}  // namespace QV
