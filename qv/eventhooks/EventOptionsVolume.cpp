/*
 * Runs the action list when one chosen kind of volume changes. The global event fires with a sound
 * type and a level; the handler drops the types that differ from this hook's setting and passes
 * the level on as a float.
 */
#include "qv/eventhooks/EventOptionsVolume.h"

#include "qv/core/EventManager.h"

namespace QV {

EventOptionsVolume::EventOptionsVolume() = default;

EventOptionsVolume::EventOptionsVolume(int _id, std::string _label,
                                       ActionListAsset* _actionListAsset,
                                       std::vector<int> _parameterIDs, VolumeType _volumeType)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      volumeType(_volumeType) {}

void EventOptionsVolume::Register() {
    Keep(EventManager::OnChangeVolume.Subscribe(
        [this](SoundType soundType, float volume) { OnChangeVolume(soundType, volume); }));
}

// The two enumerations number their values apart, so they are matched by name; a sound type
// the volume types lack (Other) matches none.
void EventOptionsVolume::OnChangeVolume(SoundType soundType, float volume) {
    // A hook set to SFX ignores a Music change and runs on an SFX one. The match rests on the text
    // in the enum name tables, so renaming an entry in one table alone would stop that volume from
    // matching.
    if (engine::EnumName(soundType) != engine::EnumName(volumeType)) return;
    Run({EventValue::FromFloat(volume)});
}

std::vector<EventBase::ParameterReference> EventOptionsVolume::GetParameterReferences() const {
    return {{ParameterType::Float, "Volume"}};
}

std::vector<std::string> EventOptionsVolume::EditorNames() const {
    // The entries stand in the order of VolumeType's numbers, 0 to 2.
    return {"Options/Change volume/Music", "Options/Change volume/SFX",
            "Options/Change volume/Speech"};
}

std::string EventOptionsVolume::EventName() const {
    return "OnChangeVolume";
}

std::string EventOptionsVolume::ConditionHelp() const {
    return "Whenever the " + Lower(engine::EnumName(volumeType)) + " volume is changed.";
}

}  // namespace QV
