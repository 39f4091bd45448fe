/*
 * Fills in the parameters of the list behind one hotspot button at the moment that button is used.
 * While enabled, it hears of hotspot interactions, drops those for other hotspots, matches the
 * button by kind and position, then picks the scene list or the asset list to write to. The event
 * callback captures this object's raw pointer, so the subscription made on enabling has to be
 * dropped on disabling.
 */
#include "qv/control/SetInteractionParameters.h"

#include <vector>

#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Interaction.h"
#include "qv/control/Button.h"
#include "qv/control/Hotspot.h"
#include "qv/core/EventManager.h"

namespace QV {

namespace {

// The button's position in the list, or -1 when it is not one of them.
int IndexOf(const std::vector<Button>& buttons, const Button* button) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Compares addresses, not contents, so the pointer must be to an element of this very
        // vector; a copy of a button gives -1.
        if (&buttons[i] == button) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void SetInteractionParameters::OnEnable() {
    hotspotInteract_ = EventManager::OnHotspotInteract.Subscribe(
        [this](Hotspot* used, Button* button) { OnHotspotInteract(used, button); });
}

void SetInteractionParameters::OnDisable() {
    hotspotInteract_.Disconnect();
}

void SetInteractionParameters::OnHotspotInteract(Hotspot* used, Button* button) {
    if (!used || !button || used != hotspot.get()) return;
    if (Matches(*used, button)) ProcessButton(*used, *button);
}

bool SetInteractionParameters::Matches(const Hotspot& used, const Button* button) const {
    switch (interactionType) {
        case InteractionType::Use:
            // A buttonIndex of 2 accepts only the third use button. The test for a negative index
            // is needed because IndexOf returns -1 for a button from elsewhere, which would
            // otherwise equal a buttonIndex of -1.
            return used.provideUseInteraction && buttonIndex >= 0 &&
                   IndexOf(used.useButtons, button) == buttonIndex;
        case InteractionType::Examine:
            return used.provideLookInteraction && button == &used.lookButton;
        case InteractionType::Inventory:
            return used.provideInvInteraction && buttonIndex >= 0 &&
                   IndexOf(used.invButtons, button) == buttonIndex;
        case InteractionType::UnhandledInventory:
            return used.provideUnhandledInvInteraction && button == &used.unhandledInvButton;
    }
    return false;
}

void SetInteractionParameters::ProcessButton(const Hotspot& used, const Button& button) const {
    switch (used.interactionSource) {
        case InteractionSource::InScene:
            AssignParameterValues(button.interaction.get(), 0);
            break;
        case InteractionSource::AssetFile:
            AssignParameterValues(button.assetFile.get(), 0);
            break;
        // No action list is picked for this source, so no values are written.
        case InteractionSource::CustomScript:
            break;
    }
}

}  // namespace QV
