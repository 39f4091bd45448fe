#pragma once
// Remembers a non-player character: its own hotspot's state, its transform and the rest of
// the character's state (which the character writes itself).

#include "engine/core/Ref.h"
#include "qv/core/QV_OnOff.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class Hotspot;

class RememberNPC : public Remember {
public:
    QV_OnOff startState = QV_OnOff::On;
    engine::Ref<Hotspot> ownHotspot;

    // The field, else the hotspot on the object.
    Hotspot* OwnHotspot();

    void OnInitialiseScene() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(startState);
        QV_FIELD(ownHotspot);
    }

private:
    // The hotspot this component switches: none when a hotspot component of its own
    // remembers it.
    Hotspot* SwitchedHotspot();
};

}  // namespace QV
