/*
 * Draws a panel whose buttons act on a selected hotspot and a selected item. Only two indices are
 * kept between calls; the objects behind them are looked up afresh on each OnGUI, so a selection
 * that no longer exists reads as none. Start changes no settings and just warns when they do not
 * suit the sample.
 */
#include "game/CustomInteractionSystemExample.h"

#include <vector>

#include "engine/core/Find.h"
#include "engine/gui/GUI.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Returns the valid instances in the player's collection, in its order, or an empty list when
// there is no inventory. The shared pointers keep an item alive while an interaction runs, even if
// the inventory lets go of it meanwhile.
std::vector<std::shared_ptr<InvInstance>> CarriedItems() {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory || !inventory->playerInvCollection) return {};
    std::vector<std::shared_ptr<InvInstance>> items;
    for (const auto& instance : inventory->playerInvCollection->InvInstances()) {
        if (InvInstance::IsValid(instance)) items.push_back(instance);
    }
    return items;
}

}  // namespace

void CustomInteractionSystemExample::Start() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    if (settings->interactionMethod != QV_InteractionMethod::CustomScript) {
        QVDebug::LogWarning(
            "This script works best when the Settings Manager's 'Interaction method' field is set "
            "to 'Custom Script'.");
    }
    if (settings->inventoryDisableLeft) {
        QVDebug::LogWarning(
            "This script works best when the Settings Manager's 'Left-click deselects active "
            "item?' field is unchecked.");
    }
}

// The index is a position in a new search, not a lasting identity: when hotspots come or go, the
// same number may mean another one. Out of range, including the initial -1, gives null.
Hotspot* CustomInteractionSystemExample::SelectedHotspot() const {
    const std::vector<Hotspot*> hotspots = engine::FindAll<Hotspot>();
    if (hotspotIndex_ < 0 || hotspotIndex_ >= static_cast<int>(hotspots.size())) return nullptr;
    return hotspots[static_cast<size_t>(hotspotIndex_)];
}

std::shared_ptr<InvInstance> CustomInteractionSystemExample::SelectedItem() const {
    const auto items = CarriedItems();
    if (itemIndex_ < 0 || itemIndex_ >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(itemIndex_)];
}

void CustomInteractionSystemExample::OnGUI() {
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (!interaction) return;
    // Both selections are read before the buttons run, so a press on either "Select next" shows in
    // the labels from the next OnGUI call.
    Hotspot* hotspot = SelectedHotspot();
    const std::shared_ptr<InvInstance> item = SelectedItem();

    engine::GUI::Box(engine::Rect(10, 10, 260, 230), "");
    engine::GUI::Label(
        engine::Rect(20, 20, 240, 20),
        "Selected Hotspot: " + (hotspot ? hotspot->ToString() : std::string("None")));
    if (engine::GUI::Button(engine::Rect(20, 45, 240, 20), "Select next")) {
        const int count = static_cast<int>(engine::FindAll<Hotspot>().size());
        // Starting from -1, three hotspots give 0, 1, 2 and then 0 again. With none in the scene
        // the index falls back to -1, which also keeps the modulo from dividing by zero.
        hotspotIndex_ = count > 0 ? (hotspotIndex_ + 1) % count : -1;
        // Looked up again because the local hotspot still holds the choice from before the step;
        // null is passed when nothing is left to select.
        interaction->SetActiveHotspot(SelectedHotspot());
    }
    if (hotspot && engine::GUI::Button(engine::Rect(20, 70, 115, 20), "Use")) {
        interaction->SetActiveHotspot(hotspot);
        hotspot->RunUseInteraction();
    }
    if (hotspot && engine::GUI::Button(engine::Rect(145, 70, 115, 20), "Examine")) {
        interaction->SetActiveHotspot(hotspot);
        hotspot->RunExamineInteraction();
    }

    engine::GUI::Label(engine::Rect(20, 110, 240, 20),
                       "Selected item: " + (item ? item->invItem->label : std::string("None")));
    if (engine::GUI::Button(engine::Rect(20, 135, 240, 20), "Select next")) {
        const int count = static_cast<int>(CarriedItems().size());
        itemIndex_ = count > 0 ? (itemIndex_ + 1) % count : -1;
    }
    // The checks come before the button call, so the button is drawn only when both an item and a
    // hotspot are selected.
    if (item && hotspot &&
        engine::GUI::Button(engine::Rect(20, 160, 240, 20), "Use on selected Hotspot")) {
        interaction->SetActiveHotspot(hotspot);
        hotspot->RunInventoryInteraction(item);
    }
    // The item's own interactions need no hotspot and leave the active one as it is.
    if (item && engine::GUI::Button(engine::Rect(20, 185, 115, 20), "Use")) item->Use();
    if (item && engine::GUI::Button(engine::Rect(145, 185, 115, 20), "Examine")) item->Examine();
}

}  // namespace QV
