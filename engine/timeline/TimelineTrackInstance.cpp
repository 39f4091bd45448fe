#include "engine/timeline/TimelineTrackInstance.h"

namespace engine {

TimelineTrackInstance::TimelineTrackInstance(std::unique_ptr<PlayableMixer> mixer,
                                             std::vector<Clip> clips)
    : mixer_(std::move(mixer)), clips_(std::move(clips)), active_(clips_.size(), false) {
    for (const Clip& clip : clips_) inputs_.push_back({clip.behaviour.get(), 0.0f});
}

void TimelineTrackInstance::Evaluate(double time) {
    for (size_t i = 0; i < clips_.size(); ++i) {
        const Clip& clip = clips_[i];
        const bool active = time >= clip.start && time < clip.start + clip.duration;
        if (active && !active_[i] && clip.behaviour) clip.behaviour->OnBehaviourPlay();
        if (!active && active_[i] && clip.behaviour) clip.behaviour->OnBehaviourPause();
        active_[i] = active;
        inputs_[i].weight = active ? 1.0f : 0.0f;
        if (active && clip.behaviour) clip.behaviour->ProcessFrame();
    }
    if (mixer_) mixer_->ProcessFrame(inputs_);
}

void TimelineTrackInstance::Stop() {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (active_[i] && clips_[i].behaviour) clips_[i].behaviour->OnBehaviourPause();
        active_[i] = false;
        inputs_[i].weight = 0.0f;
    }
    if (mixer_) mixer_->OnGraphStop(inputs_);
}

}  // namespace engine
