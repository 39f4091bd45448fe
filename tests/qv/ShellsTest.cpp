// Framework components on a bare object, with nothing set up around them: each can be added,
// answers its queries with the documented defaults until it has something to work on, and is
// known by its framework name.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/ActionlistsTypes.h"
#include "qv/cameras/BackgroundCamera.h"
#include "qv/cameras/CamerasTypes.h"
#include "qv/characters/CharactersTypes.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavMeshBase.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/PlayerSpawner.h"
#include "qv/characters/SortingMap.h"
#include "qv/control/ArrowPrompt.h"
#include "qv/control/ControlTypes.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/control/PlayerMovement.h"
#include "qv/control/PlayerQTE.h"
#include "qv/control/QV_Trigger.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InventoryTypes.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/MenuPreview.h"
#include "qv/menus/MenuSystem.h"
#include "qv/menus/MenusTypes.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/StatusBox.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/Options.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/SaveTypes.h"
#include "qv/save/records/MainData.h"
#include "qv/save/records/PlayerData.h"
#include "qv/sceneobjects/BackgroundImage.h"
#include "qv/sceneobjects/DetectHotspots.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/Parallax2D.h"
#include "qv/sceneobjects/SceneobjectsTypes.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/scenes/ScenesTypes.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/speech/Soundtrack.h"
#include "qv/speech/SpeechTypes.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/Timer.h"
#include "qv/variables/VariablesTypes.h"
#include "tests/support/TestGame.h"

