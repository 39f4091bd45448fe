/*
 * Contacts with the trigger volume funnel into Touch, which filters them by boundary and layer,
 * tracks the closest hotspot in nearestHotspot and adds new ones to the list. Changes to the list
 * end in RaiseModify, where event subscribers can replace its contents. GetSelected then answers
 * from nearestHotspot or from the entry at selected, depending on the vicinity mode, and drops
 * what no longer qualifies. Start must have cached the layer numbers before those layer tests can
 * match, and _Update moves selected for the active player only.
 */
#include "qv/sceneobjects/DetectHotspots.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Collider.h"
#include "qv/characters/Player.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void DetectHotspots::Start() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    const std::string layerName = engine::LayerMask::LayerToName(gameObject()->layer);
    // The clash matters only when triggers do the gathering, so CustomScript raises no warning.
    if (layerName == settings->hotspotLayer && gatherMode == HotspotGatherMode::TriggerDetection) {
        QVDebug::LogWarning("The HotspotDetector's layer, " + layerName +
                                ", is the same used by Hotspots, and will prevent Hotspots from "
                                "being properly detected. It should be moved to the Ignore "
                                "Raycast layer.",
                            gameObject());
    }
    // IsLayerCorrect compares against these cached numbers. Without settings they stay at -1 and
    // no hotspot on a real layer passes.
    hotspotLayerInt = engine::LayerMask::NameToLayer(settings->hotspotLayer);
    distantHotspotLayerInt = engine::LayerMask::NameToLayer(settings->distantHotspotLayer);
}

void DetectHotspots::OnEnable() {
    initialiseScene_ = EventManager::OnInitialiseScene.Subscribe([this] {
        // The list is emptied before the event goes out, so subscribers start from nothing and may
        // fill it for the new scene.
        hotspots.clear();
        RaiseModify();
        selected = 0;
    });
    unregisterHotspot_ =
        EventManager::OnUnregisterHotspot.Subscribe([this](Hotspot* h) { ForceRemoveHotspot(h); });
}

void DetectHotspots::OnDisable() {
    // Both handlers capture this, so they must not stay connected once the detector is disabled.
    initialiseScene_.Disconnect();
    unregisterHotspot_.Disconnect();
}

// With player switching off, the detector counts as active without looking at the player.
// Otherwise it must be the one the current player refers to, and having no player means false.
bool DetectHotspots::IsActivePlayer() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching == PlayerSwitching::DoNotAllow) return true;
    const Player* player = KickStarter::player();
    return player && player->hotspotDetector.get() == this;
}

// A null argument would match an entry whose hotspot is gone, so callers also test the pointer for
// null.
int DetectHotspots::IndexOf(const Hotspot* hotspot) const {
    for (size_t i = 0; i < hotspots.size(); ++i) {
        if (hotspots[i].get() == hotspot) return static_cast<int>(i);
    }
    return -1;
}

void DetectHotspots::RaiseModify() {
    std::vector<Hotspot*> list;
    list.reserve(hotspots.size());
    // Entries whose hotspot no longer exists are dropped here, so subscribers receive only live
    // pointers.
    for (const auto& h : hotspots) {
        if (h) list.push_back(h.get());
    }
    list = EventManager::Call_OnModifyHotspotDetectorCollection(this, std::move(list));
    // The answer may be shorter, longer or reordered, so an index or iterator into hotspots taken
    // earlier is not valid after this call. The selected index is not adjusted; GetSelected checks
    // its range instead.
    hotspots.assign(list.begin(), list.end());
}

void DetectHotspots::Touch(engine::Component* other) {
    if (gatherMode != HotspotGatherMode::TriggerDetection || !other) return;
    Hotspot* hotspot = other->GetComponent<Hotspot>();
    // Distant hotspots are let in here, while GetSelected tests the layer without them.
    if (!hotspot || !hotspot->PlayerIsWithinBoundary() ||
        !IsLayerCorrect(hotspot->gameObject()->layer, true))
        return;
    if (!nearestHotspot) {
        nearestHotspot = hotspot;
    } else {
        // Squared distances give the same order as real ones without a square root. A newcomer
        // offset by (1, 2, 0) scores 5 and replaces a nearest at (2, 2, 0), which scores 8.
        // Because stay contacts repeat, the choice is revised as the player moves.
        const engine::Vector3 here = transform()->position();
        const float toNew = engine::VectorMath::SqrMagnitude(other->transform()->position() - here);
        const float toNearest =
            engine::VectorMath::SqrMagnitude(nearestHotspot->transform()->position() - here);
        // Ties go to the newcomer.
        if (toNew <= toNearest) nearestHotspot = hotspot;
    }
    // The same hotspot arrives again while contact lasts, so the event is raised only when it is
    // new to the list.
    if (IndexOf(hotspot) < 0) {
        hotspots.emplace_back(hotspot);
        RaiseModify();
    }
}

void DetectHotspots::OnTriggerStay(engine::Collider* other) {
    Touch(other);
}

void DetectHotspots::OnTriggerStay2D(engine::Collider2D* other) {
    Touch(other);
}

void DetectHotspots::OnTriggerExit(engine::Collider* other) {
    // Only the active player's detector reacts to an exit, since removal also turns the hotspot's
    // highlight off.
    if (IsActivePlayer() && other) ForceRemoveHotspot(other->GetComponent<Hotspot>());
}

void DetectHotspots::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsActivePlayer() && other) ForceRemoveHotspot(other->GetComponent<Hotspot>());
}

