#pragma once
// The saved state of a scene action list's parameter values.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class ActionListParamData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.ActionListParamData";

    std::string paramData;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(paramData);
    }
};

}  // namespace QV
