/*
 * Holds a track, a region ID and the state to give that region. AssignValues must come before Run,
 * which works on the resolved track. The region ID can come from a parameter, while the track has
 * no parameter of its own.
 */
#pragma once
// Enables or disables a region (snap point) of a drag track.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class DragTrack;

class ActionTrackRegion : public Action {
public:
    engine::Ref<DragTrack> track;
    int trackConstantID = 0;
    int trackRegionID = 0;
    int trackRegionParameterID = -1;
    // The state to set, not a flip: running the action twice leaves the region as the first run
    // did.
    bool enable = true;

    engine::Ref<DragTrack> runtimeTrack;

    ActionCategory Category() const override { return ActionCategory::Moveable; }
    std::string Title() const override { return "Toggle track region"; }
    std::string Description() const override { return "Enables or disables a Track's region."; }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(track);
        QV_FIELD(trackConstantID);
        QV_FIELD(trackRegionID);
        QV_FIELD(trackRegionParameterID);
        QV_FIELD(enable);
    }
};

}  // namespace QV
