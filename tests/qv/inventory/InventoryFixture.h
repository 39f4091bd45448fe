/*
 * Gives inventory tests a ready world and a readable trace of what happened in it. Set-up fills
 * the manager, publishes it and the settings through KickStarter, loads the game, builds the
 * persistent object and only then starts listening. Tests act through the runtime, save and
 * manager members and compare the text lines collected in events. Tear-down withdraws the
 * published pointers before the members they point to are destroyed.
 */
#pragma once
// A persistent engine with the frame driver, the run-time inventory and the save system, over
// an inventory manager of a few items, with the inventory events written down as text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/SceneManager.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"
#include "tests/support/TestGame.h"

namespace QV::testing_inventory {

// These are item IDs, not positions: the key has ID 1 but index 0 in manager.items, and the torch
// has ID 7 at index 4.
enum Items { kKey = 1, kLamp = 2, kCoin = 3, kGem = 4, kTorch = 7 };

// Without a label the property is named after its ID, for example "Property 6".
inline InvVar Property(int id, VariableType type, const std::string& label = "") {
    InvVar property(id, type);
    property.label = label.empty() ? "Property " + std::to_string(id) : label;
    return property;
}

// Items: a key (carried on start, two authored), a lamp, coins (stacking to 10), gems
// (stacking to 10, with an Integer property 5 and a Float property 6) and a torch (with the
// Integer property 5).
class InventoryTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        manager.items = {Item(kKey, "Key"), Item(kLamp, "Lamp"), Item(kCoin, "Coin", 10),
                         Item(kGem, "Gem", 10), Item(kTorch, "Torch")};
        manager.items[0].carryOnStart = true;
        // The key is not stackable, so the authored count of 2 is deliberately more than one slot
        // can hold.
        manager.items[0].count = 2;
        // Indices 3 and 4 are the gem and the torch in the list above; reordering that list means
        // changing them too.
        manager.items[3].vars = {Property(5, VariableType::Integer),
                                 Property(6, VariableType::Float)};
        manager.items[4].vars = {Property(5, VariableType::Integer)};
        manager.invVars = manager.items[3].vars;
        // KickStarter receives plain pointers to members of this fixture, and a new fixture is
        // built for each test, hence the reset in TearDown.
        KickStarter::inventoryManager(&manager);
        KickStarter::settingsManager(&settings);
        ASSERT_TRUE(game.Load());
        persistent = game.host().CreateGameObject("PersistentEngine");
        persistent->AddComponent<StateHandler>();
        runtime = persistent->AddComponent<RuntimeInventory>();
        save = persistent->AddComponent<SaveSystem>();
        // Keeps the object alive when a test changes scenes.
        game.host().scenes().DontDestroyOnLoad(persistent);
        // Takes no argument, so the persistent object and its components have to exist before this
        // call.
        ASSERT_TRUE(KickStarter::SetPersistentEngine());
        // Subscribing last keeps events raised during set-up out of the trace, so each test starts
        // with an empty list.
        Listen();
    }
    // The cursor manager is cleared as well, although SetUp does not set it, because a test may
    // publish one of its own.
    void TearDown() override {
        KickStarter::inventoryManager(nullptr);
        KickStarter::settingsManager(nullptr);
        KickStarter::cursorManager(nullptr);
    }

    // A maxCount of 0 means the item does not stack: canCarryMultiple is false and the limit is
    // 999. Passing 10, as for coins, makes it stackable up to 10.
    static InvItem Item(int id, const std::string& label, int maxCount = 0) {
        InvItem item;
        item.id = id;
        item.label = label;
        item.canCarryMultiple = maxCount > 0;
        item.maxCount = maxCount > 0 ? maxCount : 999;
        return item;
    }
    InvItem* item(int id) { return manager.GetItem(id); }
    std::shared_ptr<InvInstance> Stack(int id, int count) {
        return std::make_shared<InvInstance>(id, count);
    }
    // A collection of stacks "id x count", in slot order ("-" for an empty slot).
    static std::vector<std::string> Slots(const InvCollection& collection) {
        std::vector<std::string> out;
        for (const auto& slot : collection.invInstances) {
            // An instance can exist and still be invalid, for instance when the manager has no
            // item with its ID; it then counts as an empty slot. A key, a gap and four coins read
            // {"1x1", "-", "3x4"}.
            out.push_back(InvInstance::IsValid(slot)
                              ? std::to_string(slot->itemID) + "x" + std::to_string(slot->count)
                              : "-");
        }
        return out;
    }
    Container* MakeContainer(const std::string& name = "Chest") {
        engine::GameObject* object = game.host().CreateGameObject(name);
        return object->AddComponent<Container>();
    }
    // A list asset of one action; a run of it leaves an object of its name in the scene.
    ActionListAsset* List(const std::string& name) {
        auto list = std::make_unique<ActionListAsset>();
        list->name = name;
        list->actions.push_back(std::make_unique<Action>());
        lists.push_back(std::move(list));
        // The local pointer is empty after the move, so the address is taken from the vector. It
        // stays valid as more lists are added, since only the unique_ptrs move, not the assets.
        return lists.back().get();
    }
    static bool Ran(const std::string& listName) {
        for (RuntimeActionList* run : engine::FindAll<RuntimeActionList>(false)) {
            // This is a prefix test, so text after the list's name in the object's name does not
            // matter. Names in one test should not be prefixes of each other: "Open" would also
            // match a run of "OpenDoor".
            if (run->gameObject()->name.rfind(listName, 0) == 0) return true;
        }
        return false;
    }

    InventoryManager manager;
    SettingsManager settings;
    // Kept until the host has gone: running lists use their assets' actions.
    std::vector<std::unique_ptr<ActionListAsset>> lists;
    // Members are destroyed in reverse order, so the game goes down while the manager, settings
    // and lists declared above it still exist.
    qvtest::TestGame game;
    engine::GameObject* persistent = nullptr;
    RuntimeInventory* runtime = nullptr;
    SaveSystem* save = nullptr;
    std::vector<std::string> events;

