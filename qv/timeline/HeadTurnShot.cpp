/*
 * Builds a head-turn clip's behaviour, resolving its target through the graph; if that yields no
 * target, IsValid is false and the mixer skips the clip.
 */
#include "qv/timeline/HeadTurnShot.h"

#include "qv/timeline/HeadTurnPlayableBehaviour.h"

namespace QV {

std::unique_ptr<engine::PlayableBehaviour> HeadTurnShot::CreatePlayable(
    engine::PlayableGraph& graph, engine::GameObject*) {
    auto behaviour = std::make_unique<HeadTurnPlayableBehaviour>();
    behaviour->headTurnTarget = headTurnTarget.Resolve(graph);
    behaviour->headTurnOffset = localSpaceOffset;
    return behaviour;
}

}  // namespace QV
