/*
 * Describes a mixer transition and the time it takes. Run reads either the single snapshot or the
 * mixer with its weighted entries, depending on numSnapshots, and both ways share changeTime.
 */
#pragma once
// Moves the audio mixer to one snapshot, or to a weighted blend of several.

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

struct SnapshotMix {
    // An entry left empty here is skipped along with its weight.
    engine::Ref<engine::AudioMixerSnapshot> snapshot;
    float weight = 1.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(snapshot);
        QV_FIELD(weight);
    }
};

class ActionMixerSnapshot : public Action {
public:
    // Exactly 1 selects snapshot; any other value selects audioMixer with snapshotMixes, whose own
    // length decides how many are blended.
    int numSnapshots = 1;
    engine::Ref<engine::AudioMixerSnapshot> snapshot;
    engine::Ref<engine::AudioMixer> audioMixer;
    std::vector<SnapshotMix> snapshotMixes;
    // Also the length of the wait; at 0 or below Run does not wait.
    float changeTime = 0.1f;

    ActionCategory Category() const override { return ActionCategory::Sound; }
    std::string Title() const override { return "Set Mixer snapshot"; }
    std::string Description() const override {
        return "Transitions to a single or multiple Audio Mixer snapshots.";
    }

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(numSnapshots);
        QV_FIELD(snapshot);
        QV_FIELD(audioMixer);
        QV_FIELD(snapshotMixes);
        QV_FIELD(changeTime);
    }
};

}  // namespace QV
