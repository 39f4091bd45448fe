// libFuzzer target for the active inputs' save text of the main record: any text must load
// without a crash, leave every input either on or off, and the text written afterwards must
// load back to the same states.

#include <cstddef>
#include <cstdint>
#include <string>

#include "qv/control/ActiveInput.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace {

struct Inputs {
    QV::SettingsManager settings;

    Inputs() {
        for (int id : {1, 2, 3, 7, 7}) {
            QV::ActiveInput input(id);
            input.inputName = "Input";
            settings.activeInputs.push_back(input);
        }
        QV::KickStarter::settingsManager(&settings);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Inputs inputs;
    const std::string text(reinterpret_cast<const char*>(data), size);
    QV::ActiveInput::LoadSaveData(text);
    const std::string written = QV::ActiveInput::CreateSaveData(inputs.settings.activeInputs);
    for (auto& input : inputs.settings.activeInputs) input.isEnabled = !input.isEnabled;
    QV::ActiveInput::LoadSaveData(written);
    if (QV::ActiveInput::CreateSaveData(inputs.settings.activeInputs) != written) __builtin_trap();
    return 0;
}
