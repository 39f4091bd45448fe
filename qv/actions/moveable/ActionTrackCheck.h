/*
 * Describes a condition on a draggable that can also demand a particular track. AssignValues fills
 * the runtime references and may replace the position and the region ID; CheckCondition then reads
 * those, and method decides which of the remaining settings count. Compare is static and uses no
 * action state, so its numeric rules stand apart from the lookup of objects.
 */
#pragma once
// Compares a draggable's position along its track with a value, or tests whether it lies in
// one of the track's regions.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"

namespace QV {

class DragTrack;
class Moveable_Drag;

enum class TrackCheckMethod { PositionValue = 0, WithinTrackRegion = 1 };
QV_ENUM_TABLE(TrackCheckMethod, {TrackCheckMethod::PositionValue, "PositionValue"},
              {TrackCheckMethod::WithinTrackRegion, "WithinTrackRegion"})

class ActionTrackCheck : public ActionCheck {
public:
    engine::Ref<Moveable_Drag> dragObject;
    int dragConstantID = 0;
    int dragParameterID = -1;
    // Optional: when it resolves to a track, the check fails unless the draggable is on that very
    // track, whichever method is chosen.
    engine::Ref<DragTrack> dragTrack;
    int dragTrackConstantID = 0;
    int dragTrackParameterID = -1;
    TrackCheckMethod method = TrackCheckMethod::PositionValue;
    float checkPosition = 0.0f;
    int checkPositionParameterID = -1;
    // Half the width of the band around checkPosition: 0.05 around 0.5 spans 0.45 to 0.55. It
    // matters only to EqualTo and NotEqualTo.
    float errorMargin = 0.05f;
    IntCondition condition = IntCondition::EqualTo;
    // Read only by WithinTrackRegion, and looked up on the track the draggable is on at the time
    // of the check.
    int snapID = 0;
    int snapParameterID = -1;

    engine::Ref<Moveable_Drag> runtimeDragObject;
    engine::Ref<DragTrack> runtimeDragTrack;

    ActionCategory Category() const override { return ActionCategory::Moveable; }
    std::string Title() const override { return "Check track position"; }
    std::string Description() const override {
        return "Queries how far a Draggable object is along its track.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;
    // Strictly inside or outside the margin: a position on a bound is neither equal nor not.
    static bool Compare(float position, float checkPosition, float errorMargin,
                        IntCondition condition);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(dragObject);
        QV_FIELD(dragConstantID);
        QV_FIELD(dragParameterID);
        QV_FIELD(dragTrack);
        QV_FIELD(dragTrackConstantID);
        QV_FIELD(dragTrackParameterID);
        QV_FIELD(method);
        QV_FIELD(checkPosition);
        QV_FIELD(checkPositionParameterID);
        QV_FIELD(errorMargin);
        QV_FIELD(condition);
        QV_FIELD(snapID);
        QV_FIELD(snapParameterID);
    }
};

}  // namespace QV
