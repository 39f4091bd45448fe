// The per-frame cost of the animation hand-off in a 2D scene: 20 walking characters (10 driving
// animator parameters, 10 playing direction-named sprite states) whose sprite children follow a
// sorting map and a tint map, against a plain loop doing the same sums by hand (facing angle,
// direction, parameters by position, band and colour). Counters: "us_per_frame" and
// "allocations" per frame (the goal: 20 us of framework work and none).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/FollowTintMap.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"
#include "qv/characters/SortingMap.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace {

// Shared by the scene text, the lookups by name and the plain loop, so that all the benchmarks
// handle the same number of characters.
constexpr int kCharacters = 20;

// Joins three kinds with four direction letters into twelve states, "idle_D" to "talk_U", as the
// inside of a JSON array: no brackets, and a comma only between entries. The plain loop hashes the
// same "walk_" names.
std::string States() {
    std::string states;
    for (const char* kind : {"idle", "walk", "talk"}) {
        for (const char* d : {"D", "L", "R", "U"}) {
            if (!states.empty()) states += ", ";
            states += std::string(R"({"name": ")") + kind + "_" + d + R"(", "length": 0.5})";
        }
    }
    return states;
}

// Routes and walkers; with animation, the walkers drive animators on sprite children that follow
// the maps, else they play legacy clips they do not have (walking alone).
std::string Objects(bool animated = true) {
    // The ids matter: the benchmark's settings refer to the maps as 50 and 51, and the sprite
    // children below take 100 to 119, clear of both.
    std::string objects = R"({"name": "Map", "id": 50, "rotation": [-90, 0, 0], "components": [
        {"type": "SortingMap", "affectScale": true, "sortingAreas": [{"z": 2, "order": 3, "scale": 90},
        {"z": 4, "order": 2, "scale": 80}, {"z": 6, "order": 1, "scale": 70}]}]},
        {"name": "Shade", "id": 51, "components": [{"type": "TintMap"}]})";
    const std::string states = States();
    // Each character gets a route of its own, a closed rectangle 2 wide and 3 high, and starts on
    // its first corner. Character 1 has x = 3 and the corners (3, 0), (5, 0), (5, 3) and (3, 3);
    // character 2 starts at x = 6, so neighbouring routes never touch.
    for (int i = 0; i < kCharacters; ++i) {
        const std::string n = std::to_string(i);
        const std::string x = std::to_string(3 * i);
        // Even numbers drive animator parameters and odd ones play sprite states by name, which
        // gives the even split.
        const char* kind = !animated ? "Legacy" : i % 2 ? "SpritesNative" : "StateMachine";
        objects += R"(, {"name": "Route)" + n + R"(", "position": [)" + x +
                   R"(, 0, 0], "components": [{"type": "Paths", "pathType": "Loop", "nodes": [[)" +
                   x + ", 0, 0], [" + std::to_string(3 * i + 2) + ", 0, 0], [" +
                   std::to_string(3 * i + 2) + ", 3, 0], [" + x + ", 3, 0]]}]}";
        if (!animated) {
            objects += R"(, {"name": "Walker)" + n + R"(", "position": [)" + x +
                       R"(, 0, 0], "components": [{"type": "NPC", "animationEngine": "Legacy"}]})";
            // A plain walker ends here, without a sprite child, an animator or followers.
            continue;
        }
        // The walker points to its sprite child by id, so the number in "spriteChild" and the
        // child's own "id" must be the same. The animator sits on the child with its three
        // parameters and the twelve states, next to the two followers that read the maps.
        objects += R"(, {"name": "Walker)" + n + R"(", "position": [)" + x +
                   R"(, 0, 0], "components": [{"type": "NPC", "animationEngine": ")" + kind +
                   R"(", "spriteChild": {"object": )" + std::to_string(100 + i) +
                   R"(}, "turnParameter": "Turn"}], "children": [{"name": "Body)" + n +
                   R"(", "id": )" + std::to_string(100 + i) +
                   R"(, "components": [{"type": "SpriteRenderer"},
                   {"type": "Animator", "parameters": [{"name": "Speed"}, {"name": "IsTalking", "type": "Bool"},
                   {"name": "Turn"}], "layers": [{"states": [)" +
                   states + R"(]}]},
                   {"type": "FollowSortingMap"}, {"type": "FollowTintMap"}]}]})";
    }
    return objects;
}

