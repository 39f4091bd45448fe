/*
 * Tests the static event hub EventManager: a test invokes a Call_ function, and subscribed
 * handlers note what they receive in a list of lines, so arguments and order are compared
 * together. The Hub fixture owns the subscriptions and ends them with the test, which keeps
 * handlers from leaking into the next one through the static events. Inventory routing needs a
 * running game with a player's inventory and a container, and runs as a table of cases. The last
 * test drives an EventManager object itself, with hooks taken from the settings.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/SceneManager.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/EventManager.h"
#include "qv/core/EventSubjects.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/eventhooks/EventBase.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/settings/SettingsManager.h"
#include "tests/support/TestGame.h"

// The hub only passes most framework objects on, so the tests use distinct addresses for
// them. Inventory stacks are real: the hub asks them which item and collection they are of.
namespace {

// A distinct, never dereferenced address standing for one framework object.
template <class T>
T* Fake(int slot) {
    // A static in a function template exists once per type, so Fake<Speech>(2) and
    // Fake<Hotspot>(2) differ as well. The same type and slot give the same address on each call,
    // which lets a handler recognise what it was passed. The slot must stay below 16.
    static char storage[16];
    return reinterpret_cast<T*>(&storage[slot]);
}

}  // namespace

namespace QV {
namespace {

using Lines = std::vector<std::string>;

// Keeps the subscriptions of one test and what the handlers saw.
struct Hub : testing::Test {
    // Destroying these connections with the fixture ends the subscriptions. The events are static,
    // so without this they would go on calling handlers that capture a finished test.
    std::vector<engine::ScopedConnection> connections;
    Lines seen;

    template <class E, class F>
    void Listen(E& event, F handler) {
        // Handlers run in the order they were subscribed, which the tests with several handlers on
        // one event rely on.
        connections.emplace_back(event.Subscribe(std::move(handler)));
    }
};

// Without handlers every filter gives its default, and nothing needs an EventManager.
TEST_F(Hub, FiltersWithoutHandlersGiveTheirDefaults) {
    EXPECT_EQ(EventManager::Call_OnRequestTextTokenReplacement("key", "value"), "");
    EXPECT_EQ(EventManager::Call_OnRequestSpeechTokenReplacement(nullptr, "key", "value"), "");
    EXPECT_EQ(EventManager::Call_OnRequestMenuElementHotspotLabel(nullptr, nullptr, 0, 0), "");
    EXPECT_EQ(EventManager::Call_OnRequestInventoryCountText(nullptr, true), "");
    // Filters that are handed a value give that value back unchanged by default: here the same two
    // hotspots, and below the same log text.
    const std::vector<Hotspot*> hotspots{Fake<Hotspot>(0), Fake<Hotspot>(1)};
    EXPECT_EQ(EventManager::Call_OnModifyHotspotDetectorCollection(nullptr, hotspots), hotspots);
    EXPECT_EQ(EventManager::Call_OnDebugLog("as it was", DebugLogType::Error, nullptr, false),
              "as it was");
}

TEST_F(Hub, FilterHandlersAllHearTheArgumentsAndTheLastResultWins) {
    Listen(EventManager::OnRequestTextTokenReplacement,
           [this](const std::string& key, const std::string& value) {
               seen.push_back("first " + key + "=" + value);
               return std::string("first");
           });
    Listen(EventManager::OnRequestTextTokenReplacement,
           [this](const std::string& key, const std::string& value) {
               seen.push_back("second " + key + "=" + value);
               return std::string("second");
           });
    // Both handlers hear the original value Ann. The second is not given the first one's result,
    // which is simply dropped.
    EXPECT_EQ(EventManager::Call_OnRequestTextTokenReplacement("name", "Ann"), "second");
    EXPECT_EQ(seen, (Lines{"first name=Ann", "second name=Ann"}));

    // The handler cuts off the first hotspot, so slots 0 and 1 go in and slot 1 comes out. begin()
    // + 1 needs a list that is not empty, which the call below provides.
    Listen(EventManager::OnModifyHotspotDetectorCollection,
           [](DetectHotspots*, const std::vector<Hotspot*>& hotspots) {
               return std::vector<Hotspot*>(hotspots.begin() + 1, hotspots.end());
           });
    EXPECT_EQ(EventManager::Call_OnModifyHotspotDetectorCollection(
                  nullptr, {Fake<Hotspot>(0), Fake<Hotspot>(1)}),
              (std::vector<Hotspot*>{Fake<Hotspot>(1)}));
}

TEST_F(Hub, PlainDispatchersPassTheirArgumentsOnAndDropWithoutHandlers) {
    EventManager::Call_OnSkipSpeech(nullptr, true);  // nobody listens: nothing happens
    // Fake<Speech>(2) here yields the same address as in the call below, so the word "speech" in
    // the line proves that the pointer came through unchanged. The bool is printed as 1.
    Listen(EventManager::OnSkipSpeech, [this](Speech* speech, bool justCompletingScroll) {
        seen.push_back((speech == Fake<Speech>(2) ? "speech " : "? ") +
                       std::to_string(justCompletingScroll));
    });
    Listen(EventManager::OnMouseOverMenu, [this](Menu*, MenuElement*, int slot) {
        seen.push_back("over " + std::to_string(slot));
    });
    EventManager::Call_OnSkipSpeech(Fake<Speech>(2), true);
    // This dispatcher raises OnMouseOverMenu, whose name differs from its own, and slot 3 must
    // arrive as the third argument.
    EventManager::Call_OnMouseOverMenuElement(nullptr, nullptr, 3);
    EXPECT_EQ(seen, (Lines{"speech 1", "over 3"}));
}

// The pairs, the stages of a file operation and the small transformations on the way.
TEST_F(Hub, PairedDispatchersPickTheirEvent) {
    // Makes a handler that accepts whatever arguments its event has and notes a fixed word. The
    // text is copied into the handler, because the parameter is gone by the time the event is
    // raised.
    auto note = [this](std::string text) {
        return [this, text](auto&&...) { seen.push_back(text); };
    };
    Listen(EventManager::OnExitGameState,
           [this](GameState s) { seen.push_back("exit " + std::to_string(int(s))); });
    Listen(EventManager::OnEnterGameState,
           [this](GameState s) { seen.push_back("enter " + std::to_string(int(s))); });
    Listen(EventManager::OnBeforeSaving,
           [this](int id) { seen.push_back("before save " + std::to_string(id)); });
    Listen(EventManager::OnFinishSaving,
           [this](SaveFile* f) { seen.push_back(f ? "saved file" : "saved none"); });
    Listen(EventManager::OnFailSaving,
           [this](int id) { seen.push_back("fail save " + std::to_string(id)); });
    Listen(EventManager::OnBeforeLoading,
           [this](SaveFile* f) { seen.push_back(f ? "before load file" : "before load none"); });
    Listen(EventManager::OnFinishLoading,
           [this](int id) { seen.push_back("loaded " + std::to_string(id)); });
    Listen(EventManager::OnFailLoading,
           [this](int id) { seen.push_back("fail load " + std::to_string(id)); });
    Listen(EventManager::OnPlayMusic, [this](int track, bool, float fade, int) {
        seen.push_back("music " + std::to_string(track) + " fade " + std::to_string(fade));
    });
    Listen(EventManager::OnStopAmbience,
           [this](float fade) { seen.push_back("stop ambience " + std::to_string(fade)); });
    Listen(EventManager::OnHotspotSelect, note("select"));
    Listen(EventManager::OnHotspotDeselect, note("deselect"));
    Listen(EventManager::OnRegisterHotspot, note("register"));
    Listen(EventManager::OnUnregisterHotspot, note("unregister"));

    // The old state is left before the new one is entered: Cutscene has the value 1 and Paused 3,
    // which gives "exit 1" and then "enter 3".
    EventManager::Call_OnChangeGameState(GameState::Cutscene, GameState::Paused);
    SaveFile* file = Fake<SaveFile>(3);
    // Saving passes the ID before the work and on failure, and the file once it is finished.
    // Loading passes the file before the work, and the ID when finished or failed. The value 7
    // matches none of the three stages and must raise nothing, so four rounds give six lines.
    for (FileAccessState stage : {FileAccessState::Before, FileAccessState::After,
                                  FileAccessState::Fail, FileAccessState(7)}) {
        EventManager::Call_OnSave(stage, 4, file);
        EventManager::Call_OnLoad(stage, 5, file);
    }
    // The flag picks the event, true for music and false for ambience. A negative fade of -2
    // reaches the handler as 0, while the 1.5 of the stop call passes unchanged.
    EventManager::Call_OnPlaySoundtrack(6, true, false, -2.0f, 0);
    EventManager::Call_OnStopSoundtrack(false, 1.5f);
    EventManager::Call_OnChangeHotspot(nullptr, true);  // no hotspot: nothing
    EventManager::Call_OnChangeHotspot(Fake<Hotspot>(4), true);
    EventManager::Call_OnChangeHotspot(Fake<Hotspot>(4), false);
    EventManager::Call_OnRegisterHotspot(nullptr, false);  // raised regardless

    EXPECT_EQ(seen, (Lines{"exit 1", "enter 3", "before save 4", "before load file", "saved file",
                           "loaded 5", "fail save 4", "fail load 5", "music 6 fade 0.000000",
                           "stop ambience 1.500000", "select", "deselect", "unregister"}));
}

// One case of Call_OnChangeInventory: the stack's collection (given, or found from the stack),
// the change, and the events it must raise, in order.
struct InventoryCase {
    const char* name;
    // GoogleTest finds this by the argument's type and prints the case name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const InventoryCase& c, std::ostream* os) { *os << c.name; }
    // FromStack and Unknown both hand the hub a null collection. They differ in whether the stack
    // has been put into the player's collection beforehand.
    enum Collection { Player, OfContainer, FromStack, Unknown } collection;
    InventoryEventType type;
    // -1 reports the whole count of the stack, which is 4 in this test; another value is reported
    // in its place, so 2 gives "Remove(item,2)".
    int amountOverride;
    Lines expected;
};

// A persistent engine with the player's inventory and a registered container, so that
// collections answer whose they are.
class InventoryRouting : public Hub, public testing::WithParamInterface<InventoryCase> {
protected:
    void SetUp() override {
        // The scene data names its Container by a type string, so the types are registered before
        // Main is opened.
        RegisterAllTypes();
        game.Write(
            "Scenes/Main.json",
            R"({"objects": [{"name": "Chest", "id": 1, "components": [{"type": "Container"}]}]})");
        ASSERT_TRUE(game.Load({"Main"}));
        // The engine object gets its components and is marked as kept before Main opens, so that
        // it outlives the scene change. SetPersistentEngine follows once both components are in
        // place, and the setup stops if it fails.
        engine::GameObject* persistent = game.host().CreateGameObject("PersistentEngine");
        persistent->AddComponent<StateHandler>();
        runtimeInventory = persistent->AddComponent<RuntimeInventory>();
        game.host().scenes().DontDestroyOnLoad(persistent);
        ASSERT_TRUE(KickStarter::SetPersistentEngine());
        ASSERT_TRUE(game.Open("Main"));
        // The container comes from the scene data, so it can be looked up only after Main has been
        // opened.
        container = engine::FindFirst<Container>();
        ASSERT_NE(container, nullptr);
    }

    qvtest::TestGame game;
    RuntimeInventory* runtimeInventory = nullptr;
    Container* container = nullptr;
};

TEST_P(InventoryRouting, RaisesTheEventsOfItsCollection) {
    const InventoryCase& c = GetParam();
    InvItem item;
    item.id = 5;
    // The stack is shared because a FromStack case also stores it in the player's collection,
    // while the dispatcher is given the plain pointer.
    auto stack = std::make_shared<InvInstance>();
    stack->itemID = item.id;
    stack->invItem = &item;
    stack->count = 4;
    InvCollection* playerCollection = runtimeInventory->playerInvCollection.get();
    InvCollection* containerCollection = container->invCollection.get();
    if (c.collection == InventoryCase::FromStack) playerCollection->invInstances.push_back(stack);

    // Turns a pointer into a fixed word, so that the expected lines can be written as text and a
    // wrong object shows up by its name or as "?". Comparing untyped pointers lets one function
    // serve items, stacks, collections and containers.
    auto name = [&](const void* p) -> std::string {
        if (!p) return "none";
        if (p == &item) return "item";
        if (p == stack.get()) return "stack";
        if (p == playerCollection) return "player";
        if (p == containerCollection) return "containerInv";
        if (p == container) return "container";
        return "?";
    };
    // The handlers from this factory and the next three copy event, since that parameter ends with
    // the factory call. They reach the other locals by reference, so the events may be raised only
    // while this test body is running.
    auto itemAmount = [&](std::string event) {
        return [&, event](InvItem* i, int amount) {
            seen.push_back(event + "(" + name(i) + "," + std::to_string(amount) + ")");
        };
    };
    auto itemOnly = [&](std::string event) {
        return [&, event](InvItem* i) { seen.push_back(event + "(" + name(i) + ")"); };
    };
    auto alt = [&](std::string event) {
        // The trailing pack lets one handler fit both shapes of the Alt events: with an amount the
        // line becomes "Add_Alt(player,stack,4)", without one "Select_Alt(player,stack)".
        return [&, event](InvCollection* col, InvInstance* inst, auto... amount) {
            std::string line = event + "(" + name(col) + "," + name(inst);
            ((line += "," + std::to_string(amount)), ...);
            seen.push_back(line + ")");
        };
    };
    auto containerItem = [&](std::string event) {
        return [&, event](Container* con, InvInstance* inst) {
            seen.push_back(event + "(" + name(con) + "," + name(inst) + ")");
        };
    };
    // Each case listens to the whole set of events and not just to those it expects, so a surplus
    // event adds a line and fails the comparison just as a missing one does.
    Listen(EventManager::OnInventoryAdd, itemAmount("Add"));
    Listen(EventManager::OnInventoryRemove, itemAmount("Remove"));
    Listen(EventManager::OnInventorySelect, itemOnly("Select"));
    Listen(EventManager::OnInventoryDeselect, itemOnly("Deselect"));
    Listen(EventManager::OnInventoryAdd_Alt, alt("Add_Alt"));
    Listen(EventManager::OnInventoryRemove_Alt, alt("Remove_Alt"));
    Listen(EventManager::OnInventorySelect_Alt, alt("Select_Alt"));
    Listen(EventManager::OnInventoryDeselect_Alt, alt("Deselect_Alt"));
    Listen(EventManager::OnContainerAdd, containerItem("ContainerAdd"));
    Listen(EventManager::OnContainerRemove, containerItem("ContainerRemove"));

    // With null the hub has to find the collection from the stack itself, which works for
    // FromStack and finds nothing for Unknown.
    InvCollection* given = c.collection == InventoryCase::Player        ? playerCollection
                           : c.collection == InventoryCase::OfContainer ? containerCollection
                                                                        : nullptr;
    EventManager::Call_OnChangeInventory(given, stack.get(), c.type, c.amountOverride);
    EXPECT_EQ(seen, c.expected);
}

// An add or remove raises the plain event for the player's collection or the container event for a
// container, followed by the Alt form. When the collection stays unknown, an add raises nothing, a
// select raises just the plain event, and a deselect raises both with a null collection. The type
// value 9 matches no handled change. Case names become part of the test names, so they must be
// unique and use letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Hub, InventoryRouting,
    testing::Values(
        InventoryCase{"PlayerAddWholeStack",
                      InventoryCase::Player,
                      InventoryEventType::Add,
                      -1,
                      {"Add(item,4)", "Add_Alt(player,stack,4)"}},
        InventoryCase{"PlayerRemoveSome",
                      InventoryCase::Player,
                      InventoryEventType::Remove,
                      2,
                      {"Remove(item,2)", "Remove_Alt(player,stack,2)"}},
        InventoryCase{"ContainerAdd",
                      InventoryCase::OfContainer,
                      InventoryEventType::Add,
                      -1,
                      {"ContainerAdd(container,stack)", "Add_Alt(containerInv,stack,4)"}},
        InventoryCase{"ContainerRemove",
                      InventoryCase::OfContainer,
                      InventoryEventType::Remove,
                      1,
                      {"ContainerRemove(container,stack)", "Remove_Alt(containerInv,stack,1)"}},
        InventoryCase{"SourceFoundFromStack",
                      InventoryCase::FromStack,
                      InventoryEventType::Add,
                      -1,
                      {"Add(item,4)", "Add_Alt(player,stack,4)"}},
        InventoryCase{
            "UnknownCollectionAdd", InventoryCase::Unknown, InventoryEventType::Add, -1, {}},
        InventoryCase{"PlayerSelect",
                      InventoryCase::Player,
                      InventoryEventType::Select,
                      -1,
                      {"Select(item)", "Select_Alt(player,stack)"}},
        InventoryCase{"UnknownCollectionSelect",
                      InventoryCase::Unknown,
                      InventoryEventType::Select,
                      -1,
                      {"Select(item)"}},
        InventoryCase{"UnknownCollectionDeselect",
                      InventoryCase::Unknown,
                      InventoryEventType::Deselect,
                      -1,
                      {"Deselect(item)", "Deselect_Alt(none,stack)"}},
        InventoryCase{
            "OtherTypeRaisesNothing", InventoryCase::Player, InventoryEventType(9), -1, {}}),
    [](const testing::TestParamInfo<InventoryCase>& info) { return std::string(info.param.name); });

TEST_F(Hub, ChangeInventoryWithoutAStackRaisesNothing) {
    Listen(EventManager::OnInventoryDeselect, [this](InvItem*) { seen.push_back("deselect"); });
    // Deselect still raises its events when the collection is unknown, which makes it the telling
    // type to try without a stack. The collection is a mere address, so the dispatcher has to turn
    // back before reading anything from it.
    EventManager::Call_OnChangeInventory(Fake<InvCollection>(7), nullptr,
                                         InventoryEventType::Deselect);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Hub, InventoryOldAndNewFormsNeedAValidStack) {
    InvItem item;
    item.id = 12;
    InvInstance validStack;
    validStack.itemID = item.id;
    validStack.invItem = &item;
    validStack.count = 1;
    InvInstance emptyStack;  // no item, no count
    InvInstance* valid = &validStack;
    InvInstance* empty = &emptyStack;
    Listen(EventManager::OnInventoryInteract, [this](InvItem* item, int iconID) {
        seen.push_back(std::string(item ? "interact item " : "interact none ") +
                       std::to_string(iconID));
    });
    Listen(EventManager::OnInventoryInteract_Alt, [this](InvInstance*, int iconID) {
        seen.push_back("interact alt " + std::to_string(iconID));
    });
    Listen(EventManager::OnInventoryCombine,
           [this](InvItem*, InvItem*) { seen.push_back("combine"); });
    Listen(EventManager::OnEnableInteractionMenus,
           [this](Hotspot*, InvItem* item) { seen.push_back(item ? "menus item" : "menus none"); });

    // The empty stack raises neither form. The valid one raises the old form first, with the item,
    // and then the Alt form, with the same icon number 2.
    EventManager::Call_OnUseInventory(empty, 1);
    EventManager::Call_OnUseInventory(valid, 2);
    // One empty stack of the two is enough to stop a combination, so no "combine" line is
    // expected.
    EventManager::Call_OnCombineInventory(valid, empty);
    // This event follows another rule: it is raised for an empty stack too, and the handler then
    // receives a null item.
    EventManager::Call_OnEnableInteractionMenus(nullptr, empty);
    EventManager::Call_OnEnableInteractionMenus(nullptr, valid);
    EXPECT_EQ(seen, (Lines{"interact item 2", "interact alt 2", "menus none", "menus item"}));
}

TEST_F(Hub, DelayedSceneChangeRunsOnceAfterEveryHandlerLetsItGo) {
    int changes = 0;
    auto change = [&changes] { ++changes; };

    EventManager::Call_OnDelayChangeScene(nullptr, change);  // nobody holds it up
    EXPECT_EQ(changes, 1);

    // The handlers keep copies of the callback and these are called after the dispatcher has
    // returned, so whatever the callback counts with must outlive that call.
    std::vector<std::function<void()>> held;
    auto hold = [&held](SceneInfo*, const std::function<void()>& callback) {
        held.push_back(callback);
    };
    Listen(EventManager::OnDelayChangeScene, hold);
    Listen(EventManager::OnDelayChangeScene, hold);
    Listen(EventManager::OnDelayChangeScene, hold);
    // Three subscriptions mean three releases: the count of changes stays at 1 through the first
    // two and becomes 2 with the third.
    EventManager::Call_OnDelayChangeScene(Fake<SceneInfo>(13), change);
    ASSERT_EQ(held.size(), 3u);
    held[0]();
    held[1]();
    EXPECT_EQ(changes, 1);  // still held by the third
    held[2]();
    EXPECT_EQ(changes, 2);
    held[0]();  // a late or repeated call changes nothing
    held[2]();
    EXPECT_EQ(changes, 2);
}

// A designer hook that notes its registrations.
class TraceHook : public EventBase {
public:
    TraceHook(Lines& trace, std::string label) : trace_(trace), label_(std::move(label)) {}
    void Register() override { trace_.push_back("register " + label_); }
    void Unregister() override { trace_.push_back("unregister " + label_); }
    std::vector<std::string> EditorNames() const override { return {}; }
    std::string EventName() const override { return {}; }
    std::string ConditionHelp() const override { return {}; }

private:
    // Refers to the test's own list, so that several hooks write into one sequence. The list must
    // outlive the hook.
    Lines& trace_;
    std::string label_;
};

TEST_F(Hub, EnabledComponentRegistersTheSettingsHooksInListOrder) {
    EventManager eventManager;
    auto settings = std::make_unique<SettingsManager>();
    // The settings own the hooks, which therefore live until the end of the test body.
    settings->events.push_back(std::make_unique<TraceHook>(seen, "a"));
    settings->events.push_back(nullptr);  // an empty entry is skipped
    settings->events.push_back(std::make_unique<TraceHook>(seen, "b"));

    // OnEnable gets its hooks through KickStarter, so the settings are set before it is called.
    // KickStarter is given a plain pointer, which is cleared again before the settings are
    // destroyed.
    KickStarter::settingsManager(settings.get());
    eventManager.OnEnable();
    eventManager.OnDisable();
    KickStarter::settingsManager(nullptr);
    // Unregistering runs in list order too, a before b, and not in reverse.
    EXPECT_EQ(seen, (Lines{"register a", "register b", "unregister a", "unregister b"}));
}

}  // namespace
}  // namespace QV
