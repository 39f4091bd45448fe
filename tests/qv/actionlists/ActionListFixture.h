#pragma once
// A started framework over a small game (References with the eight managers, one scene with
// the game-engine object), and a scripted action whose Run() results come from a list and
// whose every call is written down with its frame and the slot of the frame it landed in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/KickStarter.h"
#include "tests/support/TestGame.h"

namespace QV::testing_actionlists {

// Where in the frame a call landed: "update" (the Update pass and the routines after it),
// "end" (routines at the end of the frame) or "test" (test code between frames).
inline std::string& CurrentSlot() {
    static std::string slot = "test";
    return slot;
}

struct Call {
    int action;
    int frame;
    std::string slot;
    bool operator==(const Call&) const = default;
    friend void PrintTo(const Call& c, std::ostream* os) {
        *os << "{" << c.action << ", " << c.frame << ", " << c.slot << "}";
    }
};

inline std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

class ScriptedAction : public Action {
public:
    std::vector<float> script;   // Run() results in call order; 0 once they run out
    std::vector<int> outputs;    // GetNextOutputIndex() results in call order; 0 after
    int sockets = 1;
    bool parallel = false;
    std::function<void(ScriptedAction&, int call)> onRun;
    int runs = 0;
    int picks = 0;

    float Run() override {
        Calls().push_back({id, engine::Time::frameCount(), CurrentSlot()});
        const int call = runs++;
        const float result = call < static_cast<int>(script.size()) ? script[call] : 0.0f;
        isRunning = result != 0.0f;
        if (onRun) onRun(*this, call);
        return result;
    }
    // A restart runs the script again; the picks go on, so a replayed branch shows.
    void Reset(ActionList* list) override {
        Action::Reset(list);
        runs = 0;
    }
    int NumSockets() const override { return sockets; }
    bool RunAllOutputs() const override { return parallel; }
    int GetNextOutputIndex() override {
        const int pick = picks < static_cast<int>(outputs.size()) ? outputs[picks] : 0;
        ++picks;
        return pick;
    }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(script);
        QV_FIELD(outputs);
        QV_FIELD(sockets);
        QV_FIELD(parallel);
    }
};

// Keeps CurrentSlot() up to date and starts a job in the Update pass or at the end of frame.
class FrameProbe : public engine::Behaviour {
public:
    std::function<void()> inUpdate;
    std::function<void()> atEndOfFrame;

    void Update() override {
        CurrentSlot() = "update";
        if (inUpdate) std::exchange(inUpdate, nullptr)();
    }
    void LateUpdate() override { CurrentSlot() = "late"; }
    void OnGUI() override { CurrentSlot() = "end"; }
    void StartAtEndOfFrame(std::function<void()> job) {
        atEndOfFrame = std::move(job);
        StartRoutine(EndOfFrame());
    }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        if (atEndOfFrame) std::exchange(atEndOfFrame, nullptr)();
    }
};

// A scene list whose waits count real time, as a run of a blocking asset does under pause
// menus.
class RealTimeCutscene : public Cutscene {
protected:
    bool WaitsInRealTime() const override { return true; }
};

inline void RegisterTestTypes() {
    static bool once = [] {
        RegisterAllTypes();
        engine::TypeRegistry::Register<ScriptedAction>("ScriptedAction");
        return true;
    }();
    (void)once;
}

class ActionListTest : public testing::Test {
protected:
    static constexpr const char* kManagers[] = {"SceneManager",    "SettingsManager",
                                                "ActionsManager",  "VariablesManager",
                                                "InventoryManager", "SpeechManager",
                                                "CursorManager",   "MenuManager"};

    explicit ActionListTest(engine::HostOptions options = {}) : game(options) {}

    void SetUp() override {
        RegisterTestTypes();
        Calls().clear();
        CurrentSlot() = "test";
        std::string references = R"({"type": "References")";
        for (const char* m : kManagers) {
            std::string field(m);
            field[0] = static_cast<char>(std::tolower(field[0]));
            references += ", \"" + field + "\": {\"asset\": \"Managers/" + m + "\"}";
            // The lists are watched from the first frame, not the scene's opening black-out.
            const std::string blackOut =
                std::string(m) == "SettingsManager" ? R"(, "blackOutWhenInitialising": false)" : "";
            game.Write(std::string("Resources/Managers/") + m + ".json",
                       std::string("{\"type\": \"") + m + "\"" + blackOut + ManagerFields(m) + "}");
        }
        game.Write("Resources/References.json", references + "}");
        WriteAssets();
        game.Write("Scenes/Main.json", R"({"objects": [{"name": "GameEngine", "components": [
            {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
            {"type": "SceneSettings"}, {"type": "LocalVariables"}, {"type": "ActionListManager"},
            {"type": "EventManager"}]},
            {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "MainCamera"}]}]})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        ASSERT_NE(KickStarter::actionListManager(), nullptr);
        probe = game.host().CreateGameObject("Probe")->AddComponent<FrameProbe>();
        Step();
    }

    // Extra manager fields, by manager.
    virtual std::string ManagerFields(const std::string&) const { return {}; }
    virtual void WriteAssets() {}

    // One frame, with the slot back to "test" for the code that follows.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            CurrentSlot() = "test";
        }
    }

    template <class T = Cutscene>
    T* MakeList(const std::string& name) {
        return game.host().CreateGameObject(name)->AddComponent<T>();
    }

    static ScriptedAction* Add(ActionList* list, std::vector<float> script = {}) {
        auto action = std::make_unique<ScriptedAction>();
        action->id = static_cast<int>(list->actions.size());
        action->script = std::move(script);
        ScriptedAction* raw = action.get();
        list->actions.push_back(std::move(action));
        return raw;
    }

    qvtest::TestGame game;
    FrameProbe* probe = nullptr;
};

}  // namespace QV::testing_actionlists
