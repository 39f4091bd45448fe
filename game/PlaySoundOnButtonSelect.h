#pragma once
// A UI element that plays a sound once each time it is selected.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game {

class PlaySoundOnButtonSelect : public engine::Behaviour, public engine::ISelectHandler {
public:
    engine::Ref<engine::AudioSource> audioS;
    engine::Ref<engine::AudioClip> selectSound;

    void OnSelect(engine::BaseEventData&) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(audioS);
        QV_FIELD(selectSound);
    }
};

}  // namespace Game
