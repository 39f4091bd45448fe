#pragma once
// The saved state of the holes of a 2D navigation mesh as constant IDs.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class NavMesh2DData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.NavMesh2DData";

    std::string _linkedIDs;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(_linkedIDs);
    }
};

}  // namespace QV
