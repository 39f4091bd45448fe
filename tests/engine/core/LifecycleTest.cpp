#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestGame.h"
#include "tests/support/TraceBehaviour.h"

namespace engine {
namespace {

using qvtest::TraceBehaviour;
using Lines = std::vector<std::string>;

class Lifecycle : public testing::Test {
protected:
    void SetUp() override {
        TraceBehaviour::Register();
        TraceBehaviour::trace().clear();
    }
    Lines& trace() { return TraceBehaviour::trace(); }
    qvtest::TestGame game;
};

// Classes and the passes the host calls them in: only the callbacks a class (or a base
// between it and Behaviour) overrides; a callback it cannot name stays called.
struct NoPasses : Behaviour {};
struct LateOnly : Behaviour {
    int late = 0;
    void LateUpdate() override { ++late; }
};
struct LateAndUpdate : LateOnly {
    int updates = 0;
    void Update() override { ++updates; }
};
class HiddenGUI : public Behaviour {
    void OnGUI() override {}
};
static_assert(FramePassesOf<NoPasses>() == 0);
static_assert(FramePassesOf<LateOnly>() == kLateUpdatePass);
static_assert(FramePassesOf<LateAndUpdate>() == (kLateUpdatePass | kUpdatePass));
static_assert(FramePassesOf<HiddenGUI>() == kGUIPass);

TEST_F(Lifecycle, BehavioursAreCalledInThePassesTheyOverride) {
    auto* derived = game.host().CreateGameObject("D")->AddComponent<LateAndUpdate>();
    auto* gone = game.host().CreateGameObject("G")->AddComponent<LateOnly>();
    EXPECT_EQ(derived->framePasses(), kLateUpdatePass | kUpdatePass);
    game.Step();
    game.host().DestroyImmediate(gone->gameObject());
    game.Step();
    EXPECT_EQ(derived->updates, 2);
    EXPECT_EQ(derived->late, 2);
}

// The host lists woken behaviours by their own class, in wake order; one that goes away
// leaves an empty entry until the end of the frame, and a subclass has a list of its own.
TEST_F(Lifecycle, BehavioursAreListedByTheirOwnClassInTheOrderTheyWoke) {
    Host& host = game.host();
    auto* first = host.CreateGameObject("A")->AddComponent<LateOnly>();
    auto* derived = host.CreateGameObject("B")->AddComponent<LateAndUpdate>();
    GameObject* sleeping = host.CreateGameObject("C");
    sleeping->SetActive(false);
    auto* late = sleeping->AddComponent<LateOnly>();
    auto* second = host.CreateGameObject("D")->AddComponent<LateOnly>();
    EXPECT_EQ(host.BehavioursOfType(typeid(LateOnly)),
              (std::vector<Behaviour*>{first, second}));
    EXPECT_EQ(host.BehavioursOfType(typeid(LateAndUpdate)), (std::vector<Behaviour*>{derived}));
    EXPECT_TRUE(host.BehavioursOfType(typeid(NoPasses)).empty());

    sleeping->SetActive(true);
    host.DestroyImmediate(first->gameObject());
    EXPECT_EQ(host.BehavioursOfType(typeid(LateOnly)),
              (std::vector<Behaviour*>{nullptr, second, late}));
    game.Step();
    EXPECT_EQ(host.BehavioursOfType(typeid(LateOnly)), (std::vector<Behaviour*>{second, late}));
    host.DestroyImmediate(late->gameObject());
    game.Step();
    EXPECT_EQ(host.BehavioursOfType(typeid(LateOnly)), (std::vector<Behaviour*>{second}));
}

// Two objects, the first with two scripts and a child: callbacks go object by object in file
// order, component by component, and every Start precedes the first Update.
TEST_F(Lifecycle, SceneLoadRunsAwakeEnableObjectByObjectThenStartBeforeUpdate) {
    game.Write("Scenes/Main.json", R"({"objects": [
        {"name": "A", "id": 1, "components": [
            {"type": "TraceBehaviour", "label": "A1"},
            {"type": "TraceBehaviour", "label": "A2", "enabled": false}],
         "children": [{"name": "C", "components": [{"type": "TraceBehaviour", "label": "C"}]}]},
        {"name": "B", "components": [{"type": "TraceBehaviour", "label": "B"}]},
        {"name": "Off", "active": false, "components": [{"type": "TraceBehaviour", "label": "Off"}]}
    ]})");
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    EXPECT_EQ(trace(), (Lines{"A1.Awake", "A1.OnEnable", "A2.Awake", "C.Awake", "C.OnEnable",
                              "B.Awake", "B.OnEnable", "A1.Start", "C.Start", "B.Start",
                              "A1.Update", "C.Update", "B.Update", "A1.LateUpdate", "C.LateUpdate",
                              "B.LateUpdate"}));
    EXPECT_EQ(GameObject::Find("A/C"), GameObject::Find("C"));
    EXPECT_EQ(GameObject::Find("Off"), nullptr);  // inactive objects are not found by name
}

