#pragma once
// The saved state of a component's variables.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class VariablesData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.VariablesData";

    std::string variablesData;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(variablesData);
    }
};

}  // namespace QV
