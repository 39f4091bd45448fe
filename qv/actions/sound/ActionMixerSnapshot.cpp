/*
 * Starts the transition on the first call and, if asked to wait, ends on the second.
 */
#include "qv/actions/sound/ActionMixerSnapshot.h"

namespace QV {

float ActionMixerSnapshot::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    if (numSnapshots == 1) {
        if (engine::AudioMixerSnapshot* single = snapshot.get()) {
            single->TransitionTo(changeTime);
        } else {
            LogWarning("No Audio Mixer Snapshot assigned.");
        }
    } else if (engine::AudioMixer* mixer = audioMixer.get()) {
        std::vector<engine::AudioMixerSnapshot*> snapshots;
        std::vector<float> weights;
        for (const SnapshotMix& mix : snapshotMixes) {
            // Skips the weight as well, so that both lists stay in step: entries A, none, B with
            // weights 1, 0.5, 2 give A, B and 1, 2.
            if (!mix.snapshot) continue;
            snapshots.push_back(mix.snapshot.get());
            weights.push_back(mix.weight);
        }
        mixer->TransitionToSnapshots(snapshots, weights, changeTime);
    }
    if (changeTime <= 0.0f || !willWait) return 0.0f;
    isRunning = true;
    return changeTime;
}

}  // namespace QV
