#pragma once
// Remembers a video player's clip, time and whether it plays. A player that must prepare
// first is given its time and state once preparation completes.

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace engine {
class VideoPlayer;
}  // namespace engine

namespace QV {

class RememberVideoPlayer : public Remember {
public:
    bool saveClipAsset = false;
    // The one on the object when unset.
    engine::Ref<engine::VideoPlayer> videoPlayer;
    double loadTime = 0.0;
    bool playAfterLoad = false;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(saveClipAsset);
        QV_FIELD(videoPlayer);
    }

private:
    engine::VideoPlayer* Target();
    void PrepareThen(engine::VideoPlayer& player, bool play, double time);
    void OnPrepareCompleted(engine::VideoPlayer* player);

    engine::EventConnection prepared_;
};

}  // namespace QV
