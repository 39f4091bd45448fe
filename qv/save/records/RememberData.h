#pragma once
// The base of every remembered component's record. Subclasses add their own fields; the
// class and field names are part of the save format.

#include <string_view>

#include "engine/core/Reflect.h"

namespace QV {

class RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.RememberData";

    int objectID = 0;
    bool savePrevented = false;

    virtual ~RememberData() = default;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(objectID);
        QV_FIELD(savePrevented);
    }
};

}  // namespace QV
