#pragma once
// One save slot as the save system lists it. Only the slot's ID until save files land.

#include "engine/core/Reflect.h"

namespace QV {

class SaveFile {
public:
    int saveID = 0;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(saveID);
    }
};

}  // namespace QV
