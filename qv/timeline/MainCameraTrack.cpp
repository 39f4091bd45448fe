/*
 * Creates the mixer for a track of camera shots after writing the track's two switches onto its
 * clips.
 */
#include "qv/timeline/MainCameraTrack.h"

#include "qv/timeline/MainCameraMixer.h"
#include "qv/timeline/MainCameraShot.h"

namespace QV {

std::unique_ptr<engine::PlayableMixer> MainCameraTrack::CreateTrackMixer(engine::PlayableGraph&,
                                                                         engine::GameObject*,
                                                                         int inputCount) {
    for (engine::TimelineClip& clip : clips) {
        // CreatePlayable copies these switches from the shot. Clips with no asset or another type
        // fail the cast and are skipped.
        if (auto* shot = dynamic_cast<MainCameraShot*>(clip.asset.get())) {
            shot->callCustomEvents = callCustomEvents;
            shot->setsCameraAfterRunning = setsCameraAfterRunning;
        }
    }
    return std::make_unique<MainCameraMixer>(inputCount);
}

}  // namespace QV
