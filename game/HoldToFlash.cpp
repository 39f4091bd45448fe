#include "game/HoldToFlash.h"

#include "engine/input/Input.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/sceneobjects/Highlight.h"

namespace Game {

namespace {

// Long enough to outlast any hold: the release ends the flash.
constexpr float kHoldTime = 1000.0f;

}  // namespace

void HoldToFlash::OnEnable() {
    // The state at enabling counts too, so a scene that starts in gameplay reveals at once.
    ReadGameState();
    exitGameState_ =
        QV::EventManager::OnExitGameState.Subscribe([this](QV::GameState) { ReadGameState(); });
}

// Enabling may come before the framework has settled its state at a scene's opening.
void HoldToFlash::Start() {
    ReadGameState();
}

void HoldToFlash::OnDisable() {
    exitGameState_.Disconnect();
}

void HoldToFlash::ReadGameState() {
    const QV::StateHandler* state = QV::KickStarter::stateHandler();
    isInGameplay = state && state->IsInGameplay();
    if (!isInGameplay) CancelAll();
}

void HoldToFlash::Update() {
    if (!isInGameplay) return;
    if (engine::Input::GetButtonDown(inputName).value) FlashAll();
    if (engine::Input::GetButtonUp(inputName).value) CancelAll();
}

void HoldToFlash::FlashAll() {
    const QV::StateHandler* state = QV::KickStarter::stateHandler();
    if (!state) return;
    const QV::PlayerInteraction* interaction = QV::KickStarter::playerInteraction();
    const QV::Hotspot* underCursor = interaction ? interaction->GetActiveHotspot() : nullptr;
    for (QV::Hotspot* hotspot : state->Hotspots()) {
        QV::Highlight* highlight = hotspot->highlight.get();
        if (!highlight || hotspot == underCursor || !hotspot->IsOn() ||
            !hotspot->PlayerIsWithinBoundary())
            continue;
        highlight->flashHoldTime = kHoldTime;
        highlight->Flash();
    }
}

void HoldToFlash::CancelAll() {
    const QV::StateHandler* state = QV::KickStarter::stateHandler();
    if (!state) return;
    for (QV::Hotspot* hotspot : state->Hotspots()) {
        if (QV::Highlight* highlight = hotspot->highlight.get()) highlight->CancelFlash();
    }
}

}  // namespace Game
