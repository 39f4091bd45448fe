#pragma once
// The saved state of the active key and value of each blend-shape group.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class ShapeableData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.ShapeableData";

    std::string _activeKeyIDs;
    std::string _values;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(_activeKeyIDs);
        QV_FIELD(_values);
    }
};

}  // namespace QV
