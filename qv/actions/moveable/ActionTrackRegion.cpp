/*
 * Resolves the track and the region ID, then sets the region's enabled state at once, without
 * waiting.
 */
#include "qv/actions/moveable/ActionTrackRegion.h"

#include "qv/sceneobjects/DragTrack.h"

namespace QV {

void ActionTrackRegion::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeTrack = AssignFile<DragTrack>(trackConstantID, track.get());
    trackRegionID = AssignInteger(parameters, trackRegionParameterID, trackRegionID);
}

float ActionTrackRegion::Run() {
    if (DragTrack* t = runtimeTrack.get()) {
        // An ID the track has no data for leaves everything unchanged, without a warning.
        if (TrackSnapData* region = t->GetSnapData(trackRegionID)) region->IsEnabled(enable);
    }
    return 0.0f;
}

}  // namespace QV
