#pragma once
// The saved state of a hotspot's on state, interaction buttons and name.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class HotspotData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.HotspotData";

    bool isOn = false;
    std::string buttonStates;
    int displayLineID = 0;
    std::string hotspotName;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isOn);
        QV_FIELD(buttonStates);
        QV_FIELD(displayLineID);
        QV_FIELD(hotspotName);
    }
};

}  // namespace QV
