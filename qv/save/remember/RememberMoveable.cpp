/*
 * Saves a moveable's on state, transform and, for draggable ones, its place on a track. SaveData()
 * fills the record and then passes it through the moveable, which adds its own part. LoadData()
 * goes in a fixed order: on state, transform, track, then the moveable's own data, so later steps
 * build on earlier ones.
 */
#include "qv/save/remember/RememberMoveable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/Player.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/moveables/Moveable.h"
#include "qv/moveables/MoveableData.h"
#include "qv/save/remember/RememberNPC.h"
#include "qv/save/remember/TransformFields.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/sceneobjects/ObjectLayers.h"

namespace QV {

Moveable* RememberMoveable::Target() {
    if (!moveableToSave) moveableToSave = GetComponent<Moveable>();
    return moveableToSave.get();
}

namespace {

// Draggable objects are switched themselves as well as by layer; for other moveables the layer is
// all that changes.
void SwitchDraggable(Moveable* moveable, bool on) {
    if (auto* drag = dynamic_cast<DragBase*>(moveable)) {
        if (on) {
            drag->TurnOn();
        } else {
            drag->TurnOff();
        }
    }
    ObjectLayers::SetOn(moveable->gameObject(), on);
}

// The saved track: only one with a Constant ID can be found again.
int TrackID(const Moveable_Drag& drag) {
    // 0 stands for no track that can be found again, and LoadTrack() then does no lookup.
    if (drag.dragMode != DragMode::LockToTrack || !drag.track) return 0;
    const ConstantID* id = drag.track->GetComponent<ConstantID>();
    return id ? id->constantID : 0;
}

void LoadTrack(Moveable_Drag& drag, const MoveableData& data) {
    // A held object is let go before anything else, even if it isn't locked to a track, so the
    // player's hold doesn't go on through the load.
    if (drag.IsHeld()) drag.LetGo(false);
    if (drag.dragMode != DragMode::LockToTrack) return;
    if (data.trackID != 0) {
        // If no track with the saved ID is found, the object stays on its present track and takes
        // the saved value there.
        if (DragTrack* savedTrack = ConstantID::GetComponent<DragTrack>(data.trackID))
            drag.SnapToTrack(savedTrack, data.trackValue);
    }
    // The track is read after the snap, so a change made by it is seen here. Any automatic
    // movement is stopped before the object is placed along the track.
    if (DragTrack* current = drag.track.get()) {
        drag.trackValue(data.trackValue);
        drag.revolutions(data.revolutions);
        drag.StopAutoMove(true);
        current->SetPositionAlong(data.trackValue, &drag);
    }
}

}  // namespace

void RememberMoveable::OnInitialiseScene() {
    // With no settings manager, a disabled component or no moveable, the start state is not
    // applied.
    if (!KickStarter::settingsManager() || !isActiveAndEnabled() || !Target()) return;
    SwitchDraggable(Target(), startState == QV_OnOff::On);
}

std::string RememberMoveable::SaveData() {
    Moveable* moveable = Target();
    if (!moveable) return {};
    MoveableData data;
    // Only this kind is asked for its own on state and track; for the rest the object's layer
    // tells whether they are on.
    if (const auto* drag = dynamic_cast<const Moveable_Drag*>(moveable)) {
        data.isOn = drag->IsOn(false);
        data.trackID = TrackID(*drag);
        data.trackValue = drag->trackValue();
        data.revolutions = drag->revolutions();
    } else {
        data.isOn = ObjectLayers::IsOnHotspotLayer(moveable->gameObject());
    }
    const engine::Transform* t = moveable->transform();
    // Position and angles follow the chosen space, but the scale is local in both cases, and
    // LoadData() reads it back that way.
    const bool local = saveTransformInSpace == Space::LocalSpace;
    const engine::Vector3 position = local ? t->localPosition() : t->position();
    const engine::Vector3 angles = local ? t->localEulerAngles() : t->eulerAngles();
    const engine::Vector3 scale = t->localScale();
    WriteTransformFields(data, position, angles, scale);
    // The result replaces the whole record, so the fields above must be filled before this call.
    data = moveable->SaveData(data);
    return SaveRecord(data);
}

void RememberMoveable::LoadData(const std::string& stringData) {
    Moveable* moveable = Target();
    if (!moveable) return;
    auto data = LoadRecord<MoveableData>(stringData);
    if (!data) return;
    SwitchDraggable(moveable, data->isOn);
    // Players and remembered characters restore their own transforms.
    if (!GetComponent<Player>() && !GetComponent<RememberNPC>()) {
        engine::Transform* t = moveable->transform();
        const engine::Vector3 position{data->LocX, data->LocY, data->LocZ};
        const engine::Vector3 angles{data->RotX, data->RotY, data->RotZ};
        // The space comes from this component's field, so changing the field between saving and
        // loading would put the numbers into the wrong space.
        if (saveTransformInSpace == Space::LocalSpace) {
            t->localPosition(position);
            t->localEulerAngles(angles);
        } else {
            t->position(position);
            t->eulerAngles(angles);
        }
    }
    // Scale is set even for players and remembered characters, as it lies outside the check above.
    moveable->transform()->localScale({data->ScaleX, data->ScaleY, data->ScaleZ});
    if (auto* drag = dynamic_cast<Moveable_Drag*>(moveable)) LoadTrack(*drag, *data);
    moveable->LoadData(*data);
}

}  // namespace QV
