#pragma once
// The persistent music player.

#include "qv/speech/Soundtrack.h"

namespace QV {

class Music : public Soundtrack {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Soundtrack);
    }
};

}  // namespace QV
