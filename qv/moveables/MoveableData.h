#pragma once
// The stored state of a moveable or draggable object: on or off, where it sits on a track,
// its transform, and the targets of any timed change that was running. The class and field
// names are part of the save format.

#include <string_view>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class MoveableData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.MoveableData";

    bool isOn = false;
    int trackID = 0;
    float trackValue = 0.0f;
    int revolutions = 0;
    float LocX = 0.0f;
    float LocY = 0.0f;
    float LocZ = 0.0f;
    bool doEulerRotation = false;
    float RotW = 0.0f;
    float RotX = 0.0f;
    float RotY = 0.0f;
    float RotZ = 0.0f;
    float ScaleX = 0.0f;
    float ScaleY = 0.0f;
    float ScaleZ = 0.0f;
    bool inWorldSpace = false;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isOn);
        QV_FIELD(trackID);
        QV_FIELD(trackValue);
        QV_FIELD(revolutions);
        QV_FIELD(LocX);
        QV_FIELD(LocY);
        QV_FIELD(LocZ);
        QV_FIELD(doEulerRotation);
        QV_FIELD(RotW);
        QV_FIELD(RotX);
        QV_FIELD(RotY);
        QV_FIELD(RotZ);
        QV_FIELD(ScaleX);
        QV_FIELD(ScaleY);
        QV_FIELD(ScaleZ);
        QV_FIELD(inWorldSpace);
    }
};

}  // namespace QV