void BM_AnimatedCharactersAndFollowers(benchmark::State& state) {
    bench::BenchGame game(Objects(), R"(, "sortingMap": {"object": 50, "component": "SortingMap"},
        "tintMap": {"object": 51, "component": "TintMap"}, "sharedLayerSeparationDistance": 0.01)");
    std::vector<QV::NPC*> walkers;
    std::vector<QV::FollowSortingMap*> sorting;
    std::vector<QV::FollowTintMap*> tints;
    // The names are those Objects gave: Walker, Route and Body with the same number belong
    // together. The components are looked up once here, so that no search by name is timed.
    for (int i = 0; i < kCharacters; ++i) {
        const std::string n = std::to_string(i);
        auto* npc = engine::GameObject::Find("Walker" + n)->GetComponent<QV::NPC>();
        npc->SetPath(engine::GameObject::Find("Route" + n)->GetComponent<QV::Paths>());
        walkers.push_back(npc);
        engine::GameObject* body = engine::GameObject::Find("Body" + n);
        sorting.push_back(body->GetComponent<QV::FollowSortingMap>());
        tints.push_back(body->GetComponent<QV::FollowTintMap>());
    }
    QV::SortingMap* map = engine::GameObject::Find("Map")->GetComponent<QV::SortingMap>();
    // Warm up: every walker on its way, every cache filled.
    game.host().StepFrames(60);
    // Read after the warm-up, so that what loading and the first frames allocate is not charged to
    // the measured ones.
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        // The methods are called directly instead of stepping the host, which keeps the rest of
        // the engine's frame out of the time. Each phase runs for all walkers before the next
        // begins, and the followers come after them, so they work from the positions of this
        // frame.
        for (QV::NPC* npc : walkers) npc->_Update();
        for (QV::NPC* npc : walkers) npc->_LateUpdate();
        for (QV::NPC* npc : walkers) npc->_FixedUpdate();
        for (QV::FollowSortingMap* follower : sorting) follower->UpdateRenderers();
        // Called once per frame on the map, after every follower has updated its own renderers.
        map->UpdateSimilarFollowers();
        for (QV::FollowTintMap* follower : tints) follower->LateUpdate();
        // Makes the compiler treat memory as read and changed here, so the work of an iteration
        // cannot be dropped or moved out of the loop.
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
    // The rate flag divides the value by the measured time and the invert flag turns the result
    // over, which leaves microseconds per iteration. With 1000 iterations in 0.02 seconds: 1000 *
    // 1e-6 is 0.001, divided by 0.02 is 0.05, and inverted is 20.
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatedCharactersAndFollowers);

