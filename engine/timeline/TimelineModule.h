#pragma once
// Evaluates every enabled director once per frame, in the order they were enabled, between
// the per-frame pass and the late pass.

#include <vector>

#include "engine/core/HostModule.h"
#include "engine/core/Ref.h"

namespace engine {

class PlayableDirector;

class TimelineModule : public HostModule {
public:
    ~TimelineModule() override;
    // The module of the current host; made and added to it when asked and missing.
    static TimelineModule* Get(bool create);

    void Add(PlayableDirector* director);
    void Remove(PlayableDirector* director);
    void AfterUpdate() override;

private:
    std::vector<Ref<PlayableDirector>> directors_;
};

}  // namespace engine
