#pragma once
// The saved record of a picture carousel: the common fields, and four flags it never sets
// (the carousel position is not kept).

#include <string_view>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace Game {

class ImageArrayData : public QV::RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "ImageArrayData";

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
