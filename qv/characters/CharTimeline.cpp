// The character's side of timeline tracks: being under a track's control, and the head-turn
// override a head-turn track sets.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/Char.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/EventManager.h"
#include "qv/core/QVDebug.h"

namespace QV {

void Char::SetTimelineHeadTurnOverride(engine::Transform* target, const engine::Vector3& offset,
                                       float weight) {
    // No target means the track has nothing to look at, which counts as a release.
    if (!target) {
        ReleaseTimelineHeadTurnOverride();
        return;
    }
    // Offset and weight are refreshed on every call, while the event and the warning below are
    // kept for a new target, so repeated calls for one target stay quiet. After a release the same
    // target counts as new again.
    const bool isNew = !timelineHeadTurnOverride || timelineHeadTurnTarget.get() != target;
    timelineHeadTurnOverride = true;
    timelineHeadTurnTarget = target;
    timelineHeadTurnTargetOffset = offset;
    timelineHeadTurnWeight = weight;
    if (!isNew) return;
    EventManager::Call_OnSetHeadTurnTarget(this, target, offset, false);
    AnimEngine* engine = GetAnimEngine();
    if (!engine || !engine->IKEnabled()) {
        QVDebug::LogWarning("Character " + gameObject()->name +
                                " will not be able to respond to the head-turning Timeline track "
                                "because they do not have IK head-turning enabled.",
                            this);
    }
}

void Char::ReleaseTimelineHeadTurnOverride() {
    // The head-turn mixer releases every frame it has no clip: only a change is news.
    if (!timelineHeadTurnOverride) return;
    // Target, offset and weight keep their last values; the flag alone tells whether they apply.
    timelineHeadTurnOverride = false;
    EventManager::Call_OnClearHeadTurnTarget(this, false);
}

void Char::OnEnterTimeline(engine::PlayableDirector* director, int trackIndex) {
    // Control is a flag and not a count: a second track entering raises no event, and its director
    // and index go unreported.
    if (isUnderTimelineControl) return;
    isUnderTimelineControl = true;
    EventManager::Call_OnCharacterTimeline(this, director, trackIndex, true);
}

void Char::OnExitTimeline(engine::PlayableDirector* director, int trackIndex) {
    // An exit without a matching entry is ignored, so listeners get start and end events in turn.
    if (!isUnderTimelineControl) return;
    isUnderTimelineControl = false;
    EventManager::Call_OnCharacterTimeline(this, director, trackIndex, false);
}

}  // namespace QV
