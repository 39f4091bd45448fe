#pragma once
// The base of the music and ambience players. Inert until they land: it saves nothing.

#include "qv/speech/Sound.h"

namespace QV {

class MainData;

class Soundtrack : public Sound {
public:
    // Writes the queue and play positions into the main save record and returns it.
    virtual MainData SaveMainData(MainData mainData);
    virtual void LoadMainData(const MainData& mainData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Sound);
    }
};

}  // namespace QV
