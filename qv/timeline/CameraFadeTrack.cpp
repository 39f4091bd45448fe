/*
 * Gives the fade track a CameraFadeMixer, which does the choosing between clips; the graph and
 * owner play no part in building it.
 */
#include "qv/timeline/CameraFadeTrack.h"

#include "qv/timeline/CameraFadeMixer.h"

namespace QV {

std::unique_ptr<engine::PlayableMixer> CameraFadeTrack::CreateTrackMixer(engine::PlayableGraph&,
                                                                         engine::GameObject*,
                                                                         int inputCount) {
    return std::make_unique<CameraFadeMixer>(inputCount);
}

}  // namespace QV
