#pragma once
// The persistent ambience player: a soundtrack of the settings' ambience tracks, of sound
// type SFX, saved into the main record's ambience fields.

#include "qv/speech/Soundtrack.h"

namespace QV {

class Ambience : public Soundtrack {
public:
    void Awake() override;

    using Soundtrack::LoadMainData;
    void SaveMainData(MainData& mainData) override;
    void LoadMainData(const MainData& mainData) override;
    std::span<MusicStorage> Storages() override;
    float LoadFadeTime() const override;
    bool CrossfadeWhenLoading() const override;
    bool RestartTrackWhenLoading() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Soundtrack);
    }
};

}  // namespace QV
