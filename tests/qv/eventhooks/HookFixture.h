/*
 * Builds a small game as JSON files, loads it, opens its one scene and then records every action
 * list that begins from an asset. A test calls Start, hands a hook an asset from GiveAsset or
 * MakeAsset, raises an event and compares the strings in runs. Between the two, the
 * OnBeginActionList subscription passes each list to Note, which turns its parameters into text
 * with Describe. The subjects, the subscription and the recorded runs are set up by Start, so
 * nothing is noted before it.
 */
#pragma once
// A started framework with the subjects designer hooks filter on (hotspots, containers,
// conversations, cameras, characters, draggables, tracks, Variables components, a scene item,
// items, a document and an objective), and assets that note every run with the values their
// parameters hold as "Label=value; ..." ("(no values)" for an asset without parameters).

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/EventConnection.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Player.h"
#include "qv/control/Hotspot.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/eventhooks/EventBase.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/SceneItem.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/speech/Conversation.h"
#include "qv/variables/Variables.h"
#include "tests/support/TestGame.h"

namespace QV::hooktest {

// Ends at once: an asset needs an action to run.
class HookTestAction : public Action {
public:
    float Run() override { return 0.0f; }

    // The action has no fields of its own to visit, so only the base is reflected.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
    }
};

// The scene objects hooks are filtered on, found by name after the scene opens.
struct Subjects {
    // Plain pointers that own nothing: null until FindSubjects fills them at the end of Start.
    Hotspot* door = nullptr;  // "Door"
    Hotspot* gate = nullptr;  // "Gate", shown as "Iron gate"
    Container* chest = nullptr;
    Container* trunk = nullptr;
    Conversation* chat = nullptr;
    Conversation* talk = nullptr;
    _Camera* camA = nullptr;
    _Camera* camB = nullptr;
    // Bob and Ann carry NPC components in the scene and are looked up through the base type Char.
    Char* bob = nullptr;
    Char* ann = nullptr;
    Player* hero = nullptr;
    DragBase* crate = nullptr;
    DragBase* box = nullptr;
    DragTrack* rail = nullptr;
    DragTrack* slot = nullptr;
    // Both components use variable ID 0, so the ID alone does not tell them apart; a filter has to
    // compare the component as well.
    Variables* shelf = nullptr;   // holds "Dust" (ID 0)
    Variables* drawer = nullptr;  // holds "Fluff" (ID 0)
    SceneItem* lamp = nullptr;
};

// SetUp only registers types. Each test calls Start itself, because its settings and extra objects
// have to be in the JSON before the game is loaded.
class HookFixture : public testing::Test {
protected:
    void SetUp() override {
        // The JSON names its components and assets by type, so the types have to be registered
        // before Start loads anything.
        RegisterAllTypes();
        // A local static is initialised once per process, so the test action is registered a
        // single time although SetUp runs for each test.
        static const bool registered = [] {
            engine::TypeRegistry::Register<HookTestAction>("HookTestAction");
            return true;
        }();
        (void)registered;
    }

