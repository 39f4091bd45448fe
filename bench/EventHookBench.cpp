// Variable-change hooks in a busy frame: 100 variable changes against 10 variable hooks whose
// filters do not match, with 1,000 global variables and 100 Variables components in the scene.
// The hooks tell a variable's place by its address; the plain version beside them finds it by
// walking the lists, as a membership scan would. The "allocations" counter is per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/EventConnection.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/eventhooks/EventVariableChange.h"
#include "qv/variables/GVar.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/Variables.h"

namespace {

using QV::GVar;
using QV::VariableLocation;

constexpr int kGlobals = 1000;
constexpr int kLocals = 50;
constexpr int kComponents = 100;
constexpr int kVarsPerComponent = 5;
constexpr int kHooks = 10;
constexpr int kChangesPerFrame = 100;

std::string VariablesObjects() {
    std::string objects;
    for (int c = 0; c < kComponents; ++c) {
        if (c) objects += ", ";
        objects += R"({"name": "Shelf)" + std::to_string(c) +
                   R"(", "components": [{"type": "Variables", "vars": [)";
        for (int v = 0; v < kVarsPerComponent; ++v) {
            if (v) objects += ", ";
            objects += R"({"label": "V", "id": )" + std::to_string(v) + R"(, "type": "Integer"})";
        }
        objects += "]}]}";
    }
    return objects;
}

// A started scene with the variables, and the frame's changes: globals and component variables
// in turn, spread over the lists.
class VariableScene {
public:
    VariableScene() : game_(VariablesObjects(), "") {
        std::vector<GVar>& globals = QV::KickStarter::runtimeVariables()->globalVars;
        globals.resize(kGlobals);
        for (int i = 0; i < kGlobals; ++i) globals[i].id = i;
        std::vector<GVar>& locals = QV::KickStarter::localVariables()->localVars;
        locals.resize(kLocals);
        for (int i = 0; i < kLocals; ++i) locals[i].id = i;
        for (engine::Behaviour* b : game_.host().BehavioursOfType(typeid(QV::Variables))) {
            components.push_back(static_cast<QV::Variables*>(b));
        }
        for (int i = 0; i < kChangesPerFrame; ++i) {
            if (i % 2 == 0) {
                changes.push_back(&globals[(i * 37) % kGlobals]);
            } else {
                // Filters watch the last components, which no change touches.
                QV::Variables* holder = components[(i * 13) % (kComponents - kHooks)];
                changes.push_back(&holder->vars[i % kVarsPerComponent]);
            }
        }
    }

    bool Ready() const {
        return components.size() == kComponents && changes.front()->IsGlobalVariable();
    }

    // Half the hooks watch local variables, half one component's: none matches a change.
    static VariableLocation LocationOf(int hook) {
        return hook % 2 == 0 ? VariableLocation::Local : VariableLocation::Component;
    }
    QV::Variables* FilterOf(int hook) const {
        return hook % 2 == 0 ? nullptr : components[kComponents - 1 - hook];
    }

    std::vector<QV::Variables*> components;
    std::vector<GVar*> changes;

private:
    bench::BenchGame game_;
};

void RaiseFrame(const VariableScene& scene) {
    for (GVar* variable : scene.changes) QV::EventManager::Call_OnVariableChange(variable);
}

void BM_VariableHooks(benchmark::State& state) {
    VariableScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the scene did not start");
        return;
    }
    std::vector<std::unique_ptr<QV::EventVariableChange>> hooks;
    for (int h = 0; h < kHooks; ++h) {
        hooks.push_back(std::make_unique<QV::EventVariableChange>());
        hooks.back()->variableLocation = VariableScene::LocationOf(h);
        hooks.back()->variables = scene.FilterOf(h);
        hooks.back()->Register();
    }
    qvbench::MeasureAllocations(state, [&] { RaiseFrame(scene); });
    for (auto& hook : hooks) hook->Unregister();
}
BENCHMARK(BM_VariableHooks);

// The same filters, with each membership found by walking the list that may hold the variable.
bool Holds(const std::vector<GVar>& list, const GVar* variable) {
    return std::any_of(list.begin(), list.end(), [&](const GVar& v) { return &v == variable; });
}

bool LocationPassesByScan(VariableLocation location, QV::Variables* filter, const GVar* variable) {
    const bool isLocal = Holds(QV::KickStarter::localVariables()->localVars, variable);
    const bool isGlobal = Holds(QV::KickStarter::runtimeVariables()->globalVars, variable);
    switch (location) {
        case VariableLocation::Global:
            return isGlobal;
        case VariableLocation::Local:
            return isLocal;
        case VariableLocation::Component:
            return !isLocal && !isGlobal && (!filter || Holds(filter->vars, variable));
    }
    return false;
}

void BM_VariableHooksByMembershipScan(benchmark::State& state) {
    VariableScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the scene did not start");
        return;
    }
    long runs = 0;
    std::vector<engine::ScopedConnection> connections;
    for (int h = 0; h < kHooks; ++h) {
        const VariableLocation location = VariableScene::LocationOf(h);
        QV::Variables* filter = scene.FilterOf(h);
        connections.emplace_back(QV::EventManager::OnVariableChange.Subscribe([=, &runs](GVar* v) {
            if (v && LocationPassesByScan(location, filter, v)) ++runs;
        }));
    }
    qvbench::MeasureAllocations(state, [&] {
        RaiseFrame(scene);
        benchmark::DoNotOptimize(runs);
    });
}
BENCHMARK(BM_VariableHooksByMembershipScan);

}  // namespace

BENCHMARK_MAIN();