TEST_F(Lifecycle, InactiveObjectWakesWhenActivatedAndDisabledScriptStartsWhenEnabled) {
    game.Write("Scenes/Main.json", R"({"objects": [
        {"name": "Off", "active": false, "components": [{"type": "TraceBehaviour", "label": "Off", "traceUpdates": false}]},
        {"name": "Lazy", "components": [{"type": "TraceBehaviour", "label": "Lazy", "enabled": false, "traceUpdates": false}]}
    ]})");
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    EXPECT_EQ(trace(), (Lines{"Lazy.Awake"}));
    trace().clear();

    FindFirst<TraceBehaviour>(false)->gameObject()->SetActive(true);
    EXPECT_EQ(trace(), (Lines{"Off.Awake", "Off.OnEnable"}));
    auto all = FindAll<TraceBehaviour>(false);
    ASSERT_EQ(all.size(), 2u);
    all[1]->enabled(true);
    EXPECT_EQ(trace(), (Lines{"Off.Awake", "Off.OnEnable", "Lazy.OnEnable"}));
    game.Step();
    // Starts follow the order the scripts woke in: Lazy woke with the scene.
    EXPECT_EQ(trace(), (Lines{"Off.Awake", "Off.OnEnable", "Lazy.OnEnable", "Lazy.Start", "Off.Start"}));

    trace().clear();
    all[0]->gameObject()->SetActive(false);
    all[0]->gameObject()->SetActive(true);
    game.Step();
    EXPECT_EQ(trace(), (Lines{"Off.OnDisable", "Off.OnEnable"}));  // Awake and Start run once
}

TEST_F(Lifecycle, AddComponentAndInstantiateWakeBeforeReturning) {
    game.Write("Resources/Templates/Crate.json", R"({"type": "GameObject", "name": "Crate",
        "components": [{"type": "TraceBehaviour", "label": "Crate", "traceUpdates": false}],
        "children": [{"name": "Lid", "id": 2, "components": [{"type": "TraceBehaviour", "label": "Lid", "traceUpdates": false}]}]})");
    ASSERT_TRUE(game.Load({}));
    GameObject* g = game.host().CreateGameObject("Made");
    auto* t = g->AddComponent<TraceBehaviour>();
    t->label = "late";  // Awake already ran with the default label
    EXPECT_EQ(trace(), (Lines{"trace.Awake", "trace.OnEnable"}));

    trace().clear();
    auto* crate = game.host().resources().Load<GameObject>("Templates/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(trace().empty());  // templates stay inert
    GameObject* copy = game.host().Instantiate(*crate);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Crate(Clone)");
    EXPECT_EQ(trace(), (Lines{"Crate.Awake", "Crate.OnEnable", "Lid.Awake", "Lid.OnEnable"}));
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name, "Lid");

    // Links inside the copy point into it; links to other live objects stay as they were.
    GameObject* outside = game.host().CreateGameObject("Outside");
    auto* source = game.host().CreateGameObject("Source");
    auto* script = source->AddComponent<TraceBehaviour>();
    script->other = outside;
    script->peer = script;
    GameObject* copied = game.host().Instantiate(*source);
    auto* copiedScript = copied->GetComponent<TraceBehaviour>();
    EXPECT_EQ(copiedScript->other.get(), outside);
    EXPECT_EQ(copiedScript->peer.get(), copiedScript);
}