    // Settings-manager fields are JSON members, each starting with ", "; `objects` adds
    // scene objects (ids from 100 are free).
    void Start(const std::string& settings = "", const std::string& objects = "") {
        // Each name serves as file name, as type and, with a lower-case first letter, as field of
        // References: SpeechManager gives the field speechManager, which points to
        // Managers/SpeechManager.
        static const char* const kManagers[] = {
            "SceneManager",     "SettingsManager", "ActionsManager", "VariablesManager",
            "InventoryManager", "SpeechManager",   "CursorManager",  "MenuManager"};
        // Left without its closing brace until the loop has appended one field per manager.
        std::string references = R"({"type": "References")";
        for (const char* m : kManagers) {
            std::string field(m);
            // The inner cast keeps the argument in the range tolower accepts, since a negative
            // char would be undefined behaviour.
            field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
            references += ", \"" + field + "\": {\"asset\": \"Managers/" + m + "\"}";
            // Spliced in directly after the type member, so it must be empty or begin with a
            // comma. Managers without extras end up holding just their type.
            std::string extra;
            if (std::string(m) == "SettingsManager") extra = settings;
            if (std::string(m) == "VariablesManager") extra = kGlobals;
            if (std::string(m) == "InventoryManager") extra = kInventory;
            game.Write(std::string("Resources/Managers/") + m + ".json",
                       std::string("{\"type\": \"") + m + "\"" + extra + "}");
        }
        game.Write("Resources/References.json", references + "}");
        // An asset that scene or settings JSON can refer to by its resource path, unlike those
        // from MakeAsset, which exist only in memory. A run with item 1 and amount 3 is noted as
        // "Item=1; Amount=3".
        game.Write("Resources/ActionLists/Noted.json", R"({"type": "ActionListAsset",
            "actionListType": "RunInBackground", "useParameters": true,
            "actions": [{"type": "HookTestAction"}],
            "parameters": [{"label": "Item", "ID": 0, "parameterType": "InventoryItem"},
                           {"label": "Amount", "ID": 1, "parameterType": "Integer"}]})");
        std::string scene = std::string(kSubjects);
        // The comma is added only when something follows, because a trailing comma is not valid
        // JSON.
        if (!objects.empty()) scene += ", " + objects;
        game.Write("Scenes/Main.json", "{\"objects\": [" + scene + "]}");
        // A failed ASSERT leaves Start but not the test that called it, so after a failed load the
        // pointers in s are still null.
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        FindSubjects();
        // Subscribed last, so action lists that begin while the scene opens are not in runs. The
        // lambda uses this, and the connection is kept in the fixture.
        connections.push_back(EventManager::OnBeginActionList.Subscribe(
            [this](ActionList* list, ActionListAsset* asset, int, bool) { Note(list, asset); }));
    }

    // An asset with one parameter per reference of the hook (IDs 0.., labelled and typed as
    // the references), mapped in order and given to the hook.
    ActionListAsset* GiveAsset(EventBase& hook) {
        // The asset stays owned by assets; the hook gets a plain pointer. Position i in
        // parameterIDs belongs to reference i of the hook, so both must keep the same order.
        ActionListAsset* asset = MakeAsset();
        std::vector<int> ids;
        for (const auto& reference : hook.ParameterReferences()) {
            // The size before the push is the next ID: the first reference gets 0, the second 1.
            ActionParameter parameter(static_cast<int>(ids.size()));
            parameter.label = reference.Label;
            parameter.parameterType = reference.Type;
            asset->parameters.push_back(parameter);
            ids.push_back(parameter.ID);
        }
        // A hook without references gets an asset without parameters, whose runs are noted as "(no
        // values)".
        asset->useParameters = !ids.empty();
        hook.actionListAsset = asset;
        hook.parameterIDs = ids;
        return asset;
    }

    // An asset whose runs are noted; parameters are the test's to add.
    ActionListAsset* MakeAsset() {
        auto asset = std::make_unique<ActionListAsset>();
        asset->name = "Hooked";
        asset->actionListType = ActionListType::RunInBackground;
        asset->actions.push_back(std::make_unique<HookTestAction>());
        // Moving the unique_ptr does not move the asset, so pointers returned earlier stay valid
        // when the vector grows.
        assets.push_back(std::move(asset));
        return assets.back().get();
    }

public:
    // Gives the text after the equals sign in a noted run. A parameter type whose value is kept in
    // a field other than intValue needs its own branch, or the text will show intValue instead.
    static std::string Describe(const ActionParameter& p) {
        switch (p.parameterType) {
            case ParameterType::GameObject:
                return p.gameObject ? p.gameObject->name : "none";
            case ParameterType::String:
                return "'" + p.stringValue + "'";
            case ParameterType::Float:
                // The g format drops trailing zeros: 2.0 is written as 2 and 1.5 as 1.5.
                return fmt::format("{:g}", p.floatValue);
            case ParameterType::Vector3:
                return fmt::format("({:g}, {:g}, {:g})", p.vector3Value.x, p.vector3Value.y,
                                   p.vector3Value.z);
            case ParameterType::ComponentVariable:
                // Object name and variable ID: "Dust" on the shelf becomes Shelf:0. Without a
                // component, or without an object under it, the name part is none.
                return (p.variables && p.variables->gameObject() ? p.variables->gameObject()->name
                                                                 : std::string("none")) +
                       ":" + std::to_string(p.intValue);
            default:
                return std::to_string(p.intValue);
        }
    }

protected:
    // No warning or error since the last Clear: hooks never log.
    bool Quiet() {
        return game.log().Count(engine::LogType::Warning) == 0 &&
               game.log().Count(engine::LogType::Error) == 0;
    }

    Subjects s;
    // One entry per noted run, in the order the lists began.
    std::vector<std::string> runs;
    std::vector<std::unique_ptr<ActionListAsset>> assets;
    std::vector<engine::ScopedConnection> connections;
    // Declared last and therefore destroyed first, while the assets that hooks point to and the
    // runs that Note appends to still exist.
    qvtest::TestGame game;

