/*
 * Gives the head-turn track a HeadTurnMixer, which blends the clips and drives the character; only
 * the input count is passed on.
 */
#include "qv/timeline/HeadTurnTrack.h"

#include "qv/timeline/HeadTurnMixer.h"

namespace QV {

std::unique_ptr<engine::PlayableMixer> HeadTurnTrack::CreateTrackMixer(engine::PlayableGraph&,
                                                                       engine::GameObject*,
                                                                       int inputCount) {
    return std::make_unique<HeadTurnMixer>(inputCount);
}

}  // namespace QV
