#pragma once
// The persistent music player: a soundtrack of the settings' music tracks, of sound type
// Music, that can end other music when it plays and saves into the main record's music
// fields.

#include "qv/speech/Soundtrack.h"

namespace QV {

class Music : public Soundtrack {
public:
    void Awake() override;

    using Soundtrack::LoadMainData;
    void SaveMainData(MainData& mainData) override;
    void LoadMainData(const MainData& mainData) override;
    bool EndsOthers() const override;
    std::span<MusicStorage> Storages() override;
    bool IsMusic() const override { return true; }
    float LoadFadeTime() const override;
    bool CrossfadeWhenLoading() const override;
    bool RestartTrackWhenLoading() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Soundtrack);
    }
};

}  // namespace QV
