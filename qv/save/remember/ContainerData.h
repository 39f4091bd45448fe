#pragma once
// The saved state of what a container holds; the three lists are only read from older saves.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class ContainerData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.ContainerData";

    std::string _linkedIDs;
    std::string _counts;
    std::string _IDs;
    std::string collectionData;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(_linkedIDs);
        QV_FIELD(_counts);
        QV_FIELD(_IDs);
        QV_FIELD(collectionData);
    }
};

}  // namespace QV
