/*
 * Polls the active inputs held in the settings and, when one fires in a game state it allows,
 * raises an event and starts its action list. UpdateActiveInputs drives the polling, TestForInput
 * reads the device state and TriggerIfStateMatches has the final say. Upgrade must have converted
 * older entries first, because the state test reads gameStateFlags and not gameState. Save text
 * carries just each entry's ID and enabled flag.
 */
#include "qv/control/ActiveInput.h"

#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/save/SaveText.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

// Expects the IDs in ascending order, stepping past each match: {1, 2, 4} yields 3.
ActiveInput::ActiveInput(const std::vector<int>& idArray) : ID(1) {
    for (int id : idArray) {
        if (id == ID) ++ID;
    }
}

const std::string& ActiveInput::Label() {
    if (label.empty()) label = inputName.empty() ? "(Untitled)" : inputName;
    return label;
}

// Refuses to enable an input without a name and leaves the flag as it was; disabling always goes
// through.
void ActiveInput::IsEnabled(bool value) {
    if (value && inputName.empty()) {
        QVDebug::LogWarning("Active input " + std::to_string(ID) + " has no input name!");
        return;
    }
    isEnabled = value;
}

// Each state owns the bit at its enum value, so value 2 is tested against mask 4.
bool ActiveInput::IsGameStateValid(GameState state) const {
    return (static_cast<int>(gameStateFlags) & (1 << static_cast<int>(state))) != 0;
}

const engine::InputName& ActiveInput::Handle() {
    // Rebuilt only when inputName has changed, so the handle follows edits without being made on
    // each poll.
    if (handle_.name() != inputName) handle_ = engine::InputName(inputName);
    return handle_;
}

bool ActiveInput::TestForInput() {
    if (!isEnabled) return false;
    // Through the input reader, so that its hooks and simulated inputs fire it too.
    const PlayerInput* input = KickStarter::playerInput();
    if (!input) return false;
    bool fired = false;
    if (inputType == SimulateInputType::Axis) {
        const float value = input->InputGetAxis(Handle());
        // The threshold's sign picks the direction: 0.2 fires at 0.5, -0.2 at -0.5. Reaching it
        // exactly does not fire.
        fired = axisThreshold >= 0.0f ? value > axisThreshold : value < axisThreshold;
    } else if (buttonType == ActiveInputButtonType::OnButtonDown) {
        fired = input->InputGetButtonDown(Handle());
    } else {
        fired = input->InputGetButtonUp(Handle());
    }
    return fired && TriggerIfStateMatches();
}

// Returns true once the state matches, even if there is no asset or its list is already running.
bool ActiveInput::TriggerIfStateMatches() {
    const StateHandler* handler = KickStarter::stateHandler();
    if (!handler || !IsGameStateValid(handler->gameState())) return false;
    EventManager::Call_OnActiveInputFire(this);
    if (ActionListAsset* asset = actionListAsset.get()) {
        const ActionListAssetManager* running = KickStarter::actionListAssetManager();
        const bool busy =
            !asset->canRunMultipleInstances && running && running->IsListRunning(asset);
        if (!busy) QuelGame::RunActionListAsset(asset);
    }
    return true;
}

void ActiveInput::Upgrade() {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->activeInputs.empty()) return;
    std::vector<ActiveInput>& inputs = settings->activeInputs;
    // A first ID of 0 marks the whole list as unnumbered, so IDs are dealt out from 1 in list
    // order.
    if (inputs.front().ID == 0) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            inputs[i].ID = static_cast<int>(i) + 1;
            inputs[i].enabledOnStart = true;
        }
    }
    for (ActiveInput& input : inputs) {
        if (input.hasUpgraded) continue;
        // Turns the single state into a mask, value 3 becoming 8; hasUpgraded keeps a later call
        // from overwriting edited flags.
        input.gameStateFlags = static_cast<FlagsGameState>(1 << static_cast<int>(input.gameState));
        input.hasUpgraded = true;
    }
}

void ActiveInput::UpdateActiveInputs() {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    for (ActiveInput& input : settings->activeInputs) {
        // The first input to fire ends the pass, so list order decides priority.
        if (input.TestForInput()) return;
    }
}

// Inputs 1 (on) and 2 (off) give "1:1|2:0".
std::string ActiveInput::CreateSaveData(const std::vector<ActiveInput>& activeInputs) {
    std::string text;
    for (const ActiveInput& input : activeInputs) {
        if (!text.empty()) text += '|';
        text += std::to_string(input.ID) + (input.isEnabled ? ":1" : ":0");
    }
    return text;
}

void ActiveInput::LoadSaveData(const std::string& text) {
    SettingsManager* settings = KickStarter::settingsManager();
    if (text.empty() || !settings || settings->activeInputs.empty()) return;
    for (std::string_view part : SaveText::Split(text, '|')) {
        const auto fields = SaveText::Split(part, ':');
        // A part without a state never comes from a save: it names no input.
        if (fields.size() < 2) continue;
        const int id = SaveText::ParseIntOrZero(fields[0]);
        const bool on = SaveText::ParseIntOrZero(fields[1]) == 1;
        for (ActiveInput& input : settings->activeInputs) {
            // Sets the flag directly, past the name check in IsEnabled; inputs the text does not
            // mention keep their state.
            if (input.ID == id) input.isEnabled = on;
        }
    }
}

}  // namespace QV