// Positions match the list, so an entry whose hotspot is gone comes out as null.
std::vector<Hotspot*> DetectHotspots::GetAllDetectedHotspots() const {
    std::vector<Hotspot*> all;
    all.reserve(hotspots.size());
    for (const auto& h : hotspots) all.push_back(h.get());
    return all;
}

bool DetectHotspots::IsHotspotInTrigger(const Hotspot* hotspot) const {
    return hotspot && IndexOf(hotspot) >= 0;
}

void DetectHotspots::HighlightAll() {
    for (const auto& h : hotspots) {
        if (h && h->highlight) h->highlight->HighlightOn();
    }
}

// This skips the gather mode, boundary and layer checks of Touch and leaves nearestHotspot alone.
// Duplicates are ignored without raising the event.
void DetectHotspots::AddHotspot(Hotspot* hotspot) {
    if (!hotspot || IndexOf(hotspot) >= 0) return;
    hotspots.emplace_back(hotspot);
    RaiseModify();
}

// Unlike ForceRemoveHotspot, this leaves nearestHotspot and the highlight as they were.
void DetectHotspots::RemoveHotspot(Hotspot* hotspot) {
    const int index = IndexOf(hotspot);
    if (!hotspot || index < 0) return;
    hotspots.erase(hotspots.begin() + index);
    RaiseModify();
}

void DetectHotspots::ForceRemoveHotspot(Hotspot* _hotspot) {
    if (!_hotspot) return;
    // The nearest is forgotten before the event is raised, so subscribers do not see a removed
    // hotspot still offered. The highlight goes off even if the hotspot was not in the list.
    if (nearestHotspot.get() == _hotspot) nearestHotspot = nullptr;
    if (const int index = IndexOf(_hotspot); index >= 0) {
        hotspots.erase(hotspots.begin() + index);
        RaiseModify();
    }
    if (_hotspot->highlight) _hotspot->highlight->HighlightOff();
}

// The index wraps at both ends: with three hotspots, right from 2 gives 3 and becomes 0, and left
// from 0 gives -1 and becomes 2.
void DetectHotspots::CycleHotspots(bool goRight) {
    const int count = static_cast<int>(hotspots.size());
    selected += goRight ? 1 : -1;
    if (selected >= count) {
        selected = 0;
    } else if (selected < 0) {
        selected = count - 1;
    }
}

void DetectHotspots::_Update() {
    const SettingsManager* settings = KickStarter::settingsManager();
    // This runs before the gameplay test below, so a switched-off nearest is dropped during
    // cutscenes or pauses too. It stays in the list.
    if (nearestHotspot && settings &&
        nearestHotspot->gameObject()->layer ==
            engine::LayerMask::NameToLayer(settings->deactivatedLayer)) {
        nearestHotspot = nullptr;
    }
    const StateHandler* handler = KickStarter::stateHandler();
    const PlayerInput* input = KickStarter::playerInput();
    if (!handler || !input || !handler->IsInGameplay() || !IsActivePlayer()) return;
    // The chain allows one step per call at most: buttons win over the axis, and axis values from
    // -0.1 to 0.1 count as rest.
    if (input->InputGetButtonDown("CycleHotspotsLeft")) {
        CycleHotspots(false);
    } else if (input->InputGetButtonDown("CycleHotspotsRight")) {
        CycleHotspots(true);
    } else if (const float axis = input->InputGetAxis("CycleHotspots"); axis > 0.1f) {
        CycleHotspots(true);
    } else if (axis < -0.1f) {
        CycleHotspots(false);
    }
}

bool DetectHotspots::IsLayerCorrect(int layerInt, bool distantToo) const {
    return layerInt == hotspotLayerInt || (distantToo && layerInt == distantHotspotLayerInt);
}

Hotspot* DetectHotspots::GetSelected() {
    if (hotspots.empty()) return nullptr;
    const SettingsManager* settings = KickStarter::settingsManager();
    const HotspotsInVicinity mode =
        settings ? settings->hotspotsInVicinity : HotspotsInVicinity::NearestOnly;
    const int count = static_cast<int>(hotspots.size());
    switch (mode) {
        case HotspotsInVicinity::NearestOnly: {
            // The answer is the nearest itself, so it is the nearest that must be on the
            // hotspot layer (a distant hotspot is collected, never offered).
            const bool entryValid = selected >= 0 && selected < count && hotspots[selected];
            Hotspot* nearest = nearestHotspot.get();
            if (entryValid && nearest && IsLayerCorrect(nearest->gameObject()->layer)) {
                return nearest;
            }
            // Only the nearest is forgotten, so a later Touch can choose afresh; RaiseModify also
            // clears out dead entries.
            nearestHotspot = nullptr;
            RaiseModify();
            return nullptr;
        }
        case HotspotsInVicinity::CycleMultiple: {
            // The early return for an empty list keeps the upper bound at 0 or more, as clamp
            // requires. With two entries, a stale index of 4 becomes 1.
            selected = std::clamp(selected, 0, count - 1);
            Hotspot* entry = hotspots[selected].get();
            if (entry && IsLayerCorrect(entry->gameObject()->layer)) return entry;
            // A failing entry is removed and nothing is offered this time. The next call looks at
            // whichever entry has moved into its place.
            if (nearestHotspot.get() == entry) nearestHotspot = nullptr;
            hotspots.erase(hotspots.begin() + selected);
            RaiseModify();
            return nullptr;
        }
        // This mode has no single selection, and the list is left untouched.
        case HotspotsInVicinity::ShowAll:
            return nullptr;
    }
    return nullptr;
}

}  // namespace QV
