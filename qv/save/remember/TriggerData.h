#pragma once
// The saved state of whether a trigger's collider is enabled.

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class TriggerData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.TriggerData";

    bool isOn = false;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isOn);
    }
};

}  // namespace QV
