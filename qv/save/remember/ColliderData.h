#pragma once
// The saved state of whether a collider is enabled.

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class ColliderData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.ColliderData";

    bool isOn = false;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isOn);
    }
};

}  // namespace QV
