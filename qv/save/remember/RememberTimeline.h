#pragma once
// Remembers a timeline director: its time, whether it plays, and optionally its timeline asset
// and the objects bound to its tracks.

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace engine {
class PlayableDirector;
}  // namespace engine

namespace QV {

class RememberTimeline : public Remember {
public:
    bool saveBindings = false;
    bool saveTimelineAsset = false;
    // Shows the stored frame of a stopped timeline.
    bool evaluateWhenStopped = false;
    // The one on the object when unset.
    engine::Ref<engine::PlayableDirector> playableDirectorToSave;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(saveBindings);
        QV_FIELD(saveTimelineAsset);
        QV_FIELD(evaluateWhenStopped);
        QV_FIELD(playableDirectorToSave);
    }

private:
    engine::PlayableDirector* Target();
};

}  // namespace QV
