#pragma once
// The saved state of an animator's controller, parameters, layer weights and states.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class AnimatorData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.AnimatorData";

    std::string controllerID;
    std::string parameterData;
    std::string layerWeightData;
    std::string stateData;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(controllerID);
        QV_FIELD(parameterData);
        QV_FIELD(layerWeightData);
        QV_FIELD(stateData);
    }
};

}  // namespace QV
