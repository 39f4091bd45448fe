#pragma once
// An input-bound action list of the settings. Only the authored fields the settings read so
// far are here.

#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace QV {

struct ActiveInput {
    std::string label;
    int ID = 0;
    std::string inputName;
    bool enabledOnStart = true;
    bool isEnabled = false;  // run-time only

    // Converts older single-state data; nothing to convert until input-bound lists land.
    static void Upgrade() {}
    void SetDefaultState() { isEnabled = enabledOnStart; }

    // "ID:1" or "ID:0" for each input, joined by "|".
    static std::string CreateSaveData(const std::vector<ActiveInput>& activeInputs);
    // Every input of the settings with a listed ID takes its state (1 on, anything else off).
    static void LoadSaveData(const std::string& text);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(ID);
        QV_FIELD(inputName);
        QV_FIELD(enabledOnStart);
    }
};

}  // namespace QV