private:
    // Accepts a null stack and a stack without an item, giving "none" for both.
    static std::string Name(InvInstance* stack) {
        return stack && stack->invItem ? stack->invItem->label : "none";
    }
    // Writes one line per event, such as "add Coin 3" or "combine Key Lamp", so tests can compare
    // order and amounts in a single check.
    void Listen() {
        connections.emplace_back(EventManager::OnInventoryAdd_Alt.Subscribe(
            [this](InvCollection*, InvInstance* s, int amount) {
                events.push_back("add " + Name(s) + " " + std::to_string(amount));
            }));
        connections.emplace_back(EventManager::OnInventoryRemove_Alt.Subscribe(
            [this](InvCollection*, InvInstance* s, int amount) {
                events.push_back("remove " + Name(s) + " " + std::to_string(amount));
            }));
        connections.emplace_back(EventManager::OnInventorySelect.Subscribe(
            [this](InvItem* i) { events.push_back("select " + (i ? i->label : "none")); }));
        connections.emplace_back(EventManager::OnInventoryDeselect.Subscribe(
            [this](InvItem* i) { events.push_back("deselect " + (i ? i->label : "none")); }));
        connections.emplace_back(
            EventManager::OnInventoryCombine_Alt.Subscribe([this](InvInstance* a, InvInstance* b) {
                events.push_back("combine " + Name(a) + " " + Name(b));
            }));
        connections.emplace_back(
            EventManager::OnInventoryInteract_Alt.Subscribe([this](InvInstance* s, int icon) {
                events.push_back("use " + Name(s) + " " + std::to_string(icon));
            }));
        connections.emplace_back(EventManager::OnContainerRemoveFail.Subscribe(
            [this](Container*, InvInstance* s) { events.push_back("refused " + Name(s)); }));
    }
    // Declared last and therefore destroyed first: the handlers are disconnected before events,
    // which they append to, and before the game shuts down.
    std::vector<engine::ScopedConnection> connections;
};

}  // namespace QV::testing_inventory
