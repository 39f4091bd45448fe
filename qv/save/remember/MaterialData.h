#pragma once
// The saved state of a renderer's materials as asset identifiers joined by "|".

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class MaterialData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.MaterialData";

    std::string _materialIDs;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(_materialIDs);
    }
};

}  // namespace QV
