/*
 * Checks that character state survives a trip through save records: paths as text, players and
 * NPCs as PlayerData and NPCData, and held items and sounds by ID. Most tests build a small scene
 * from JSON, put a character into a distinctive state, save it, disturb that state and load the
 * record, then compare. Scene objects are named in records by their constant ID, with 0 standing
 * for none, so the scenes mix objects that carry an ID with objects that do not. A player's load
 * runs as a routine through StartRoutine, while an NPC's load is a plain call. Scene pointers are
 * valid only after the scene has been started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Ref.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NPCData.h"
#include "qv/characters/Paths.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerStart.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/SceneItem.h"
#include "qv/save/PlayerData.h"
#include "qv/save/Serializer.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Needs no running scene: one Paths component on a bare object is written to text and then
// refilled from each sample. Because the same component is reused, every restore has to replace
// the nodes left by the sample before it.
TEST(PathText, NodesTravelAsColonTriplesJoinedByBars) {
    engine::GameObject object("Route");
    Paths* path = object.AddComponent<Paths>();
    EXPECT_EQ(Serializer::CreatePathData(path), "");
    // Numbers are written in their short form, so 2.5f becomes "2.5", 0.1f becomes "0.1" and whole
    // numbers have no decimal point.
    path->nodes = {{1, 2.5f, 0}, {0.1f, -3, 4}};
    EXPECT_EQ(Serializer::CreatePathData(path), "1:2.5:0|0.1:-3:4");

    struct Case {
        const char* text;
        std::vector<Vector3> nodes;
    };
    const Case cases[] = {
        {"1:2.5:0|0.1:-3:4", {{1, 2.5f, 0}, {0.1f, -3, 4}}},
        {"1:x:3", {{1, 0, 3}}},                 // an unreadable coordinate is 0
        {"NaN:1:Infinity", {{0, 1, 0}}},        // so is one that is not a finite number
        {"1:2|4:5:6", {{1, 2, 0}, {4, 5, 6}}},  // a short entry takes 0 for what it lacks
        {"1:2:3:4|", {{1, 2, 3}}},              // extra parts and an empty entry
        {"|||", {}},
    };
    for (const Case& c : cases) {
        // These three settings are moved off the values expected below, so the checks prove that a
        // restore resets them as well as the nodes.
        path->pathType = QV_PathType::Loop;
        path->nodePause = 2.0f;
        path->affectY = false;
        // The component passed in is also the return value, even for "|||", which leaves it with
        // no nodes. A non-null result therefore does not promise a usable route.
        ASSERT_EQ(Serializer::RestorePathData(path, c.text), path) << c.text;
        EXPECT_EQ(path->nodes, c.nodes) << c.text;
        EXPECT_TRUE(path->affectY);
        EXPECT_EQ(path->pathType, QV_PathType::ForwardOnly);
        EXPECT_EQ(path->nodePause, 0.0f);
    }
    // Empty text and a missing component both give null, which sets "nothing saved" apart from
    // text that merely held no nodes.
    EXPECT_EQ(Serializer::RestorePathData(path, ""), nullptr);
    EXPECT_EQ(Serializer::RestorePathData(nullptr, "1:2:3"), nullptr);
}

// Characters with identities for paths, targets and cameras, on an engine that routes
// straight (the mesh-collider engine without a mesh).
class CharacterRecords : public qvtest::CharacterFixture {
protected:
    // Builds the shared scene and fills the pointers below, so it has to run before a test touches
    // them. Guide, Lamp and Track carry constant IDs 30, 40 and 50; Bare and Loose carry none, for
    // the cases where a reference cannot be saved. Buddy has player ID 3 but no ConstantID
    // component, which matters when an NPC follows him.
    void StartRecords(const std::string& settings = R"(, "movementMethod": "Direct")") {
        Start(R"({"name": "Hero", "components": [{"type": "Player", "id": 0}]},
                 {"name": "Buddy", "position": [1, 0, 1], "components": [{"type": "Player", "id": 3}]},
                 {"name": "Guide", "id": 30, "position": [-4, 0, 0], "components": [{"type": "ConstantID", "constantID": 30}, {"type": "NPC"}]},
                 {"name": "Lamp", "components": [{"type": "ConstantID", "constantID": 40}]},
                 {"name": "Bare"},
                 {"name": "Track", "components": [{"type": "ConstantID", "constantID": 50},
                   {"type": "Paths", "nodes": [[0, 0, 0], [0, 0, 4], [4, 0, 4]]}]},
                 {"name": "Loose", "components": [{"type": "Paths", "nodes": [[0, 0, 0], [1, 0, 0]]}]})",
              R"(, "navigationMethod": "meshCollider")", settings);
        hero = Get<Player>("Hero");
        buddy = Get<Player>("Buddy");
        guide = Get<NPC>("Guide");
        track = Get<Paths>("Track");
        // Later tests rely on this: whatever follows "the player" by role resolves to Hero, while
        // Buddy is an inactive player.
        ASSERT_EQ(KickStarter::player(), hero) << "the first player found";
    }
    // Saves, scrambles the character and loads the record back.
    template <class C, class R>
    void RoundTrip(C* character, R& record) {
        // The record is taken before anything is disturbed. Loading is left to the caller, because
        // a player's record is applied by a routine and an NPC's by a direct call.
        character->SaveData(record);
        character->Teleport(Vector3(9, 9, 9));
        character->EndPath();
        character->StopFollowing();
        character->ClearHeadTurnTarget(true);
        // Half speed differs from both the usual scale and the 1.5 one test saves, so a restored
        // value can only have come from the record.
        character->walkSpeedScale = character->runSpeedScale = 0.5f;
    }

    // Borrowed from the scene, which owns the components; null until StartRecords has run.
    Player* hero = nullptr;
    Player* buddy = nullptr;
    NPC* guide = nullptr;
    Paths* track = nullptr;
};

// The walk and run clips and the portrait texture, in both kinds of record.
class CharacterSoundRecords : public CharacterRecords {
protected:
    // Assets are unloaded before and after each test because AssetLoader is reached through static
    // calls, and what one test loaded could otherwise answer another test's lookup.
    void SetUp() override {
        CharacterRecords::SetUp();
        AssetLoader::UnloadAssets();
        for (const char* clip : {"Step", "Dash"})
            game.Write(std::string("Resources/Audio/") + clip + ".json",
                       R"({"type": "AudioClip"})");
        // The portraits have to be decodable images, so a real 2x2 texture is encoded and its
        // bytes are written under both names.
        const auto png = engine::Texture2D(2, 2).EncodeToPNG();
        for (const char* texture : {"Smile", "Frown"})
            game.Write(std::string("Resources/Textures/") + texture + ".png",
                       std::string(png.begin(), png.end()));
    }
    void TearDown() override { AssetLoader::UnloadAssets(); }

    // Both overloads list walk sound, run sound and portrait in that order, which lets Check
    // address them by index for either record type. The pointers lead into the record passed in
    // and last no longer than it does.
    static std::vector<std::string*> Fields(PlayerData& r) {
        return {&r.playerWalkSound, &r.playerRunSound, &r.playerPortraitGraphic};
    }
    static std::vector<std::string*> Fields(NPCData& r) {
        return {&r.walkSound, &r.runSound, &r.portraitGraphic};
    }
    // Hides the difference between the two loads, so that Check can treat players and NPCs alike.
    void Load(Player* player, PlayerData& r) { player->StartRoutine(player->LoadData(&r)); }
    void Load(NPC* npc, NPCData& r) { npc->LoadData(r); }

    // Saved by asset ID and found again from it; an empty or unknown ID keeps what the
    // character has.
    template <class R, class C>
    void Check(C* character) {
        // Fetching the assets from the store first gives Check the very pointers that a lookup by
        // ID has to arrive at again.
        engine::ResourceStore& store = game.host().resources();
        auto* step = store.Load<engine::AudioClip>("Audio/Step");
        auto* dash = store.Load<engine::AudioClip>("Audio/Dash");
        auto* smile = store.Load<engine::Texture2D>("Textures/Smile");
        auto* frown = store.Load<engine::Texture2D>("Textures/Frown");
        ASSERT_TRUE(step && dash && smile && frown);
        character->walkSound = step;
        character->runSound = dash;
        character->portraitIcon.ReplaceTexture(frown);
        R record;
        character->SaveData(record);
        std::vector<std::string*> fields = Fields(record);
        // The ID is the type name followed directly by the asset name: "engine.AudioClip" and
        // "Step" give "engine.AudioClipStep". The type part keeps a clip and a texture of the same
        // name apart.
        EXPECT_EQ(*fields[0], "engine.AudioClipStep");
        EXPECT_EQ(*fields[1], "engine.AudioClipDash");
        EXPECT_EQ(*fields[2], "engine.Texture2DFrown");

        // Every slot now differs from what was saved: one is empty and two hold the wrong asset. A
        // load that did nothing would fail all three checks.
        character->walkSound = nullptr;
        character->runSound = step;
        character->portraitIcon.ReplaceTexture(smile);
        Load(character, record);
        EXPECT_EQ(character->walkSound.get(), step) << "found without a clip to start from";
        EXPECT_EQ(character->runSound.get(), dash);
        EXPECT_EQ(character->portraitIcon.texture.get(), frown);

        *fields[0] = "";
        *fields[1] = "engine.AudioClipGone";
        *fields[2] = "engine.Texture2DGone";
        // This load starts from the state the first one restored, so step, dash and frown must
        // survive one empty ID and two IDs that match no asset.
        Load(character, record);
        EXPECT_EQ(character->walkSound.get(), step);
        EXPECT_EQ(character->runSound.get(), dash);
        EXPECT_EQ(character->portraitIcon.texture.get(), frown);
    }
};

// Buddy and Guide go through the same checks, one for each record type; StartRecords comes first
// because it sets both pointers.
TEST_F(CharacterSoundRecords, WalkAndRunSoundsAndThePortraitTravelAsAssetIDs) {
    StartRecords();
    Check<PlayerData>(buddy);
    Check<NPCData>(guide);
}

TEST_F(CharacterRecords, APlayerGetsBackItsRouteFollowingHeadTargetAndLocks) {
    StartRecords();
    // Buddy stands at (1, 0, 1) and the engine routes straight, so the route has two nodes, his
    // position and the goal. It is saved below as "1:0:1|1:0:5".
    buddy->MoveToPoint(Vector3(1, 0, 5), true, true);
    buddy->FollowAssign(guide, false, 0.5f, 1.0f, 3.0f, true, false);
    buddy->SetHeadTurnTarget(Object("Lamp")->transform(), Vector3(0, 1.5f, 0), false);
    buddy->SetLastPath(track, 2, 1);
    // Two of the direction locks are set and the down lock is left open, which would show up a
    // load that mixed them up or set them together.
    buddy->upMovementLocked = buddy->leftMovementLocked = true;
    buddy->runningLocked = PlayerMoveLock::AlwaysRun;
    buddy->walkSpeedScale = 1.5f;
    buddy->SetRotation(270.0f);
    PlayerData record;
    RoundTrip(buddy, record);
    EXPECT_EQ(record.playerID, 3);
    EXPECT_EQ(record.playerPathData, "1:0:1|1:0:5");
    EXPECT_NEAR(record.playerRotY, 270.0f, 1e-3f) << "in [0, 360)";
    // The three references are stored as constant IDs: Guide is 30, Lamp is 40 and Track is 50.
    EXPECT_EQ(record.followTargetID, 30);
    EXPECT_EQ(record.headTargetID, 40);
    EXPECT_EQ(record.lastPlayerActivePath, 50);
    EXPECT_TRUE(record.playerLeftlock);

    buddy->StartRoutine(buddy->LoadData(&record));
    // The saved position wins over the (9, 9, 9) that RoundTrip teleported him to.
    EXPECT_NEAR(glm::length(Position("Buddy") - Vector3(1, 0, 1)), 0.0f, 1e-4f);
    // A route made by pathfinding belongs to no scene object, so it is rebuilt in the character's
    // own Paths component from the saved text.
    ASSERT_EQ(buddy->GetPath(), buddy->ownPath.get());
    EXPECT_EQ(buddy->ownPath->nodes, (std::vector<Vector3>{{1, 0, 1}, {1, 0, 5}}));
    // Node 0 is where he set off, so he is still heading for node 1, the goal.
    EXPECT_EQ(buddy->GetTargetNode(), 1);
    EXPECT_TRUE(buddy->isRunning);
    EXPECT_EQ(buddy->GetFollowTarget(), guide);
    EXPECT_FLOAT_EQ(buddy->followDistanceMax, 3.0f);
    EXPECT_EQ(buddy->headFacing, HeadFacing::Manual);
    EXPECT_EQ(buddy->headTurnTarget.get(), Object("Lamp")->transform());
    EXPECT_EQ(buddy->headTurnTargetOffset, Vector3(0, 1.5f, 0));
    EXPECT_EQ(buddy->GetLastPath(), track);
    EXPECT_EQ(buddy->GetLastTargetNode(), 2);
    EXPECT_TRUE(buddy->upMovementLocked && buddy->leftMovementLocked);
    EXPECT_FALSE(buddy->downMovementLocked);
    EXPECT_EQ(buddy->runningLocked, PlayerMoveLock::AlwaysRun);
    EXPECT_FLOAT_EQ(buddy->walkSpeedScale, 1.5f);
    // A yaw of 270 degrees turns forward from +z to (sin 270, 0, cos 270), which is (-1, 0, 0).
    EXPECT_NEAR(buddy->TransformForward().x, -1.0f, 1e-4f);
}

TEST_F(CharacterRecords, TheActivePlayerGetsBackALockedScenePath) {
    StartRecords();
    // Locks Hero to Track in reverse, starting from node 2 at (4, 0, 4). While the lock holds, the
    // path itself is switched to ReverseOnly.
    hero->SetLockedPath(track, true, PathSnapping::SnapToNode, 2);
    ASSERT_EQ(track->pathType, QV_PathType::ReverseOnly);
    // (2, 0, 4) is halfway between node 2 at (4, 0, 4) and node 1 at (0, 0, 4), a place no node
    // could account for after the load.
    hero->Teleport(Vector3(2, 0, 4));
    PlayerData record;
    RoundTrip(hero, record);
    EXPECT_EQ(record.playerActivePath, 50);
    EXPECT_TRUE(record.playerLockedPath);
    EXPECT_TRUE(record.playerLockedPathReversing);
    // The record keeps the ForwardOnly type that goes with the lock, not the ReverseOnly that
    // Track shows while it is being travelled backwards.
    EXPECT_EQ(record.playerLockedPathType, static_cast<int>(QV_PathType::ForwardOnly));
    // A scene path is saved by its ID alone; the node text is for routes that have no scene object
    // behind them.
    EXPECT_EQ(record.playerPathData, "");
    EXPECT_EQ(record.followTargetID, 0) << "the active player follows no one";

    hero->StartRoutine(hero->LoadData(&record));
    EXPECT_TRUE(hero->IsLockedToPath());
    EXPECT_EQ(hero->GetPath(), track);
    // Travelling in reverse, he has left node 2 and is bound for node 1, so the target is lower
    // than the previous node.
    EXPECT_EQ(hero->GetTargetNode(), 1);
    EXPECT_EQ(hero->GetPreviousNode(), 2);
    EXPECT_EQ(hero->lockedPathType, QV_PathType::ForwardOnly);
    EXPECT_NEAR(glm::length(Position("Hero") - Vector3(2, 0, 4)), 0.0f, 1e-4f)
        << "back where it was on the path, not at its start";
}

// A scene item held in a hand is saved by its identity, destroyed before a load, and made
// again from its item's template in the same hand with the saved identity and stack.
TEST_F(CharacterRecords, AHeldSceneItemComesBackInTheHandFromItsTemplate) {
    StartRecords();
    // Only the left hand gets a bone, so the right hand serves as the empty case in the checks at
    // the end.
    engine::GameObject* hand = game.host().CreateGameObject("LeftHand");
    hand->transform()->SetParent(hero->transform());
    hero->leftHandBone = hand->transform();
    // The template that item 7 points to through linkedPrefab. It is given no constant ID here, so
    // the 61 found on the new object must come from the record.
    engine::GameObject* lantern = game.host().CreateGameObject("Lantern");
    lantern->AddComponent<SceneItem>();
    lantern->AddComponent<RememberSceneItem>();
    InvItem item;
    item.id = 7;
    item.label = "Lantern";
    item.linkedPrefab = lantern;
    KickStarter::inventoryManager()->items.push_back(item);

    // Named differently from the template, so that the name tells the original object from the one
    // made again.
    engine::GameObject* held = game.host().CreateGameObject("Held lantern");
    auto* remember = held->AddComponent<RememberSceneItem>();
    remember->SetManualID(61);
    remember->retainInPrefab = true;
    // Ties the scene object to one unit of item 7. That link is how the load can get from a saved
    // hand back to the item and its template.
    held->AddComponent<SceneItem>()->linkedInvInstance = std::make_shared<InvInstance>(7, 1);
    ASSERT_TRUE(hero->HoldObject(held, Hand::Left));
    PlayerData record;
    hero->SaveData(record);
    EXPECT_EQ(record.leftHandSceneItemConstantID, 61);
    EXPECT_EQ(record.rightHandSceneItemConstantID, 0);

    // The Ref turns false once its object is destroyed, whereas the raw pointer would dangle. From
    // the next call on, held must not be used.
    engine::Ref<engine::GameObject> before(held);
    // Announcing the load destroys the held object, so this has to come before LoadData; the new
    // lantern then takes ID 61 with the old one gone.
    EventManager::Call_OnLoad(FileAccessState::Before, 1, nullptr);
    EXPECT_FALSE(before) << "destroyed at once";
    hero->StartRoutine(hero->LoadData(&record));
    // Gives the load routine frames in which to finish before the hand is inspected.
    game.Step(2);

    engine::GameObject* again = hero->leftHandHeldObject.get();
    ASSERT_NE(again, nullptr);
    // "Lantern" rather than "Held lantern" shows that it was built from the template.
    EXPECT_EQ(again->name, "Lantern");
    EXPECT_EQ(again->transform()->parent(), hand->transform());
    EXPECT_EQ(again->transform()->localPosition(), Vector3(0.0f));
    EXPECT_EQ(again->GetComponent<RememberSceneItem>()->constantID, 61);
    const SceneItem* sceneItem = again->GetComponent<SceneItem>();
    ASSERT_TRUE(InvInstance::IsValid(sceneItem->linkedInvInstance));
    EXPECT_EQ(sceneItem->linkedInvInstance->itemID, 7);
    EXPECT_EQ(hero->rightHandHeldObject.get(), nullptr) << "no bone, nothing saved";
}

TEST_F(CharacterRecords, BadPlayerRecordsAreCheckedAndSkipped) {
    StartRecords();
    PlayerData record;
    // Starts from a genuine record and spoils single fields, so that each failure below can be
    // traced to one bad value.
    hero->SaveData(record);
    record.playerActivePath = 50;
    // Track has nodes 0 to 2, so 99 names none of them. The path is then dropped as a whole, with
    // a warning, rather than followed from some other node.
    record.playerTargetNode = 99;
    // -3 is no PlayerMoveLock value; it is read as Free instead of being cast blindly.
    record.playerRunLock = -3;
    // Neither 777 nor 778 belongs to an object in the scene, so the follow target and the head
    // target are both left unset.
    record.followTargetID = 777;
    record.followTargetIsPlayer = false;
    record.isHeadTurning = true;
    record.headTargetID = 778;
    hero->StartRoutine(hero->LoadData(&record));
    EXPECT_EQ(hero->GetPath(), nullptr);
    EXPECT_EQ(LogCount(engine::LogType::Warning, "Cannot restore the path of Hero - node 99"), 1);
    EXPECT_EQ(hero->runningLocked, PlayerMoveLock::Free);
    EXPECT_EQ(hero->GetFollowTarget(), nullptr);
    EXPECT_EQ(hero->headFacing, HeadFacing::None);

    record.playerActivePath = 0;
    record.playerPathData = "garbage|1:2";
    hero->StartRoutine(hero->LoadData(&record));
    EXPECT_EQ(hero->GetPath(), nullptr) << "no readable node: no route";
}

TEST_F(CharacterRecords, AnNPCGetsBackItsPathsAndFollowingOrWarnsWithoutIDs) {
    StartRecords();
    guide->SetPath(track, 2, 1);
    // Hero is followed as the player. The record therefore holds a flag and an ID of 0, and the
    // load attaches Guide to whoever is the player then.
    guide->FollowAssign(hero, true, 0.5f, 1.0f, 3.0f, false, false);
    // Bare has no constant ID, so this target cannot be saved: the record gets 0 and a warning
    // names both the NPC and the object.
    guide->SetHeadTurnTarget(Object("Bare")->transform(), Vector3(1, 0, 0), false);
    guide->SetRotation(45.0f);
    NPCData record;
    RoundTrip(guide, record);
    EXPECT_EQ(record.pathID, 50);
    EXPECT_EQ(record.pathData, "");
    EXPECT_EQ(record.followTargetID, 0) << "the player is followed by role, not by ID";
    EXPECT_TRUE(record.followTargetIsPlayer);
    EXPECT_NEAR(record.RotY, 45.0f, 1e-3f);
    EXPECT_EQ(record.headTargetID, 0);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "The NPC Guide's head-turning target Transform, Bare, was not saved because "
                       "it has no Constant ID"),
              1);
    guide->LoadData(record);
    EXPECT_EQ(guide->GetPath(), track);
    EXPECT_EQ(guide->GetTargetNode(), 2);
    EXPECT_EQ(guide->GetPreviousNode(), 1);
    EXPECT_EQ(guide->GetFollowTarget(), hero);

    // A path or a follow target without an ID: warned about, and that part is left out.
    guide->StopFollowing();
    // Loose is a scene path without an ID, and Buddy has a player ID but no constant ID, so
    // neither can be named in an NPC's record.
    guide->SetPath(Get<Paths>("Loose"));
    guide->FollowAssign(buddy, false, 0.5f, 1.0f, 3.0f, false, false);
    NPCData partial;
    // A marker value: finding it unchanged after the save shows that the follow fields are not
    // written at all when the target has no ID.
    partial.followFrequency = 7.0f;
    guide->SaveData(partial);
    EXPECT_EQ(partial.pathID, 0);
    EXPECT_EQ(
        LogCount(engine::LogType::Warning, "Want to save path data for Guide but path has no ID!"),
        1);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Want to save follow data for Guide but Buddy has no ID!"),
              1);
    EXPECT_FLOAT_EQ(partial.followFrequency, 7.0f) << "left as it was";

    // Two IDs that match no path, one for the current path and one for the previous one, because
    // each lookup has its own warning.
    partial.pathID = 999;
    partial.lastPathID = 998;
    guide->LoadData(partial);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Trying to assign a path for NPC Guide, but the path was not found - was it "
                       "deleted?"),
              1);
    EXPECT_EQ(
        LogCount(engine::LogType::Warning, "Trying to assign the previous path for NPC Guide"), 1);
}

TEST_F(CharacterRecords, PlacingARecordAtAStartNowOrWhenItsSceneOpens) {
    // Default is reached through the scene's setting and needs no constant ID, while Side is
    // looked up by its ID 71. Cam has a constant ID to save; NoID has an object number in the JSON
    // but no ConstantID component.
    Start(
        R"({"name": "Cam", "id": 60, "components": [{"type": "_Camera"}, {"type": "ConstantID", "constantID": 60}]},
             {"name": "NoID", "id": 61, "components": [{"type": "_Camera"}]},
             {"name": "Default", "id": 70, "position": [3, 0, 1], "rotation": [0, 90, 0],
              "components": [{"type": "PlayerStart", "cameraOnStart": {"object": 60, "component": "_Camera"}}]},
             {"name": "Side", "id": 71, "position": [-2, 0, 0], "components": [{"type": "ConstantID", "constantID": 71},
              {"type": "PlayerStart", "cameraOnStart": {"object": 61, "component": "_Camera"}}]})",
        R"(, "defaultPlayerStart": {"object": 70, "component": "PlayerStart"})");
    PlayerData record;
    record.currentSceneName = "Kept";
    // Scene 0 is the open one, so the start can be read now and its position, rotation and camera
    // are copied straight into the record.
    record.UpdatePosition(0, TeleportPlayerStartMethod::SceneDefault, 0);
    EXPECT_EQ(record.currentScene, 0);
    EXPECT_EQ(record.currentSceneName, "Kept") << "by index: the name is left alone";
    EXPECT_EQ(record.PlayerPosition(), Vector3(3, 0, 1));
    EXPECT_NEAR(record.playerRotY, 90.0f, 1e-3f);
    EXPECT_EQ(record.gameCamera, 60);

    record.UpdatePosition(0, TeleportPlayerStartMethod::EnteredHere, 71);
    EXPECT_EQ(record.PlayerPosition(), Vector3(-2, 0, 0));
    // The 60 left by the previous start is replaced by 0, so the record does not keep a camera
    // that belongs to another start.
    EXPECT_EQ(record.gameCamera, 0);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Cannot set Player ID = 0's active camera because NoID has no ConstantID "
                       "component."),
              1);
    // No start has ID 9. The lookup warns, and the position checked further down is still the one
    // from Side.
    record.UpdatePosition(0, TeleportPlayerStartMethod::EnteredHere, 9);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Cannot find PlayerStart with Constant ID = 9 for Player ID = 0 in the "
                       "current scene."),
              1);

    // Another scene: the start waits until the record is applied there.
    record.UpdatePosition(4, TeleportPlayerStartMethod::EnteredHere, 71);
    // The old scene number moves to previousScene, while the start's ID is parked in
    // tempPlayerStart.
    EXPECT_EQ(record.currentScene, 4);
    EXPECT_EQ(record.previousScene, 0);
    EXPECT_EQ(record.tempPlayerStart, 71);
    EXPECT_EQ(record.PlayerPosition(), Vector3(-2, 0, 0)) << "unchanged until then";
    // Moves the record off Side's position, so that -2 can only return by looking the start up
    // again.
    record.playerLocX = 50;
    // Applies the parked start in the scene that is open, then sets it back to 0, the value for
    // nothing waiting.
    record.UpdateFromTempPosition(nullptr);
    EXPECT_EQ(record.tempPlayerStart, 0);
    EXPECT_EQ(record.PlayerPosition(), Vector3(-2, 0, 0));
    // A scene's default start has no ID to park, so -1 marks it as waiting and the stored method
    // says how to find it. The record is already in scene 4, which shows that the choice to wait
    // depends on the open scene, not on the record's own.
    record.UpdatePosition(4, TeleportPlayerStartMethod::SceneDefault, 0);
    EXPECT_EQ(record.tempPlayerStart, -1);
    EXPECT_EQ(record.tempTeleportPlayerStartMethod, TeleportPlayerStartMethod::SceneDefault);

    record.playerPathData = "1:2:3";
    record.playerActivePath = record.lastPlayerActivePath = 5;
    record.ClearPathData();
    EXPECT_EQ(record.playerPathData, "");
    // Both IDs were 5, so a sum of 0 shows that both were cleared.
    EXPECT_EQ(record.playerActivePath + record.lastPlayerActivePath, 0);
}

TEST_F(CharacterRecords, ConstantIDsAreZeroWithoutAnIdentity) {
    StartRecords();
    EXPECT_EQ(Serializer::GetConstantID(Object("Lamp")), 40);
    EXPECT_EQ(Serializer::GetConstantID(Object("Bare"), false), 0);
    // Has to be checked before the next lookup, which logs the same text. The false argument is
    // what kept the lookup above silent.
    EXPECT_EQ(LogCount(engine::LogType::Warning, "GameObject Bare was not saved"), 0);
    EXPECT_EQ(Serializer::GetConstantID(Object("Bare")->transform()), 0);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "GameObject Bare was not saved because it does not have a 'Constant ID' "
                       "script"),
              1);
}

}  // namespace
}  // namespace QV
