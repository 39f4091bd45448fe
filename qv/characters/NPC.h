#pragma once
// A character that moves by itself. Inert until characters land.

#include "qv/characters/Char.h"

namespace QV {

class NPC : public Char {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Char);
    }
};

}  // namespace QV