TEST_F(Lifecycle, DestroyWaitsForEndOfFrameAndDestroyImmediateDoesNot) {
    ASSERT_TRUE(game.Load({}));
    GameObject* parent = game.host().CreateGameObject("Parent");
    parent->AddComponent<TraceBehaviour>()->label = "P";
    GameObject* child = game.host().CreateGameObject("Child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<TraceBehaviour>()->label = "C";
    game.Step();
    trace().clear();

    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    game.host().Destroy(parent);
    EXPECT_TRUE(parentRef);  // still present until the frame ends
    EXPECT_TRUE(trace().empty());
    game.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(trace(), (Lines{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
                              "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));

    GameObject* other = game.host().CreateGameObject("Other");
    auto* script = other->AddComponent<TraceBehaviour>();
    Ref<TraceBehaviour> scriptRef(script);
    trace().clear();
    game.host().DestroyImmediate(script);
    EXPECT_FALSE(scriptRef);
    EXPECT_EQ(trace(), (Lines{"trace.OnDisable", "trace.OnDestroy"}));
    EXPECT_EQ(other->GetComponent<TraceBehaviour>(), nullptr);
}

// Behaviours waiting for their first frame: one destroyed before it never starts, one disabled
// keeps waiting through frames while others leave the queue, and the rest start in wake order.
TEST_F(Lifecycle, BehavioursGoneBeforeTheirFirstFrameNeverStart) {
    ASSERT_TRUE(game.Load({}));
    const auto make = [&](const char* label) {
        auto* t = game.host().CreateGameObject(label)->AddComponent<TraceBehaviour>();
        t->label = label;
        t->traceUpdates = false;
        return t;
    };
    std::vector<TraceBehaviour*> scripts;
    for (const char* label : {"A", "B", "C", "D", "E", "F"}) scripts.push_back(make(label));
    scripts[2]->enabled(false);
    game.host().DestroyImmediate(scripts[1]->gameObject());
    game.host().DestroyImmediate(scripts[4]);
    trace().clear();
    game.Step();
    EXPECT_EQ(trace(), (Lines{"A.Start", "D.Start", "F.Start"}));

    // C waited while the others left; a newcomer queues behind it.
    make("G");
    scripts[2]->enabled(true);
    trace().clear();
    game.Step();
    EXPECT_EQ(trace(), (Lines{"C.Start", "G.Start"}));

    // One that waits across frames (and the host's tidying at their ends) can still go.
    TraceBehaviour* waiting = make("H");
    waiting->enabled(false);
    game.Step();
    game.host().DestroyImmediate(scripts[0]->gameObject());
    game.Step();
    game.host().DestroyImmediate(waiting->gameObject());
    make("I");
    trace().clear();
    game.Step();
    EXPECT_EQ(trace(), (Lines{"I.Start"}));
}

// Component lookups are remembered per object: every change to the list must show in the
// next answer, for the type asked and for its bases.
TEST_F(Lifecycle, ComponentLookupsFollowTheComponentList) {
    ASSERT_TRUE(game.Load({}));
    GameObject* g = game.host().CreateGameObject("Holder");
    EXPECT_EQ(g->GetComponent<LateOnly>(), nullptr);
    EXPECT_EQ(g->GetComponent<Behaviour>(), nullptr);

    auto* late = g->AddComponent<LateAndUpdate>();
    EXPECT_EQ(g->GetComponent<LateOnly>(), late);  // a base of the one added
    EXPECT_EQ(g->GetComponent<LateAndUpdate>(), late);
    EXPECT_EQ(g->GetComponent<Behaviour>(), late);
    EXPECT_EQ(g->GetComponent<Transform>(), g->transform());

    auto* second = g->AddComponent<LateOnly>();
    std::vector<LateOnly*> all;
    g->GetComponents(all);
    EXPECT_EQ(all, (std::vector<LateOnly*>{late, second}));

    game.host().DestroyImmediate(late);
    EXPECT_EQ(g->GetComponent<LateOnly>(), second);
    EXPECT_EQ(g->GetComponent<LateAndUpdate>(), nullptr);

    game.host().Destroy(second);
    EXPECT_EQ(g->GetComponent<LateOnly>(), second);  // present until the frame ends
    game.Step();
    EXPECT_EQ(g->GetComponent<LateOnly>(), nullptr);
    EXPECT_EQ(g->GetComponent<Behaviour>(), nullptr);
    all.clear();
    g->GetComponents(all);
    EXPECT_TRUE(all.empty());
}

TEST_F(Lifecycle, SceneLinksResolveToObjectsAndComponentsOfTheSameFile) {
    game.Write("Scenes/Main.json", R"({"objects": [
        {"name": "A", "id": 1, "components": [{"type": "TraceBehaviour", "label": "A", "other": {"object": 2},
                                                "peer": {"object": 2, "component": "TraceBehaviour"}}]},
        {"name": "B", "id": 2, "components": [{"type": "TraceBehaviour", "label": "B", "other": {"object": 99}}]}
    ]})");
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    auto all = FindAll<TraceBehaviour>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->other.get(), all[1]->gameObject());
    EXPECT_EQ(all[0]->peer.get(), all[1]);
    EXPECT_FALSE(all[1]->other);
    EXPECT_TRUE(game.log().Contains(LogType::Warning, "other"));
}

TEST_F(Lifecycle, SendMessageReachesOnlyListedHandlers) {
    ASSERT_TRUE(game.Load({}));
    GameObject* g = game.host().CreateGameObject("Target");
    auto* t = g->AddComponent<TraceBehaviour>();
    trace().clear();
    g->SendMessage("SetLabel", std::string("renamed"));
    g->SendMessage("Ping");
    EXPECT_EQ(trace(), (Lines{"renamed.Ping"}));
    EXPECT_EQ(t->label, "renamed");
    g->SendMessage("Awake");  // lifecycle callbacks are not message handlers
    EXPECT_TRUE(game.log().Contains(LogType::Error, "SendMessage Awake has no receiver!"));
    g->SendMessage("Nothing", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(game.log().Count(LogType::Error), 1);
}

}  // namespace
}  // namespace engine
