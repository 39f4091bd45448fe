// The per-frame work of an active player walking a loop with ten followers behind it and ten
// characters keeping out of its way, and of five characters walked by navigation-mesh agents
// round a box: time per frame and allocations per frame (the goal: none).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"
#include "qv/characters/Player.h"
#include "qv/characters/navigation/AgentMovementIntegration.h"
#include "qv/core/KickStarter.h"

namespace {

// Builds two scenes from JSON, starts walks in them, steps the host for a few frames and then
// times the characters' update methods called by hand. The player scene runs phase by phase, with
// all characters finishing one kind of update before the next kind starts; the agent scene takes
// each walker through all its steps before turning to the next. Find gives null for an unknown
// name, and the set-up skips the benchmark with an error if the hero or a part of a walker is
// absent.
template <class T>
T* Find(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The sample in before must be taken right ahead of the timed loop, or set-up allocations are
// spread over the frames.
void Report(benchmark::State& state, long before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
    // Inverting the rate gives time per frame: 2000 iterations in 0.1 s make 0.002 / 0.1 = 0.02,
    // inverted 50 us.
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlayerFollowersAndShyCharacters(benchmark::State& state) {
    std::string objects =
        R"({"name": "Hero", "components": [{"type": "Player"}]},
           {"name": "Loop", "components": [{"type": "Paths", "pathType": "Loop",
             "nodes": [[0, 0, 0], [6, 0, 0], [6, 6, 0], [0, 6, 0]]}]})";
    // Followers start in a row from x = -1 to -10, beside the loop's first corner. The others
    // stand from x = 20 to 29 at y = 20, well off the 6 by 6 loop.
    for (int i = 0; i < 10; ++i) {
        objects += R"(, {"name": "Follower)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(-1 - i) + R"(, 0, 0], "components": [{"type": "NPC"}]})";
        objects += R"(, {"name": "Shy)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(20 + i) +
                   R"(, 20, 0], "components": [{"type": "NPC", "moveOutOfPlayersWay": true}]})";
    }
    bench::BenchGame game(objects, R"(, "navigationMethod": "meshCollider")");
    QV::Player* hero = Find<QV::Player>("Hero");
    // Finding the component is not enough: the hero must also be the player the game treats as
    // active, or the benchmark would measure a different case.
    if (!hero || QV::KickStarter::player() != hero) {
        state.SkipWithError("no active player");
        return;
    }
    hero->SetPath(Find<QV::Paths>("Loop"));
    std::vector<QV::NPC*> characters;
    for (int i = 0; i < 10; ++i) {
        QV::NPC* follower = Find<QV::NPC>("Follower" + std::to_string(i));
        // Routes are found when the follow starts and then only when the gait must change.
        follower->FollowAssign(hero, true, 1e6f, 1.0f, 100.0f, true, false);
        follower->followUpdateTimer = 0.0f;
        characters.push_back(follower);
        characters.push_back(Find<QV::NPC>("Shy" + std::to_string(i)));
    }
    // These frames come before the counter is sampled, so allocations made while the walks get
    // going are left out.
    game.host().StepFrames(30);
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        // Within each phase the hero goes first, so the characters' updates see what the hero has
        // already done in that phase.
        hero->_Update();
        for (QV::NPC* npc : characters) npc->_Update();
        hero->_LateUpdate();
        for (QV::NPC* npc : characters) npc->_LateUpdate();
        hero->_FixedUpdate();
        for (QV::NPC* npc : characters) npc->_FixedUpdate();
        benchmark::ClobberMemory();
    }
    Report(state, before);
}
BENCHMARK(BM_PlayerFollowersAndShyCharacters);

void BM_AgentDrivenCharacters(benchmark::State& state) {
    // The floor's top lies at y = 0, from -0.1 plus half of 0.2. The box stands on it from y = 0
    // to 3 and covers -2 to 2 in both x and z.
    std::string objects =
        R"({"name": "Floor", "position": [0, -0.1, 0], "components": [{"type": "BoxCollider", "size": [30, 0.2, 30]}]},
           {"name": "Box", "position": [0, 1.5, 0], "components": [{"type": "BoxCollider", "size": [4, 3, 4]}]},
           {"name": "Surface", "components": [{"type": "NavMeshSurface"}]})";
    // The walkers start at x = -12 with z from -4 to 4 in steps of 2.
    for (int i = 0; i < 5; ++i) {
        objects +=
            R"(, {"name": "Walker)" + std::to_string(i) + R"(", "position": [-12, 0, )" +
            std::to_string(2 * i - 4) +
            R"(], "components": [{"type": "NavMeshAgent", "speed": 1}, {"type": "NPC", "animationEngine": "Legacy"},
                         {"type": "AgentMovementIntegration", "autoSetAvoidanceFromSpeed": true}]})";
    }
    bench::BenchGame game(objects,
                          R"(, "overrideCameraPerspective": true, "cameraPerspective": "ThreeD")");
    struct Walker {
        QV::NPC* npc;
        engine::NavMeshAgent* agent;
        QV::AgentMovementIntegration* integration;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Walker" + std::to_string(i);
        Walker w{Find<QV::NPC>(name), Find<engine::NavMeshAgent>(name),
                 Find<QV::AgentMovementIntegration>(name)};
        // The null tests come first, so isOnNavMesh is only asked of an agent that was found.
        if (!w.npc || !w.agent || !w.integration || !w.agent->isOnNavMesh()) {
            state.SkipWithError("no agent on the mesh");
            return;
        }
        // Across the floor, round the box: a walk of about 25 seconds.
        w.npc->MoveToPoint({12, 0, static_cast<float>(4 - 2 * i)}, false, true);
        walkers.push_back(w);
    }
    game.host().StepFrames(10);
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        // The order is part of what is measured: integration, then agent, then the character's
        // three updates.
        for (const Walker& w : walkers) {
            w.integration->Update();
            w.agent->Update();
            w.npc->_Update();
            w.npc->_LateUpdate();
            w.npc->_FixedUpdate();
        }
        benchmark::ClobberMemory();
    }
    Report(state, before);
}
BENCHMARK(BM_AgentDrivenCharacters);

}  // namespace

BENCHMARK_MAIN();
