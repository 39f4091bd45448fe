#pragma once
// Fills the parameters of a draggable's or pick-up's own lists with stored values as the list
// begins, so that one shared list gets values for the object that ran it.

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/SetParametersBase.h"

namespace QV {

class ActionList;
class ActionListAsset;
class Moveable_Drag;
class Moveable_PickUp;

enum class DragAsset { OnMove = 0, OnDrop = 1 };
QV_ENUM_TABLE(DragAsset, {DragAsset::OnMove, "OnMove"}, {DragAsset::OnDrop, "OnDrop"})

enum class PickUpAsset { OnGrab = 0, OnDrop = 1 };
QV_ENUM_TABLE(PickUpAsset, {PickUpAsset::OnGrab, "OnGrab"}, {PickUpAsset::OnDrop, "OnDrop"})

class SetDragParameters : public SetParametersBase {
public:
    engine::Ref<Moveable_Drag> drag;
    engine::Ref<Moveable_PickUp> pickUp;
    DragAsset dragAsset = DragAsset::OnDrop;
    PickUpAsset pickUpAsset = PickUpAsset::OnDrop;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(SetParametersBase);
        QV_FIELD(dragAsset);
        QV_FIELD(pickUpAsset);
    }

private:
    void OnBeginActionList(ActionList* list, ActionListAsset* asset);
    // The parameter of the object's own list that receives the object, -1 when the asset is
    // not one of its lists or is the one the setting leaves alone.
    int OwnParameterID(const ActionListAsset* asset) const;
    engine::ScopedConnection beginConnection_;
};

}  // namespace QV
