#pragma once
// A snap point of a drag track: a position along it with a width that forms a region. It can
// pull a released object in, play a sound when entered, run a list when reached and lead on
// to other tracks through its connections.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/sceneobjects/TrackSnapConnection.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace QV {

class ActionListAsset;
class Cutscene;
class DragTrack;
class Moveable_Drag;

class TrackSnapData {
public:
    bool isDisabled = false;
    float positionAlong = 0.0f;
    float width = 0.1f;
    int id = 0;
    std::vector<TrackSnapConnection> connections;
    engine::Ref<Cutscene> cutsceneOnSnap;
    engine::Ref<engine::AudioClip> soundOnEnter;
    engine::Ref<ActionListAsset> actionListAssetOnSnap;

    TrackSnapData() = default;
    // The ID is the lowest that passes the existing IDs in their order.
    TrackSnapData(float positionAlong, const std::vector<int>& existingIDs);

    bool IsEnabled() const { return !isDisabled; }
    void IsEnabled(bool value) { isDisabled = !value; }
    float PositionAlong() const { return positionAlong; }
    float Width() const { return width; }
    int ID() const { return id; }
    engine::AudioClip* SoundOnEnter() const { return soundOnEnter.get(); }

    // Signed offset of the point from trackValue, infinity when outside the width.
    float GetDistanceFrom(float trackValue) const;
    // Inclusive at both edges; a disabled point has no region.
    bool IsWithinRegion(float trackValue) const;
    void MoveTo(Moveable_Drag* draggable, float speed) const;
    void RunSnapCutscene(ActionListSource actionListSource) const;
    void EvaluateConnectionPoints(DragTrack* track, Moveable_Drag* draggable,
                                  const engine::Vector3& dragForce) const;
    engine::Vector3 GetWorldPosition(const DragTrack* track) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(isDisabled);
        QV_FIELD(positionAlong);
        QV_FIELD(width);
        QV_FIELD(id);
        QV_FIELD(connections);
        QV_FIELD(cutsceneOnSnap);
        QV_FIELD(soundOnEnter);
        QV_FIELD(actionListAssetOnSnap);
    }
};

}  // namespace QV
