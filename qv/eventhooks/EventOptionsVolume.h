/*
 * Pairs the hook with its own three-value volume setting, which is reflected with the base data
 * and decides which change events count. SoundType comes in only through the event, in the private
 * handler.
 */
#pragma once
// Runs when the music, sound-effect or speech volume is changed.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"
#include "qv/speech/SoundType.h"

namespace QV {

class EventOptionsVolume : public EventBase {
public:
    enum class VolumeType { Music = 0, SFX = 1, Speech = 2 };

    // Read afresh on each event, so a change to it applies from the next event without registering
    // again.
    VolumeType volumeType = VolumeType::Music;

    EventOptionsVolume();
    EventOptionsVolume(int _id, std::string _label, ActionListAsset* _actionListAsset,
                       std::vector<int> _parameterIDs, VolumeType _volumeType);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(volumeType);
    }

private:
    void OnChangeVolume(SoundType soundType, float volume);
};
// These names do more than label: the handler compares them with SoundType's names, so the
// spelling must agree in both tables.
QV_ENUM_TABLE(EventOptionsVolume::VolumeType, {EventOptionsVolume::VolumeType::Music, "Music"},
              {EventOptionsVolume::VolumeType::SFX, "SFX"},
              {EventOptionsVolume::VolumeType::Speech, "Speech"})

}  // namespace QV