// The same walkers walking the same routes without animation, sprites or maps: what the
// animation adds is the difference.
void BM_WalkersWithoutAnimation(benchmark::State& state) {
    // The walkers keep the same routes and starting places as in the animated scene; only then can
    // the two times be subtracted.
    bench::BenchGame game(Objects(false), "");
    std::vector<QV::NPC*> walkers;
    for (int i = 0; i < kCharacters; ++i) {
        const std::string n = std::to_string(i);
        auto* npc = engine::GameObject::Find("Walker" + n)->GetComponent<QV::NPC>();
        npc->SetPath(engine::GameObject::Find("Route" + n)->GetComponent<QV::Paths>());
        walkers.push_back(npc);
    }
    // The same warm-up of 60 frames as the animated run, so both are measured from the same point
    // on.
    game.host().StepFrames(60);
    for (auto _ : state) {
        for (QV::NPC* npc : walkers) npc->_Update();
        for (QV::NPC* npc : walkers) npc->_LateUpdate();
        for (QV::NPC* npc : walkers) npc->_FixedUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WalkersWithoutAnimation);

// The same sums by hand over plain data: the facing's angle and direction, three parameters
// written by position (or a state chosen by hash), the band of each follower and its colour.
void BM_PlainHandOff(benchmark::State& state) {
    // Holds what one character needs, side by side in one array, with no components or lookups
    // between the sums.
    struct Plain {
        engine::Vector3 position;
        engine::Vector3 forward;
        float values[3] = {0, 0, 0};
        int stateHash = 0;
        int order = 0;
        float colour[4] = {1, 1, 1, 1};
    };
    std::vector<Plain> plain(kCharacters);
    for (int i = 0; i < kCharacters; ++i) {
        plain[static_cast<size_t>(i)].position = {3.0f * static_cast<float>(i), 1, 0};
        // The sideways part is fixed and z takes 0, 1 and 2 in turn, so the characters face three
        // different ways instead of repeating one angle.
        plain[static_cast<size_t>(i)].forward =
            engine::VectorMath::Normalized({1, 0, static_cast<float>(i % 3)});
    }
    // Hashed once outside the loop, and in the order D, L, R, U that the direction number below
    // indexes.
    const int hashes[4] = {
        engine::Animator::StringToHash("walk_D"), engine::Animator::StringToHash("walk_L"),
        engine::Animator::StringToHash("walk_R"), engine::Animator::StringToHash("walk_U")};
    // The same limits as the sorting areas in the scene text, in rising order, which the search
    // for the first match relies on.
    const float bands[3] = {2, 4, 6};
    for (auto _ : state) {
        for (Plain& p : plain) {
            // Adding 360 before the remainder brings the result of atan2 from -180 to 180 into the
            // range from 0 up to 360. A forward of (1, 0, 0) gives -90 and so 270.
            const float angle =
                std::fmod(std::atan2(-p.forward.x, -p.forward.z) * 57.29578f + 360.0f, 360.0f);
            // Adding 45 centres each quarter turn on its direction, and the remainder brings the
            // last half quarter back to 0. An angle of 270 gives 315 / 90 = 3.5, so 3; 350 gives
            // 395 / 90 = 4.39, so 4, which becomes 0.
            const int direction = static_cast<int>((angle + 45.0f) / 90.0f) % 4;
            p.stateHash = hashes[direction];
            p.values[0] = angle;
            p.values[1] = 1.0f;
            p.values[2] = 0.0f;
            // The order kept when the position lies beyond the last band.
            p.order = 1;
            for (int b = 0; b < 3; ++b) {
                if (p.position.y < bands[b]) {
                    // The first band above the position wins: a height of 1 is below 2 and gives
                    // 3, a height of 5 passes 2 and 4 and gives 1. The characters here all stand
                    // at height 1, so they stop at the first band.
                    p.order = 3 - b;
                    break;
                }
            }
            // Moves each channel a hundredth of the way towards 1. The channels start at 1, so the
            // sum is done every frame without the colour drifting off.
            for (float& c : p.colour) c = c * 0.99f + 0.01f;
        }
        benchmark::ClobberMemory();
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainHandOff);

// The host's animators of the same characters, for reference (engine work, not framework).
void BM_Animators(benchmark::State& state) {
    // The scene is the animated one, but the settings are left empty, so they name no sorting or
    // tint map.
    bench::BenchGame game(Objects(), "");
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < kCharacters; ++i) {
        animators.push_back(
            engine::GameObject::Find("Body" + std::to_string(i))->GetComponent<engine::Animator>());
    }
    // A few frames let the host start the scene before the animators are timed.
    game.host().StepFrames(5);
    for (auto _ : state) {
        // Only the animators advance, by a fixed sixtieth of a second; the walkers and followers
        // stand still during the measurement.
        for (engine::Animator* animator : animators) animator->Update(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Animators);

}  // namespace

BENCHMARK_MAIN();
