/*
 * Builds the run-time form of a track: CreateInstance turns each clip into a behaviour with its
 * start and duration, and hands them over together with a mixer that carries the track's bound
 * object.
 */
#include "qv/sceneobjects/ShapeableTrack.h"

namespace QV {

std::unique_ptr<ShapeableMixer> ShapeableTrack::CreateTrackMixer(int /*inputCount*/) const {
    auto mixer = std::make_unique<ShapeableMixer>();
    mixer->binding = boundObject;
    return mixer;
}

engine::TimelineTrackInstance ShapeableTrack::CreateInstance() const {
    std::vector<engine::TimelineTrackInstance::Clip> instances;
    for (const ShapeableShot& shot : clips)
        instances.push_back({shot.start, shot.duration, shot.CreatePlayable()});
    return engine::TimelineTrackInstance(CreateTrackMixer(static_cast<int>(clips.size())),
                                         std::move(instances));
}

}  // namespace QV
