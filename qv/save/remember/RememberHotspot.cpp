/*
 * Saves and restores a hotspot's on state, button states, name and line ID. The button states
 * travel as one text with three parts, written by ButtonStatesText() and read by
 * LoadButtonStates(), and the two must agree on order and separators. Before any load,
 * OnInitialiseScene() applies the start state.
 */
#include "qv/save/remember/RememberHotspot.h"

#include <string_view>
#include <vector>

#include "qv/control/Button.h"
#include "qv/control/Hotspot.h"
#include "qv/core/KickStarter.h"
#include "qv/save/SaveText.h"
#include "qv/save/remember/HotspotData.h"
#include "qv/sceneobjects/ObjectLayers.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// The examine button counts only where the interface offers one.
bool LooksCount(const Hotspot& hotspot) {
    // Without a settings manager the look button doesn't count, so it is written as "0" and not
    // touched on load.
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->interactionMethod == QV_InteractionMethod::ContextSensitive &&
           hotspot.provideLookInteraction;
}

std::string ButtonText(const Button& button) {
    return button.isDisabled ? "0" : "1";
}

std::string ListText(bool provided, const std::vector<Button>& buttons) {
    // A list that isn't provided or has no buttons still writes "0", so its part of the text is
    // never empty.
    if (!provided || buttons.empty()) return "0";
    std::string text;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i > 0) text += ",";
        text += ButtonText(buttons[i]);
    }
    return text;
}

// The first buttons in order take the values; a shorter list leaves the rest alone.
void LoadList(Hotspot& hotspot, std::vector<Button>& buttons, std::string_view text) {
    // Any value but "1" disables its button: "1,0" enables the first and disables the second.
    const auto values = SaveText::Split(text, ',');
    for (size_t i = 0; i < buttons.size() && i < values.size(); ++i)
        hotspot.SetButtonState(&buttons[i], values[i] == "1");
}

}  // namespace

Hotspot* RememberHotspot::Target() {
    if (!hotspotToSave) hotspotToSave = GetComponent<Hotspot>();
    return hotspotToSave.get();
}

void RememberHotspot::OnInitialiseScene() {
    Hotspot* hotspot = Target();
    // A disabled component leaves the hotspot as the scene set it up.
    if (!hotspot || !KickStarter::settingsManager() || !isActiveAndEnabled()) return;
    if (startState == QV_OnOff::On) {
        hotspot->TurnOn();
    } else {
        hotspot->TurnOff();
    }
}

std::string RememberHotspot::ButtonStatesText(const Hotspot& hotspot) {
    // With look not counted, two use buttons of which the second is disabled, and no inventory
    // interactions, the text is "0|1,0|0".
    const std::string look = LooksCount(hotspot) ? ButtonText(hotspot.lookButton) : "0";
    return look + "|" + ListText(hotspot.provideUseInteraction, hotspot.useButtons) + "|" +
           ListText(hotspot.provideInvInteraction, hotspot.invButtons);
}

void RememberHotspot::LoadButtonStates(Hotspot& hotspot, const std::string& text) {
    const auto parts = SaveText::Split(text, '|');
    // Each part is used only if it is there and the hotspot offers that interaction now, so a
    // shorter text restores just its leading parts.
    if (LooksCount(hotspot) && !parts.empty())
        hotspot.SetButtonState(&hotspot.lookButton, parts[0] == "1");
    if (hotspot.provideUseInteraction && parts.size() >= 2)
        LoadList(hotspot, hotspot.useButtons, parts[1]);
    if (hotspot.provideInvInteraction && parts.size() >= 3)
        LoadList(hotspot, hotspot.invButtons, parts[2]);
}

std::string RememberHotspot::SaveData() {
    const Hotspot* hotspot = Target();
    if (!hotspot) return {};
    HotspotData data;
    data.isOn = hotspot->IsOn();
    data.buttonStates = ButtonStatesText(*hotspot);
    data.hotspotName = hotspot->GetName(0);
    data.displayLineID = hotspot->displayLineID;
    return SaveRecord(data);
}

void RememberHotspot::LoadData(const std::string& stringData) {
    Hotspot* hotspot = Target();
    if (!hotspot) return;
    auto data = LoadRecord<HotspotData>(stringData);
    if (!data) return;
    ObjectLayers::SetOn(hotspot->gameObject(), data->isOn);
    if (data->isOn) {
        hotspot->TurnOn();
    } else {
        hotspot->TurnOff();
    }
    LoadButtonStates(*hotspot, data->buttonStates);
    // An empty saved name keeps both the current name and its line ID.
    if (!data->hotspotName.empty()) hotspot->SetName(data->hotspotName, data->displayLineID);
    // Comes last, after the button states that were just changed.
    hotspot->ResetMainIcon();
}

}  // namespace QV
