#pragma once
// The save record of a non-player character. Only the fields its animation engine writes and
// reads are here so far; the character and remember components complete it.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

class NPCData {
public:
    std::string idleAnim;
    std::string walkAnim;
    std::string talkAnim;
    std::string runAnim;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(idleAnim);
        QV_FIELD(walkAnim);
        QV_FIELD(talkAnim);
        QV_FIELD(runAnim);
    }
};

}  // namespace QV
