/*
 * Runs the clips and mixer of one track at whatever time it is given. The clips, inputs and active
 * flags are parallel lists, matched by index. Evaluate compares each clip with its flag from the
 * last call, so play and pause are sent only on a change; a clip active on both sides of a time
 * jump hears neither.
 */
#include "engine/timeline/TimelineTrackInstance.h"

#include <algorithm>

namespace engine {

// The flags are sized from the member clips_, which is declared earlier and already filled; the
// parameter has been moved from by then.
TimelineTrackInstance::TimelineTrackInstance(std::unique_ptr<PlayableMixer> mixer,
                                             std::vector<Clip> clips)
    : mixer_(std::move(mixer)), clips_(std::move(clips)), active_(clips_.size(), false) {
    inputs_.reserve(clips_.size());
    for (const Clip& clip : clips_)
        inputs_.push_back({clip.behaviour.get(), 0.0f, 0.0, clip.duration});
}

// With duration 4, blendIn 1 and blendOut 2, the weight is 0.5 at 0.5 seconds and again at 3. The
// tests for positive blends also prevent a division by zero.
float TimelineTrackInstance::WeightAt(const Clip& clip, double localTime) {
    double weight = 1.0;
    if (clip.blendIn > 0.0) weight *= std::clamp(localTime / clip.blendIn, 0.0, 1.0);
    if (clip.blendOut > 0.0)
        weight *= std::clamp((clip.duration - localTime) / clip.blendOut, 0.0, 1.0);
    return static_cast<float>(weight);
}

void TimelineTrackInstance::Bind(Object* target) {
    if (mixer_) mixer_->playerData = target;
    for (Clip& clip : clips_) {
        if (clip.behaviour) clip.behaviour->playerData = target;
    }
}

void TimelineTrackInstance::Evaluate(double time) {
    for (size_t i = 0; i < clips_.size(); ++i) {
        const Clip& clip = clips_[i];
        const bool active = time >= clip.start && time < clip.start + clip.duration;
        if (active && !active_[i] && clip.behaviour) clip.behaviour->OnBehaviourPlay();
        if (!active && active_[i] && clip.behaviour) clip.behaviour->OnBehaviourPause();
        active_[i] = active;
        const double local = active ? time - clip.start : 0.0;
        inputs_[i].localTime = local;
        inputs_[i].weight = active ? WeightAt(clip, local) : 0.0f;
        if (active && clip.behaviour) clip.behaviour->ProcessFrame();
    }
    if (mixer_) {
        mixer_->graphTime = time;
        mixer_->graphPlaying = true;
        mixer_->ProcessFrame(inputs_);
    }
}

void TimelineTrackInstance::Stop() {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (active_[i] && clips_[i].behaviour) clips_[i].behaviour->OnBehaviourPause();
        // Cleared so that a second Stop pauses nothing and a later Evaluate plays the clip afresh.
        active_[i] = false;
        inputs_[i].weight = 0.0f;
    }
    if (mixer_) {
        mixer_->graphPlaying = false;
        mixer_->OnGraphStop(inputs_);
    }
}

}  // namespace engine
