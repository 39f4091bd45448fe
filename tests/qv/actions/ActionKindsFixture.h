#pragma once
// A started framework over a small game whose variables settings and scene objects the test
// writes, with helpers that author lists in JSON: comment actions ("> text") mark the way a
// list runs, scripted actions wait. Said() gives the marks in the order they were logged.

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/actionlists/ActionListFixture.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV::actiontest {

// ---- Authoring lists in JSON ----

// A scene object with a Cutscene of these actions.
inline std::string List(const std::string& name, int id, const std::string& actions,
                        const std::string& fields = "") {
    return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) +
           R"(, "components": [{"type": "ConstantID", "constantID": )" + std::to_string(id) +
           R"(}, {"type": "Cutscene")" + fields + R"(, "actions": [)" + actions + "]}]}";
}
// A list asset of these actions.
inline std::string Asset(const std::string& actions, const std::string& fields = "") {
    return R"({"type": "ActionListAsset")" + fields + R"(, "actions": [)" + actions + "]}";
}
// An action of a kind with fields (each starting with ", ").
inline std::string Kind(const std::string& type, const std::string& fields = "") {
    return R"({"type": ")" + type + "\"" + fields + "}";
}
// Logs "> text" (tokens replaced) and goes on.
inline std::string Say(const std::string& text, const std::string& fields = "") {
    return Kind("ActionComment", R"(, "commentText": "> )" + text + "\"" + fields);
}
// Waits this long, then goes on.
inline std::string Wait(float seconds, const std::string& fields = "") {
    return Kind("ScriptedAction", R"(, "script": [)" + std::to_string(seconds) + "]" + fields);
}
// An output that skips to an action, or stops.
inline std::string SkipTo(int index) {
    return R"({"resultAction": "Skip", "skipAction": )" + std::to_string(index) + "}";
}
inline std::string Stop() {
    return R"({"resultAction": "Stop"})";
}
inline std::string Continue() {
    return R"({"resultAction": "Continue"})";
}

class ActionKinds : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        testing_actionlists::RegisterTestTypes();
    }

    // `variables` and `settings` are manager fields, each starting with ", "; `objects` are
    // scene objects (JSON array members); `assets` are (path, text) pairs under Resources/.
    void Start(const std::string& objects, const std::string& variables = "",
               const std::vector<std::pair<std::string, std::string>>& assets = {},
               const std::string& settings = "") {
        WriteManagers(settings, variables);
        if (!inventory.empty()) {
            game.Write("Resources/Managers/InventoryManager.json",
                       R"({"type": "InventoryManager")" + inventory + "}");
        }
        for (const auto& [path, text] : assets) game.Write("Resources/" + path + ".json", text);
        game.Write("Scenes/Main.json", SceneFile(objects, localFields));
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        ASSERT_NE(KickStarter::actionListManager(), nullptr);
        game.log().Clear();
    }

    static ActionList* Named(const std::string& name) {
        for (ActionList* list : engine::FindAll<ActionList>(false)) {
            if (list->gameObject()->name == name) return list;
        }
        return nullptr;
    }
    static bool Running(const std::string& name) {
        const ActionListManager* lists = KickStarter::actionListManager();
        return lists && lists->IsListRunning(Named(name));
    }
    void Run(const std::string& name, int frames = 1) {
        ActionList* list = Named(name);
        ASSERT_NE(list, nullptr) << name;
        list->Interact();
        game.Step(frames);
    }

    // The marks, in order.
    std::vector<std::string> Said() {
        std::vector<std::string> marks;
        for (const engine::LogEntry& entry : game.log().entries()) {
            if (entry.message.rfind("> ", 0) != 0) continue;
            marks.push_back(entry.message.substr(2, entry.message.find('\n') - 2));
        }
        return marks;
    }
    bool Warned(const std::string& text) {
        return game.log().Contains(engine::LogType::Warning, text);
    }

    // Inventory-manager and scene local-variable fields for Start, each starting with ", ".
    std::string inventory;
    std::string localFields;
};

}  // namespace QV::actiontest
