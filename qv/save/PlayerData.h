#pragma once
// One player's save record. Only what the player switch reads is here so far.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

class PlayerData {
public:
    int playerID = 0;
    // The player's inventory save text.
    std::string inventoryData;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(playerID);
        QV_FIELD(inventoryData);
    }
};

}  // namespace QV
