// The run step every hook shares (which values reach which parameters), the mapping fitted to
// the references, registration, and hooks built from settings and scenes by their "type".

#include <memory>
#include <string>
#include <vector>

#include "qv/eventhooks/EventBeginGame.h"
#include "qv/eventhooks/EventCharacterHoldObject.h"
#include "qv/eventhooks/EventHotspotInteract.h"
#include "qv/eventhooks/EventInventoryAddRemove.h"
#include "qv/eventhooks/EventQTE.h"
#include "qv/eventhooks/EventRunner.h"
#include "qv/eventhooks/EventVariableChange.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/eventhooks/HookFixture.h"

namespace QV::hooktest {
namespace {

// A hook that offers one value of each kind a parameter can take, and runs with the values a
// test gives it.
class AllKindsHook : public EventBase {
public:
    // Listens to nothing, because the tests call Run themselves with the values they want.
    void Register() override {}
    // The order matters: value i given to Run belongs to reference i, and entry i of parameterIDs
    // says which parameter receives it. With the asset the fixture gives, reference i maps to
    // parameter ID i, so Boolean is 4 and Var is 6.
    std::vector<ParameterReference> GetParameterReferences() const override {
        return {{ParameterType::GameObject, "Object"},     {ParameterType::String, "Text"},
                {ParameterType::Float, "Float"},           {ParameterType::Integer, "Integer"},
                {ParameterType::Boolean, "Boolean"},       {ParameterType::Vector3, "Vector"},
                {ParameterType::ComponentVariable, "Var"}, {ParameterType::InventoryItem, "Item"},
                {ParameterType::Document, "Document"},     {ParameterType::Objective, "Objective"},
                {ParameterType::GlobalVariable, "Global"}, {ParameterType::LocalVariable, "Local"}};
    }
    std::vector<std::string> EditorNames() const override { return {"Test/All kinds"}; }
    std::string EventName() const override { return "OnTest"; }
    std::string ConditionHelp() const override { return "Whenever a test says so."; }
};

class HookRun : public HookFixture {
protected:
    // The base has to be set up before the game starts, and the hook gets its asset last. Each
    // test then begins with a mapped hook and parameters at their defaults.
    void SetUp() override {
        HookFixture::SetUp();
        Start();
        GiveAsset(hook);
    }
    AllKindsHook hook;
};

// The asset's run-time value of one parameter after the run, as Describe shows it.
std::string ValueOf(ActionListAsset* asset, int id) {
    // An ID the asset lacks gives "missing" instead of a null dereference, so a wrong ID shows up
    // as a failed comparison.
    ActionParameter* p = asset->GetParameter(id);
    return p ? HookFixture::Describe(*p) : "missing";
}

TEST_F(HookRun, EachKindOfValueReachesOnlyItsOwnParameterType) {
    engine::GameObject* lampObject = s.lamp->gameObject();
    // Points into the component's own list rather than at a copy, since the run finds the holder
    // by the variable's address.
    GVar* dust = &s.shelf->vars[0];
    // The last five values are plain integers, so position alone decides which is the item,
    // document, objective, global or local ID. Apart from the global's 0 they differ from each
    // other and from the Integer's 7, so a mix-up would show.
    hook.Run({EventValue::FromObject(lampObject), EventValue::FromText("hi"),
              EventValue::FromFloat(0.5f), EventValue::FromInteger(7),
              EventValue::FromBoolean(true), EventValue::FromVector3({1, 2, 3}),
              EventValue::FromComponentVariable(dust), EventValue::FromInteger(1),
              EventValue::FromInteger(2), EventValue::FromInteger(3), EventValue::FromInteger(0),
              EventValue::FromInteger(5)});
    // Asserted rather than expected, because runs[0] below does not exist if nothing ran.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0],
              "Object=Lamp; Text='hi'; Float=0.5; Integer=7; Boolean=1; Vector=(1, 2, 3); "
              "Var=Shelf:0; Item=1; Document=2; Objective=3; Global=0; Local=5");
}

// The values of the first run, one that fits each parameter.
std::vector<EventValue> FittingValues(engine::GameObject* object, GVar* variable) {
    return {EventValue::FromObject(object),
            EventValue::FromText("before"),
            EventValue::FromFloat(2.0f),
            EventValue::FromInteger(4),
            EventValue::FromBoolean(true),
            EventValue::FromVector3({1, 1, 1}),
            EventValue::FromComponentVariable(variable),
            EventValue::FromInteger(1),
            EventValue::FromInteger(2),
            EventValue::FromInteger(3),
            EventValue::FromInteger(0),
            EventValue::FromInteger(5)};
}

// Each row gives parameters values of another kind (or none): every parameter keeps its value
// from before, and the asset still runs.
struct KindMismatch {
    const char* name;
    // May be shorter than the twelve references; the last row below gives no values at all.
    std::vector<EventValue> values;
};

TEST_F(HookRun, AValueOfAnotherKindOrNoValueLeavesTheParameterAsItWas) {
    hook.Run(FittingValues(s.lamp->gameObject(), &s.shelf->vars[0]));
    // A copy rather than a reference, since later runs append to the vector and may move its
    // strings.
    const std::string before = runs.back();

    // In the first row nothing is converted, even between close kinds: the Float parameter is
    // offered the integer 9 and stays 2, and the Boolean parameter is offered the integer 0 and
    // stays 1. In the second row the kinds fit but the pointers are null, and the old object and
    // variable remain.
    const std::vector<KindMismatch> rows = {
        {"other kinds",
         {EventValue::FromText("x"), EventValue::FromFloat(9.0f), EventValue::FromInteger(9),
          EventValue::FromBoolean(false), EventValue::FromInteger(0),
          EventValue::FromObject(s.door->gameObject()), EventValue::FromInteger(0),
          EventValue::FromFloat(9.0f), EventValue::FromBoolean(false), EventValue::FromText("9"),
          EventValue::FromVector3({9, 9, 9}),
          EventValue::FromComponentVariable(&s.drawer->vars[0])}},
        {"missing object and variable",
         {EventValue::FromObject(nullptr), EventValue(), EventValue(), EventValue(), EventValue(),
          EventValue(), EventValue::FromComponentVariable(nullptr)}},
        {"nothing", std::vector<EventValue>(12)},
        {"no values at all", {}},
    };
    for (const KindMismatch& row : rows) {
        SCOPED_TRACE(row.name);
        hook.Run(row.values);
        // Compares with the first run each time. Had one row changed a parameter, the rows after
        // it would fail too, so look at the first failure.
        EXPECT_EQ(runs.back(), before);
    }
    // The fitting run plus one for each row makes 5, so a mismatch drops a value but does not stop
    // the asset.
    EXPECT_EQ(runs.size(), rows.size() + 1);
}

TEST_F(HookRun, AMappingToNothingOrToAForeignOrRetypedParameterSkipsOnlyThatValue) {
    ActionListAsset* asset = hook.actionListAsset.get();
    // Text goes nowhere, Float to a parameter the asset lacks, Integer to the Boolean
    // parameter (a parameter of another type than the reference); the rest as made.
    hook.parameterIDs = {0, -1, 99, 4, 3, 5, 6, 7, 8, 9, 10, 11};
    // Drops what was logged during setup, so that Quiet() below judges this run.
    game.log().Clear();
    // Only five values for twelve references. Value 0 goes to parameter 0 and arrives, value 1
    // maps to -1, value 2 to the absent 99, value 3 (the integer 8) to parameter 4, and value 4
    // (false) to parameter 3.
    hook.Run({EventValue::FromObject(s.lamp->gameObject()), EventValue::FromText("lost"),
              EventValue::FromFloat(3.0f), EventValue::FromInteger(8),
              EventValue::FromBoolean(false)});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(ValueOf(asset, 0), "Lamp");
    EXPECT_EQ(ValueOf(asset, 1), "''");
    EXPECT_EQ(ValueOf(asset, 2), "0");
    // Both the Integer and the Boolean parameter keep the default: neither value fits where
    // it was sent.
    EXPECT_EQ(ValueOf(asset, 3), "-1");
    // Had the integer been converted on its way to the Boolean parameter, this would not read -1.
    EXPECT_EQ(ValueOf(asset, 4), "-1");
    EXPECT_TRUE(Quiet());
}

TEST_F(HookRun, ABooleanArrivesAsOneOrZero) {
    ActionListAsset* asset = hook.actionListAsset.get();
    // Goes back to true at the end, so both directions of change are seen and a value left over
    // from the previous run cannot pass.
    for (bool value : {true, false, true}) {
        // Four empty values hold the places of the earlier references, so that the Boolean lands
        // at index 4.
        hook.Run({EventValue(), EventValue(), EventValue(), EventValue(),
                  EventValue::FromBoolean(value)});
        EXPECT_EQ(ValueOf(asset, 4), value ? "1" : "0");
    }
}

TEST_F(HookRun, AComponentVariableGoesToTheActiveVariablesThatHoldsIt) {
    ActionListAsset* asset = hook.actionListAsset.get();
    // Six empty values come first, because the component variable is reference 6.
    const std::vector<EventValue> none(6);
    // Gives the parameter as it stands after the run. When the variable is refused, that is the
    // value of an earlier call, so the order of the checks below matters.
    auto runWith = [&](GVar* variable) {
        std::vector<EventValue> values = none;
        values.push_back(EventValue::FromComponentVariable(variable));
        hook.Run(values);
        return ValueOf(asset, 6);
    };
    EXPECT_EQ(runWith(&s.drawer->vars[0]), "Drawer:0");
    EXPECT_EQ(runWith(&s.shelf->vars[0]), "Shelf:0");
    // A copy of a variable is held by no component; an inactive holder does not count.
    GVar copy = s.drawer->vars[0];
    // The copy has the same contents but another address, so the search finds no holder and
    // Shelf:0 stays from the call before.
    EXPECT_EQ(runWith(&copy), "Shelf:0");
    s.drawer->gameObject()->SetActive(false);
    // This same variable was accepted as Drawer:0 at the top of the test. Now that its object is
    // inactive, the parameter keeps Shelf:0.
    EXPECT_EQ(runWith(&s.drawer->vars[0]), "Shelf:0");
}

TEST_F(HookRun, WithoutAnAssetNothingRuns) {
    game.log().Clear();
    // Takes away the asset given in SetUp to try a direct run. The second hook below was given
    // none and is reached through the dispatcher.
    hook.actionListAsset = nullptr;
    hook.Run({EventValue::FromInteger(1)});
    EventBeginGame begin;
    begin.Register();
    EventManager::Call_OnBeginGame();
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(Quiet());
}

TEST_F(HookRun, TheAssetStartsInsideTheDispatcher) {
    EventBeginGame begin;
    GiveAsset(begin);
    // Has to be registered before the subscription below, since the test relies on handlers being
    // called in the order they were added.
    begin.Register();
    // Another listener after the hook sees the asset's run already begun.
    bool begunWhenNextHandlerRuns = false;
    // The connection is declared after the flag it writes to, so it is destroyed first and the
    // handler cannot outlive the flag.
    engine::ScopedConnection after =
        EventManager::OnBeginGame.Subscribe([&] { begunWhenNextHandlerRuns = !runs.empty(); });
    EventManager::Call_OnBeginGame();
    EXPECT_TRUE(begunWhenNextHandlerRuns);
}

// --- The mapping ----------------------------------------------------------------------------

struct Fitting {
    const char* name;
    std::vector<int> authored;
    std::vector<int> fitted;
};

TEST(HookMapping, IsFittedToTheReferencesOnEveryRead) {
    // Three references: Character, Held object, In right hand?
    const std::vector<Fitting> rows = {
        {"absent", {}, {-1, -1, -1}},
        {"same length", {4, -1, 2}, {4, -1, 2}},
        {"shorter", {4}, {4, -1, -1}},
        {"longer", {4, 5, 6, 7, 8}, {4, 5, 6}},
    };
    for (const Fitting& row : rows) {
        SCOPED_TRACE(row.name);
        EventCharacterHoldObject hook;
        hook.parameterIDs = row.authored;
        // Reading the mapping fits it to the three references: missing entries become -1, meaning
        // unmapped, and surplus ones are cut from the end.
        EXPECT_EQ(hook.ParameterIDs(), row.fitted);
        // The read also writes the fitted list back to the field, so the authored length is lost
        // after it.
        EXPECT_EQ(hook.parameterIDs, row.fitted);
        // Edited again after a read, it is fitted again.
        hook.parameterIDs.push_back(9);
        EXPECT_EQ(hook.ParameterIDs(), row.fitted);
    }
    // A kind without references ends up with an empty mapping, whatever was authored.
    EventQTE none;
    none.parameterIDs = {1, 2};
    EXPECT_TRUE(none.ParameterIDs().empty());
}

TEST(HookMapping, ReferencesAreKeptFromTheirFirstUse) {
    EventVariableChange hook;
    hook.variableLocation = VariableLocation::Component;
    // This first call builds the references for the Component mode and keeps them. The later
    // switch to Global does not rebuild them, so the mode has to be set before anything asks for
    // them.
    ASSERT_EQ(hook.ParameterReferences().size(), 1u);
    EXPECT_EQ(hook.ParameterReferences()[0].Type, ParameterType::ComponentVariable);
    hook.variableLocation = VariableLocation::Global;
    EXPECT_EQ(hook.ParameterReferences()[0].Label, "Component variable");
}

TEST(HookMapping, TheLabelFallsBackToTheEventName) {
    EventQTE hook;
    hook.qteCondition = EventQTE::QteCondition::Lose;
    EXPECT_EQ(hook.Label(), "OnQTELose");
    hook.label = "Lost the jump";
    EXPECT_EQ(hook.Label(), "Lost the jump");
    hook.id = 4;
    EXPECT_EQ(hook.ID(), 4);
}

// --- Registration -----------------------------------------------------------------------------

TEST_F(HookRun, UnregisteringRemovesExactlyTheHandlersOfItsRegistration) {
    // The events are static and shared by the whole program, so the counts below are taken
    // relative to what was there before.
    const int before = EventManager::OnQTEBegin.HandlerCount() +
                       EventManager::OnQTEWin.HandlerCount() +
                       EventManager::OnQTELose.HandlerCount();
    auto handlers = [&] {
        return EventManager::OnQTEBegin.HandlerCount() + EventManager::OnQTEWin.HandlerCount() +
               EventManager::OnQTELose.HandlerCount() - before;
    };
    EventQTE a;
    EventQTE b;
    a.qteCondition = b.qteCondition = EventQTE::QteCondition::Win;
    GiveAsset(a);
    GiveAsset(b);
    a.Register();
    EXPECT_EQ(handlers(), 3);  // every mode's handler, whatever the mode
    b.Register();
    a.Register();  // registered twice, it runs twice
    // At this point a holds two registrations and b one. A win reaches the Begin, Win and Lose
    // handlers by event, and only the Win handlers run, which gives 2 + 1 = 3 runs.
    EventManager::Call_OnQTEEnd(QTEType::HoldKey, true);
    EXPECT_EQ(runs.size(), 3u);
    a.Unregister();
    // One call undoes one registration: of the nine handlers three go and six remain. Each
    // Register needs its own Unregister, or the hook goes on running.
    EXPECT_EQ(handlers(), 6);
    a.Unregister();
    EXPECT_EQ(handlers(), 3);
    a.Unregister();  // nothing left of a: b keeps its handlers
    EXPECT_EQ(handlers(), 3);
    // Clears the earlier three runs, so the next win counts b alone.
    runs.clear();
    EventManager::Call_OnQTEEnd(QTEType::HoldKey, true);
    EXPECT_EQ(runs.size(), 1u);
    {
        EventQTE gone;
        gone.Register();
    }
    EXPECT_EQ(handlers(), 3);  // a hook that goes away takes its handlers with it
}

TEST_F(HookRun, TheRunnerRegistersItsHooksWhileEnabledSkippingEmptyEntries) {
    engine::GameObject* object = game.host().CreateGameObject("Runner");
    // Made inactive before the component is added, so that enabling happens once the list is
    // filled rather than while it is empty.
    object->SetActive(false);
    auto* runner = object->AddComponent<EventRunner>();
    auto hookA = std::make_unique<EventBeginGame>();
    auto hookB = std::make_unique<EventBeginGame>();
    // The assets are given before the hooks move into the runner, because the local pointers are
    // null afterwards.
    GiveAsset(*hookA);
    GiveAsset(*hookB);
    runner->events.push_back(std::move(hookA));
    runner->events.push_back(nullptr);
    runner->events.push_back(std::move(hookB));

    // Activating the object enables the runner, which registers both hooks and steps over the null
    // entry between them.
    object->SetActive(true);
    EventManager::Call_OnBeginGame();
    EXPECT_EQ(runs.size(), 2u);
    object->SetActive(false);
    EventManager::Call_OnBeginGame();
    EXPECT_EQ(runs.size(), 2u);
}

// Notes its registrations.
class CountingHook : public EventBase {
public:
    // Keeps a reference, so the counter has to outlive the hook.
    explicit CountingHook(int& live) : live_(live) {}
    // Replaces the base's bookkeeping entirely, so the counter is the sole trace of a
    // registration.
    void Register() override { ++live_; }
    void Unregister() override { --live_; }
    std::vector<std::string> EditorNames() const override { return {}; }
    std::string EventName() const override { return {}; }
    std::string ConditionHelp() const override { return {}; }

private:
    int& live_;
};

TEST(HookRunner, WithoutTheSettingsAssetRegistersNothing) {
    KickStarter::settingsManager(nullptr);
    // Makes sure the getter really gives null after the reset. Otherwise the check for no
    // registrations would test something else.
    ASSERT_EQ(KickStarter::settingsManager(), nullptr);
    int live = 0;
    EventRunner runner;
    runner.events.push_back(std::make_unique<CountingHook>(live));
    // Called by hand, since this runner sits on no object that could enable it.
    runner.OnEnable();
    EXPECT_EQ(live, 0);
    SettingsManager settings;
    KickStarter::settingsManager(&settings);
    runner.OnEnable();
    EXPECT_EQ(live, 1);
    runner.OnDisable();
    EXPECT_EQ(live, 0);
    // The settings object is local to this test, so the shared pointer is cleared before it goes
    // out of scope.
    KickStarter::settingsManager(nullptr);
}

// --- Built by "type" ----------------------------------------------------------------------------

class HookData : public HookFixture {};

TEST_F(HookData, SettingsHooksAreBuiltByTypeAndLiveWhileTheScenesEventManagerIsEnabled) {
    // The text begins with a comma because it continues a list of settings members. It holds a
    // full hook, a null entry and a second hook.
    Start(R"(, "events": [
        {"type": "EventInventoryAddRemove", "label": "Got it", "id": 3, "itemID": 1,
         "actionListAsset": {"asset": "ActionLists/Noted"}, "parameterIDs": [0, 1]},
        null,
        {"type": "EventBeginGame", "id": 4}])");
    SettingsManager* settings = KickStarter::settingsManager();
    // The null entry keeps its place in the list, so indexes match the authored order.
    ASSERT_EQ(settings->events.size(), 3u);
    auto* hook = dynamic_cast<EventInventoryAddRemove*>(settings->events[0].get());
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->Label(), "Got it");
    EXPECT_EQ(hook->ID(), 3);
    EXPECT_EQ(hook->itemID, 1);
    // The mode was not given in the data, so it stays at the hook's default.
    EXPECT_EQ(hook->addRemove, EventInventoryAddRemove::AddRemove::Add);
    // IDs 3 and 4 are taken, yet the answer is 0, so the search fills gaps from below instead of
    // continuing after the highest.
    EXPECT_EQ(settings->GetNextAvailableEventID(), 0);

    ASSERT_NE(hook->actionListAsset.get(), nullptr);
    game.log().Clear();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    InvInstance lamp(1, 2);
    EventManager::Call_OnChangeInventory(inventory->playerInvCollection.get(), &lamp,
                                         InventoryEventType::Add, 2);
    // The hook was not registered by this test, so the run shows that the scene's event manager
    // did it. Item and Amount are the asset's own parameters 0 and 1, reached through the authored
    // mapping.
    EXPECT_EQ(runs, (std::vector<std::string>{"Item=1; Amount=2"}));
    EXPECT_TRUE(Quiet());
}

TEST_F(HookData, SceneHooksLinkTheirFiltersToSceneObjects) {
    // The filter names an object by ID and a component type on it. The checks below expect it to
    // be linked to the Gate hotspot when the scene loads.
    Start("", R"({"name": "Hooks", "components": [{"type": "EventRunner", "events": [
        {"type": "EventHotspotInteract", "hotspot": {"object": 11, "component": "Hotspot"},
         "actionListAsset": {"asset": "ActionLists/Noted"}}]}]})");
    auto* runner = engine::FindFirst<EventRunner>();
    ASSERT_NE(runner, nullptr);
    ASSERT_EQ(runner->events.size(), 1u);
    auto* hook = dynamic_cast<EventHotspotInteract*>(runner->events[0].get());
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->hotspot.get(), s.gate);
    // The sentence can use the hotspot's display name because the link is already resolved.
    EXPECT_EQ(hook->ConditionHelp(), "Whenever hotspot 'Iron gate' is interacted with.");
}

}  // namespace
}  // namespace QV::hooktest
