#pragma once
// Remembers a hotspot: on or off, which of its interaction buttons are enabled, and its name.

#include <string>

#include "engine/core/Ref.h"
#include "qv/core/QV_OnOff.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class Hotspot;

class RememberHotspot : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<Hotspot> hotspotToSave;
    QV_OnOff startState = QV_OnOff::On;

    void OnInitialiseScene() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    // "look|use,use|inv,inv": "1" for an enabled button, "0" for a disabled or missing one.
    static std::string ButtonStatesText(const Hotspot& hotspot);
    static void LoadButtonStates(Hotspot& hotspot, const std::string& text);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(hotspotToSave);
        QV_FIELD(startState);
    }

private:
    Hotspot* Target();
};

}  // namespace QV
