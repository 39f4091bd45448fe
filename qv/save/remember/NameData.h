#pragma once
// The saved state of an object's name.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class NameData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.NameData";

    std::string newName;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(newName);
    }
};

}  // namespace QV
