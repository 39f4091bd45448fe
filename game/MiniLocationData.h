#pragma once
// The saved ways of one mini-location view: which of up, down, left and right are open.

#include <string_view>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace Game {

class MiniLocationData : public QV::RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "MiniLocationData";

    bool upEnabled = false;
    bool downEnabled = false;
    bool leftEnabled = false;
    bool rightEnabled = false;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::RememberData);
        QV_FIELD(upEnabled);
        QV_FIELD(downEnabled);
        QV_FIELD(leftEnabled);
        QV_FIELD(rightEnabled);
    }
};

}  // namespace Game
