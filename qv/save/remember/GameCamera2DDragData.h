#pragma once
// The saved state of the pan of a draggable 2D camera.

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class GameCamera2DDragData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.GameCamera2DDragData";

    float positionX = 0.0f;
    float positionY = 0.0f;
    float deltaPositionX = 0.0f;
    float deltaPositionY = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(positionX);
        QV_FIELD(positionY);
        QV_FIELD(deltaPositionX);
        QV_FIELD(deltaPositionY);
    }
};

}  // namespace QV
