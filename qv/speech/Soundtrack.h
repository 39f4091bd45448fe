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

    // The play position to save, copied here on the main thread before a threaded save
    // (-1: none), as the worker cannot read the audio source.
    int timeSamplesBackup = -1;
    virtual int GetTimeSamplesToSave() { return 0; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Sound);
    }
};

}  // namespace QV
