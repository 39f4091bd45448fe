#pragma once
// The persistent ambience player.

#include "qv/speech/Soundtrack.h"

namespace QV {

class Ambience : public Soundtrack {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Soundtrack);
    }
};

}  // namespace QV