private:
    static constexpr const char* kGlobals =
        R"(, "vars": [{"label": "Visits", "id": 0, "type": "Integer"},)"
        R"( {"label": "Coins", "id": 1, "type": "Integer"}])";
    // Items use IDs 0 and 1, the document 2 and the objective 3, so these do not overlap. The
    // objective's states are numbered separately, from 0 to 3.
    static constexpr const char* kInventory =
        R"(, "items": [{"id": 0, "label": "Key"}, {"id": 1, "label": "Lamp"}],)"
        R"( "documents": [{"ID": 2, "title": "Letter"}],)"
        R"( "objectives": [{"ID": 3, "title": "Escape", "states": [)"
        R"({"ID": 0, "label": "Started", "stateType": "Active"},)"
        R"( {"ID": 1, "label": "Completed", "stateType": "Complete"},)"
        R"( {"ID": 2, "label": "Halfway", "stateType": "Active"},)"
        R"( {"ID": 3, "label": "Lost", "stateType": "Fail"}]}])";
    // Has no enclosing brackets, since Start adds them and may append more objects first. IDs 10
    // to 27 are taken here. The names must match those in FindSubjects, or its assertion fails.
    static constexpr const char* kSubjects = R"(
        {"name": "GameEngine", "components": [
            {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
            {"type": "SceneSettings"}, {"type": "ActionListManager"}, {"type": "EventManager"},
            {"type": "LocalVariables", "localVars": [{"label": "Lit", "id": 5, "type": "Integer"}]}]},
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "MainCamera"}]},
        {"name": "Door", "id": 10, "components": [{"type": "Hotspot"}]},
        {"name": "Gate", "id": 11, "components": [{"type": "Hotspot", "hotspotName": "Iron gate"}]},
        {"name": "Chest", "id": 12, "components": [{"type": "Container"}]},
        {"name": "Trunk", "id": 13, "components": [{"type": "Container"}]},
        {"name": "Chat", "id": 14, "components": [{"type": "Conversation"}]},
        {"name": "Talk", "id": 15, "components": [{"type": "Conversation"}]},
        {"name": "CamA", "id": 16, "components": [{"type": "_Camera"}]},
        {"name": "CamB", "id": 17, "components": [{"type": "_Camera"}]},
        {"name": "Bob", "id": 18, "components": [{"type": "NPC"}]},
        {"name": "Ann", "id": 19, "components": [{"type": "NPC"}]},
        {"name": "Hero", "id": 20, "components": [{"type": "Player"}]},
        {"name": "Crate", "id": 21, "components": [{"type": "DragBase"}]},
        {"name": "Box", "id": 22, "components": [{"type": "DragBase"}]},
        {"name": "Rail", "id": 23, "components": [{"type": "DragTrack"}]},
        {"name": "Slot", "id": 24, "components": [{"type": "DragTrack"}]},
        {"name": "Shelf", "id": 25, "components": [{"type": "Variables", "vars": [{"label": "Dust", "id": 0, "type": "Integer"}]}]},
        {"name": "Drawer", "id": 26, "components": [{"type": "Variables", "vars": [{"label": "Fluff", "id": 0, "type": "Integer"}]}]},
        {"name": "Lamp", "id": 27, "components": [{"type": "SceneItem"}]})";

    // Returns the first T whose object has this name, or null if there is none. T may be a base
    // class, as with Char for the NPCs.
    template <class T>
    static T* Named(const std::string& name) {
        for (T* t : engine::FindAll<T>(false)) {
            if (t->gameObject() && t->gameObject()->name == name) return t;
        }
        return nullptr;
    }

    void FindSubjects() {
        s.door = Named<Hotspot>("Door");
        s.gate = Named<Hotspot>("Gate");
        s.chest = Named<Container>("Chest");
        s.trunk = Named<Container>("Trunk");
        s.chat = Named<Conversation>("Chat");
        s.talk = Named<Conversation>("Talk");
        s.camA = Named<_Camera>("CamA");
        s.camB = Named<_Camera>("CamB");
        s.bob = Named<Char>("Bob");
        s.ann = Named<Char>("Ann");
        s.hero = Named<Player>("Hero");
        s.crate = Named<DragBase>("Crate");
        s.box = Named<DragBase>("Box");
        s.rail = Named<DragTrack>("Rail");
        s.slot = Named<DragTrack>("Slot");
        s.shelf = Named<Variables>("Shelf");
        s.drawer = Named<Variables>("Drawer");
        s.lamp = Named<SceneItem>("Lamp");
        // One check for all lookups: a name or component that no longer matches kSubjects stops
        // here instead of as a null pointer in some test.
        ASSERT_TRUE(s.door && s.gate && s.chest && s.trunk && s.chat && s.talk && s.camA &&
                    s.camB && s.bob && s.ann && s.hero && s.crate && s.box && s.rail && s.slot &&
                    s.shelf && s.drawer && s.lamp);
        // A player that is already set is kept; Hero only fills the gap.
        if (!KickStarter::player()) KickStarter::player(s.hero);
    }

    void Note(ActionList* list, ActionListAsset* asset) {
        // Lists that do not come from an asset are ignored, so runs holds asset runs only.
        if (!asset || !list) return;
        std::string values;
        // Reads the parameters of the running list, not of the asset, since these are the values
        // this run was given.
        for (const ActionParameter& p : list->parameters) {
            if (!values.empty()) values += "; ";
            values += p.label + "=" + Describe(p);
        }
        // Each parameter adds at least an equals sign, so an empty text can only mean that there
        // were none.
        runs.push_back(values.empty() ? "(no values)" : values);
    }
};

}  // namespace QV::hooktest
