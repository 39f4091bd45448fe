#pragma once
// The saved state of which snap points of a drag track are enabled; isOn is kept for the format and
// always false.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class TrackData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.TrackData";

    bool isOn = false;
    std::string enabledStates;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isOn);
        QV_FIELD(enabledStates);
    }
};

}  // namespace QV
