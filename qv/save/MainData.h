#pragma once
// The global record of a save. Its owners each fill their own fields; only the fields the
// frame driver and objectives write are here so far.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

class MainData {
public:
    bool cursorIsOff = false;
    bool inputIsOff = false;
    bool interactionIsOff = false;
    bool menuIsOff = false;
    bool movementIsOff = false;
    bool cameraIsOff = false;
    bool triggerIsOff = false;
    bool playerIsOff = false;
    // Objectives shared by all players.
    std::string globalObjectivesData;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(cursorIsOff);
        QV_FIELD(inputIsOff);
        QV_FIELD(interactionIsOff);
        QV_FIELD(menuIsOff);
        QV_FIELD(movementIsOff);
        QV_FIELD(cameraIsOff);
        QV_FIELD(triggerIsOff);
        QV_FIELD(playerIsOff);
        QV_FIELD(globalObjectivesData);
    }
};

}  // namespace QV