namespace {

using namespace QV;

// Adds components one after another to a single object in a game loaded with no content, calling
// their entry points and checking the answers. Some calls have no expectation after them; there
// the test is that they return at all without the managers or scene objects they normally work
// with. The last test needs no game, as it looks only at the type registry.
class Shells : public ::testing::Test {
protected:
    // Built afresh for each test, since the test framework makes a new fixture object every time,
    // so components added in one test are gone in the next.
    qvtest::TestGame game;
};

// The components share one object and are added in sequence, so a later one can find the earlier
// ones already there. Keep that in mind when moving a block: its defaults are checked with those
// neighbours present.
TEST_F(Shells, PersistentComponentsStartEmpty) {
    ASSERT_TRUE(game.Load({}));
    engine::GameObject* g = game.host().CreateGameObject("PersistentEngine");

    g->AddComponent<Options>()->OnInitPersistentEngine();
    // GetLanguage is asked on the class, not on the component just added; with nothing chosen it
    // answers 0, the first language.
    EXPECT_EQ(Options::GetLanguage(), 0);

    auto* inventory = g->AddComponent<RuntimeInventory>();
    inventory->OnInitPersistentEngine();
    // The check takes the handle itself, so it can be asked before anything is selected.
    EXPECT_FALSE(InvInstance::IsValid(inventory->selectedInstance));
    // Carrying nothing is shown by a collection without items, not by a missing collection, so
    // callers can go through it without a null check.
    ASSERT_NE(inventory->playerInvCollection, nullptr);
    EXPECT_TRUE(inventory->localItems().empty());
    EXPECT_FALSE(inventory->IsCarryingItem(0));
    EXPECT_EQ(inventory->SelectedItem(), nullptr);

    auto* variables = g->AddComponent<RuntimeVariables>();
    variables->TransferFromManager();
    variables->OnInitPersistentEngine();

    auto* changer = g->AddComponent<SceneChanger>();
    EXPECT_FALSE(changer->isLoading);
    // A false return tells the caller that no scene change was begun.
    EXPECT_FALSE(changer->ChangeScene(0, false, true, false));

    auto* save = g->AddComponent<SaveSystem>();
    EXPECT_EQ(save->loadingGame, LoadingGame::No);
    EXPECT_FALSE(save->isTakingSaveScreenshot);
    // Without player switching, a record is made for whatever player is asked for.
    ASSERT_NE(save->GetPlayerData(0), nullptr);
    EXPECT_EQ(save->GetPlayerData(0)->playerID, 0);
    // Nothing defines a player 3 here; the ID is kept as given and not checked against a list.
    save->CurrentPlayerID(3);
    EXPECT_EQ(save->CurrentPlayerID(), 3);

    g->AddComponent<LevelStorage>()->ClearAllLevelData();

    auto* menus = g->AddComponent<PlayerMenus>();
    EXPECT_FALSE(menus->ArePauseMenusOn());
    EXPECT_FALSE(menus->isMouseOverMenu);
    // -1 stands for no element, which leaves 0 free to be a real ID.
    EXPECT_EQ(menus->GetElementOverCursorID(), -1);
    EXPECT_TRUE(menus->GetMenus(true).empty());

    auto* languages = g->AddComponent<RuntimeLanguages>();
    // An ID without translations gives an empty list, so callers need no separate test for unknown
    // lines.
    EXPECT_TRUE(languages->GetTranslations(3).empty());
    EXPECT_FALSE(languages->LanguageReadsRightToLeft(0));

    g->AddComponent<ActionListAssetManager>();
    g->AddComponent<PlayerSpawner>();
    g->AddComponent<RuntimeDocuments>()->ClearCollection();

    auto* objectives = g->AddComponent<RuntimeObjectives>();
    MainData main;
    // The flag is a marker set beforehand. Saving objectives may fill in its own field only; if it
    // started the record afresh, the flag would fall back to false and the check below would fail.
    main.cursorIsOff = true;
    objectives->SaveGlobalObjectives(main);
    EXPECT_TRUE(main.cursorIsOff);
    EXPECT_EQ(main.globalObjectivesData, std::string());
}

// Covers the per-scene components. Their update methods are called directly, without running a
// frame, so each is tried in the order written here.
TEST_F(Shells, SceneComponentsOnABareObjectAnswerWithDefaults) {
    ASSERT_TRUE(game.Load({}));
    engine::GameObject* g = game.host().CreateGameObject("GameEngine");

    auto* input = g->AddComponent<PlayerInput>();
    // Time runs at normal speed from the start; a default of 0 would mean a paused game.
    EXPECT_EQ(input->timeScale, 1.0f);
    EXPECT_FALSE(input->IsInConversation(true));
    EXPECT_EQ(input->GetMouseState(), MouseState::Normal);

    auto* interaction = g->AddComponent<PlayerInteraction>();
    EXPECT_FALSE(interaction->inPreInteractionCutscene);

    auto* lists = g->AddComponent<ActionListManager>();
    // With no list running, neither form of the question may report a block, or the player would
    // be locked out of an empty scene.
    EXPECT_FALSE(lists->IsGameplayBlocked());
    EXPECT_FALSE(lists->IsGameplayBlockedAndUnfrozen());

    g->AddComponent<MenuSystem>();
    // From here on most calls have nothing to check afterwards: no conversation, player, cursor or
    // QTE is set up, and each update has to cope with that and return.
    g->AddComponent<Dialog>()->_Update();
    g->AddComponent<PlayerMovement>()->UpdatePlayerMovement();
    g->AddComponent<PlayerCursor>()->UpdateCursor();
    g->AddComponent<PlayerQTE>()->UpdateQTE();
    g->AddComponent<SceneSettings>()->OnInitGameEngine();
    g->AddComponent<NavigationManager>();
    g->AddComponent<LocalVariables>()->OnInitGameEngine();
    g->AddComponent<MenuPreview>();
    StatusBox::DrawDebugWindow();
}

TEST_F(Shells, SceneObjectsOnABareObjectAnswerWithDefaults) {
    ASSERT_TRUE(game.Load({}));
    engine::GameObject* g = game.host().CreateGameObject("Objects");

    auto* hotspot = g->AddComponent<Hotspot>();
    EXPECT_FALSE(hotspot->UpdateUnhandledVisibility());
    // The detector is added in the same call and has found no hotspots, so the hotspot is measured
    // against one with nothing in range.
    hotspot->UpdateProximity(g->AddComponent<DetectHotspots>());

    // NPC shares the Char base with players, so this answer is what tells the two apart.
    EXPECT_FALSE(g->AddComponent<NPC>()->IsPlayer());
    g->AddComponent<NavMeshBase>()->IgnoreNavMeshCollisions();
    g->AddComponent<SortingMap>()->UpdateSimilarFollowers();
    g->AddComponent<FollowSortingMap>()->UpdateSortingMap();
    g->AddComponent<ArrowPrompt>()->DrawArrows();
    g->AddComponent<QV_Trigger>()->_Update();
    g->AddComponent<BackgroundCamera>()->UpdateRect();
    g->AddComponent<Container>();
    g->AddComponent<DragBase>()->UpdateMovement();
    g->AddComponent<Parallax2D>()->UpdateOffset();
    g->AddComponent<Highlight>()->_Update();
    g->AddComponent<BackgroundImage>();

    auto* soundtrack = g->AddComponent<Soundtrack>();
    MainData main;
    // Same marker idea as for the objectives: the soundtrack adds its part to a record that others
    // also write to, and must leave their fields alone.
    main.playerIsOff = true;
    soundtrack->SaveMainData(main);
    EXPECT_TRUE(main.playerIsOff);

    // A plain value, not a component, updated before it has been given anything to count.
    Timer timer;
    timer.Update();
    timer.SetDefaultState();

    // The result is dereferenced at once, so LoadData has to hand back a collection even when it
    // holds no instances.
    EXPECT_TRUE(InvCollection::LoadData("")->invInstances.empty());
    auto stack = std::make_shared<InvInstance>();
    // A positive count and an item ID are not enough to make a stack valid; the ID must also lead
    // to an item definition, and this game has none.
    stack->count = 1;
    stack->itemID = 2;
    EXPECT_FALSE(InvInstance::IsValid(stack));  // no definition
}

TEST(ShellTypes, RegisterUnderTheirFrameworkNamesOnce) {
    // The second pass repeats every registration, as happens when several tests or start-up paths
    // call these functions in one process. The lookups below must still work after it.
    for (int i = 0; i < 2; ++i) {
        RegisterActionlistsTypes();
        RegisterVariablesTypes();
        RegisterScenesTypes();
        RegisterCharactersTypes();
        RegisterControlTypes();
        RegisterCamerasTypes();
        RegisterSpeechTypes();
        RegisterMenusTypes();
        RegisterInventoryTypes();
        RegisterSceneobjectsTypes();
        RegisterSaveTypes();
    }
    // One name for each register function above, in the same order, so a module whose registration
    // goes missing is named in the failure. A new module needs a line in both places.
    for (const char* name :
         {"ActionListManager", "RuntimeVariables", "SceneChanger", "NPC", "QV_Trigger",
          "BackgroundCamera", "Soundtrack", "PlayerMenus", "RuntimeInventory", "DragBase",
          "SaveSystem"}) {
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
    }
    // Finding the name is not enough: the entry must also know its base type, or a search for Char
    // would pass over NPCs.
    const engine::TypeInfo* npc = engine::TypeRegistry::Find("NPC");
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(engine::TypeRegistry::IsA<Char>(*npc));
}

}  // namespace
