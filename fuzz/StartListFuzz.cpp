// libFuzzer target for start lists: the input is a list of actions as the sample's list files
// hold them ({"actions": [...]} or a bare array). Each action becomes one of the catalogue's
// kinds (its own when "type" names one, else a kind picked from the text), its numbers,
// enumerations and switches taken from the input where they fit the kind; its outputs are
// kept, so the list may branch, loop and start itself. The list runs in a headless game with
// a player and a character, hotspot and marker of Constant ID 99 for a bounded number of
// frames: never a crash, a hang or growth without end.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "fuzz/ActionFieldValues.h"
#include "fuzz/FuzzGameFolder.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"

namespace {

using fuzzing::ActionFieldValues;

constexpr std::size_t kMaxActions = 24;
constexpr int kFrames = 30;

std::vector<std::pair<std::string, std::string>> GameFiles() {
    static const char* const kManagers[] = {
        "SceneManager",     "SettingsManager", "ActionsManager", "VariablesManager",
        "InventoryManager", "SpeechManager",   "CursorManager",  "MenuManager"};
    std::vector<std::pair<std::string, std::string>> files;
    std::string references = R"({"type": "References")";
    for (const char* m : kManagers) {
        std::string field(m);
        field[0] = static_cast<char>(field[0] - 'A' + 'a');
        references += ", \"" + field + "\": {\"asset\": \"Managers/" + m + "\"}";
        files.push_back({std::string("Resources/Managers/") + m + ".json",
                         std::string("{\"type\": \"") + m + "\"}"});
    }
    files.push_back({"Resources/References.json", references + "}"});
    files.push_back({"Scenes/Main.json", R"({"objects": [
        {"name": "GameEngine", "components": [{"type": "KickStarter"},
            {"type": "MultiSceneChecker"}, {"type": "PlayerInput"}, {"type": "SceneSettings"},
            {"type": "LocalVariables"}, {"type": "ActionListManager"}, {"type": "EventManager"}]},
        {"name": "Camera", "tag": "MainCamera",
         "components": [{"type": "Camera"}, {"type": "MainCamera"}]},
        {"name": "Hero", "components": [{"type": "Player"}]},
        {"name": "Ninety-nine", "components": [{"type": "ConstantID", "constantID": 99},
            {"type": "NPC"}, {"type": "Hotspot"}, {"type": "Marker"}]},
        {"name": "Start", "components": [{"type": "ConstantID", "constantID": 1000},
            {"type": "Cutscene", "actionListType": "RunInBackground"}]}]})"});
    return files;
}

const ActionFieldValues::Kind& KindFor(const nlohmann::json& authored) {
    const auto& kinds = ActionFieldValues::Kinds();
    const auto type = authored.find("type");
    if (type != authored.end() && type->is_string()) {
        const std::string& name = type->get_ref<const std::string&>();
        for (const ActionFieldValues::Kind& kind : kinds) {
            if (kind.className == name) return kind;
        }
        return kinds[std::hash<std::string>{}(name) % kinds.size()];
    }
    return kinds[authored.size() % kinds.size()];
}

// The kind's defaults with the input's values wherever they have the field's type.
nlohmann::json FieldsFor(const ActionFieldValues::Kind& kind, const nlohmann::json& authored) {
    nlohmann::json fields = kind.defaults;
    for (const ActionFieldValues::Field& field : kind.fields) {
        const auto value = authored.find(field.name);
        if (value == authored.end()) continue;
        if (value->is_number() || (field.isEnum && value->is_string())) fields[field.name] = *value;
    }
    for (const std::string& name : kind.switches) {
        const auto value = authored.find(name);
        if (value != authored.end() && value->is_boolean()) fields[name] = *value;
    }
    const auto endings = authored.find("endings");
    if (endings != authored.end() && endings->is_array()) fields["endings"] = *endings;
    return fields;
}

std::vector<std::unique_ptr<QV::Action>> ActionsFrom(const nlohmann::json& input) {
    std::vector<std::unique_ptr<QV::Action>> actions;
    const nlohmann::json* list = &input;
    if (input.is_object()) {
        const auto found = input.find("actions");
        if (found == input.end()) return actions;
        list = &*found;
    }
    if (!list->is_array() || ActionFieldValues::Kinds().empty()) return actions;
    for (const nlohmann::json& authored : *list) {
        if (actions.size() >= kMaxActions) break;
        if (!authored.is_object()) continue;
        const ActionFieldValues::Kind& kind = KindFor(authored);
        // Fields that do not read make no action; the list passes on without it.
        if (auto action = ActionFieldValues::Create(kind, FieldsFor(kind, authored))) {
            actions.push_back(std::move(action));
        }
    }
    return actions;
}

// The game, with its one scene opened afresh for each list, so that what one list did to the
// scene (or to the clock, or a quit it asked for) is not carried into the next.
class StartListGame {
public:
    StartListGame() : game_(GameFiles()) {}
    // Scene objects such as audio sources are registered in the engine's statics, which may
    // be gone by the time this static ends.
    ~StartListGame() { game_.LeaveHostAtExit(); }
    StartListGame(const StartListGame&) = delete;
    StartListGame& operator=(const StartListGame&) = delete;

    void Run(std::vector<std::unique_ptr<QV::Action>> actions) {
        engine::Application::ClearQuitRequest();
        engine::Time::timeScale(1.0f);
        game_.host().scenes().LoadScene("Main");
        game_.host().StepFrames(1);
        QV::ActionList* list = Find();
        if (!list) return;
        list->actions = std::move(actions);
        list->Interact();
        game_.host().StepFrames(kFrames);
        QV::ActionListManager::KillAll();
        game_.host().StepFrames(1);
    }

private:
    static QV::ActionList* Find() {
        for (QV::ActionList* list : engine::FindAll<QV::ActionList>(false)) {
            if (list->gameObject()->name == "Start") return list;
        }
        return nullptr;
    }

    fuzzing::FuzzGameFolder game_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static StartListGame game;
    const nlohmann::json input =
        nlohmann::json::parse(reinterpret_cast<const char*>(data),
                              reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (input.is_discarded()) return 0;
    std::vector<std::unique_ptr<QV::Action>> actions = ActionsFrom(input);
    if (actions.empty()) return 0;
    game.Run(std::move(actions));
    return 0;
}
