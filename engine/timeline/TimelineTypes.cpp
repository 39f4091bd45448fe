/*
 * Makes the timeline classes known to the type registry by name, so that authored data can create
 * them.
 */
#include "engine/timeline/TimelineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TransformTrack.h"

namespace engine {

void RegisterTimelineTypes() {
    // The static's initialiser runs once, so repeated calls register nothing twice.
    static const bool once = [] {
        TypeRegistry::Register<PlayableDirector>("PlayableDirector");
        TypeRegistry::Register<TimelineAsset>("TimelineAsset");
        TypeRegistry::Register<TransformTrack>("TransformTrack");
        return true;
    }();
    (void)once;
}

}  // namespace engine
