#include "qv/control/ActiveInput.h"

#include "qv/core/KickStarter.h"
#include "qv/core/SettingsManager.h"
#include "qv/save/SaveText.h"

namespace QV {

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
        // A part without a state, or without a readable ID, names no input.
        if (fields.size() < 2) continue;
        const auto id = SaveText::ParseInt(fields[0]);
        if (!id) continue;
        const bool on = SaveText::ParseIntOrZero(fields[1]) == 1;
        for (ActiveInput& input : settings->activeInputs) {
            if (input.ID == *id) input.isEnabled = on;
        }
    }
}

}  // namespace QV
