/*
 * Logs the stages of a click, from the walk it starts to the hotspot being reached. Four
 * subscriptions, made on enabling and dropped on disabling, cover the walk, the selection, the
 * interaction and the arrival. The click marker is found by polling instead: Update looks for a
 * marker object other than the last one it reported.
 */
#include "samples/demo/src/DemoInteractionLogger.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "qv/control/Button.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerMovement.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"

namespace qvplay {

namespace {

// An interaction can come without a button, so null has a text of its own.
std::string ButtonText(const QV::Button* button) {
    return button ? fmt::format("icon {}", button->iconID) : std::string("no button");
}

}  // namespace

void DemoInteractionLogger::OnEnable() {
    click_ = QV::EventManager::OnPointAndClick.Subscribe(
        [this](const std::vector<engine::Vector3>& points, bool run) {
            // Calling back() on an empty vector is undefined, so a click with no route is dropped
            // here.
            if (points.empty()) return;
            // Only the end of the route is logged: for (1, 0, 0) then (3, 0, 2) the line says
            // (3.00, 0.00, 2.00).
            const engine::Vector3& end = points.back();
            engine::Log::Info(fmt::format("[Click] the player {} to ({:.2f}, {:.2f}, {:.2f})",
                                          run ? "runs" : "walks", end.x, end.y, end.z),
                              gameObject());
        });
    select_ = QV::EventManager::OnHotspotSelect.Subscribe([this](QV::Hotspot* hotspot) {
        engine::Log::Info(fmt::format("[Hotspot] {} selected", hotspot->ToString()), gameObject());
    });
    interact_ = QV::EventManager::OnHotspotInteract.Subscribe(
        [this](QV::Hotspot* hotspot, QV::Button* button) {
            engine::Log::Info(
                fmt::format("[Hotspot] {}: interact ({})", hotspot->ToString(), ButtonText(button)),
                gameObject());
        });
    reach_ = QV::EventManager::OnHotspotReach.Subscribe([this](QV::Hotspot* hotspot,
                                                               QV::Button* button) {
        // Unlike the two handlers above, this one allows for a null hotspot and logs it as "none".
        engine::Log::Info(
            fmt::format("[Hotspot] {}: reached ({})",
                        hotspot ? hotspot->ToString() : std::string("none"), ButtonText(button)),
            gameObject());
    });
}

void DemoInteractionLogger::OnDisable() {
    click_.Disconnect();
    select_.Disconnect();
    interact_.Disconnect();
    reach_.Disconnect();
}

void DemoInteractionLogger::Update() {
    const QV::PlayerMovement* movement = QV::KickStarter::playerMovement();
    engine::GameObject* marker = movement ? movement->ClickPrefabInstance() : nullptr;
    // Markers are told apart by identity, not by place. The same marker gives one line however
    // long it stays, and moving it gives no other.
    if (!marker || marker == lastMarker_.get()) return;
    // Kept even after the marker is gone, since the early return above leaves it untouched.
    lastMarker_ = marker;
    const engine::Vector3 at = marker->transform()->position();
    engine::Log::Info(fmt::format("[Click] marker at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z),
                      gameObject());
}

QV_REGISTER_TYPE(DemoInteractionLogger);

}  // namespace qvplay
