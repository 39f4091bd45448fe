// Hotspots under the pointer in a 2D scene. A frame's interaction pass and hotspot icons with
// 100 and 1000 hotspots ("allocations" per frame: the goal is none), and the point query that
// finds the colliders under the pointer through the collider registry, against a scan of the
// scene's colliders (the goal: at least five times faster at 1000 colliders). Last, a frame of
// straight-to-cursor movement while the press is held (the goal: under 167 us with the
// pointer off the 2D navigation mesh, walkable-click range 0.1 of a 1080-pixel screen).

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/control/PlayerMovement.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace {

// Hotspots of 0.5 x 0.5 on a grid of 1 x 1 cells, 40 to a row.
std::string Hotspots(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i) {
        if (i) objects += ", ";
        objects += R"({"name": "H)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(i % 40) + ", " + std::to_string(i / 40) +
                   R"(, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]},
                   {"type": "Hotspot", "provideUseInteraction": true, "useButtons": [{"iconID": 0}]}]})";
    }
    return objects;
}

void BM_HotspotFrame(benchmark::State& state) {
    bench::BenchGame game(Hotspots(static_cast<int>(state.range(0))), "");
    engine::GameObject::Find("GameEngine")->AddComponent<QV::PlayerInteraction>();
    QV::PlayerInput* input = QV::KickStarter::playerInput();
    QV::PlayerInteraction* interaction = QV::KickStarter::playerInteraction();
    const std::vector<QV::Hotspot*> hotspots = engine::FindAll<QV::Hotspot>();
    if (!input || !interaction) {
        state.SkipWithError("no framework");
        return;
    }
    input->InputMousePositionDelegate = [](bool) { return engine::Vector2(400.0f, 300.0f); };
    game.host().StepFrames(5);
    qvbench::MeasureAllocations(state, [&] {
        input->UpdateInput();
        interaction->UpdateInteraction();
        for (QV::Hotspot* h : hotspots) h->UpdateIcon();
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_HotspotFrame)->Arg(100)->Arg(1000);

void BM_PointQuery(benchmark::State& state) {
    bench::BenchGame game(Hotspots(1000), "");
    std::array<engine::RaycastHit2D, 5> hits{};
    const engine::Vector2 point(20.1f, 12.1f);
    for (auto _ : state) {
        const int count = QV::EngineVersionHandler::Perform2DRaycasts(
            point, engine::Vector2(0.0f), 100.0f, -1, std::span<engine::RaycastHit2D>(hits));
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_PointQuery);

// The same question asked by searching the loaded scenes for colliders each time.
void BM_PointSceneScan(benchmark::State& state) {
    bench::BenchGame game(Hotspots(1000), "");
    const engine::Vector2 point(20.1f, 12.1f);
    for (auto _ : state) {
        int count = 0;
        for (engine::Collider2D* collider : engine::FindAll<engine::Collider2D>()) {
            if (collider->OverlapPoint(point)) ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_PointSceneScan);

// An orthographic camera of size 5 on a 1920 x 1080 screen: 108 pixels to a world unit, the
// world origin at the screen centre. The navigation mesh spans x -8..8 and y -4..2, so its top
// edge is at pixel row 756. The pointer is held on the mesh (row 600: one query, the
// reference), 60 pixels above it (the search finds the mesh below) or 200 pixels above it
// (nothing in range: every offset is tried).
void BM_StraightToCursorHeld(benchmark::State& state) {
    bench::BenchGame game(
        R"({"name": "NavMesh", "id": 10, "layer": 8, "components": [{"type": "PolygonCollider2D",
            "isTrigger": true, "paths": [[[-8, -4], [8, -4], [8, 2], [-8, 2]]]},
            {"type": "NavigationMesh"}]},
        {"name": "Hero", "components": [{"type": "Player"}]})",
        R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 10})",
        "", R"(, {"type": "PlayerInteraction"}, {"type": "PlayerMovement"})");
    engine::Screen::width(1920);
    engine::Screen::height(1080);
    QV::SettingsManager* settings = QV::KickStarter::settingsManager();
    QV::PlayerInput* input = QV::KickStarter::playerInput();
    QV::PlayerMovement* movement = QV::KickStarter::playerMovement();
    const std::vector<engine::Camera*> cameras = engine::FindAll<engine::Camera>();
    engine::Camera* camera = cameras.empty() ? nullptr : cameras.front();
    if (!settings || !input || !movement || !camera || !QV::KickStarter::player()) {
        state.SkipWithError("no framework");
        engine::Screen::ClearOverrides();
        return;
    }
    settings->movementMethod = QV::MovementMethod::StraightToCursor;
    settings->walkableClickRange = 0.1f;
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->transform()->position(engine::Vector3(0.0f, 0.0f, -10.0f));
    const float row = static_cast<float>(state.range(0));
    input->InputMousePositionDelegate = [row](bool) { return engine::Vector2(960.0f, row); };
    bool pressed = true;
    input->InputGetMouseButtonDownDelegate = [&pressed](int b) { return b == 0 && pressed; };
    input->InputGetMouseButtonDelegate = [](int b) { return b == 0; };
    game.host().StepFrames(2);
    pressed = false;
    game.host().StepFrames(10);
    if (input->GetDragState() != QV::DragState::Player) {
        state.SkipWithError("the held press does not drag the player");
        engine::Screen::ClearOverrides();
        return;
    }
    qvbench::MeasureAllocations(state, [&] {
        input->UpdateInput();
        movement->UpdatePlayerMovement();
        benchmark::ClobberMemory();
    });
    engine::Screen::ClearOverrides();
}
BENCHMARK(BM_StraightToCursorHeld)->Arg(600)->Arg(816)->Arg(956)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
