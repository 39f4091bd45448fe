#pragma once
// Sample script: reports what the player does with the scene's draggables: each grab and drop
// with the object's place (along its track, round its hinge, or in the world), a held object
// passing each quarter of its track, snaps with the point reached, and a thrown pick-up's
// flight half a second after the throw.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"

namespace QV {
class DragBase;
class Moveable_Drag;
class Moveable_PickUp;
}  // namespace QV

namespace qvplay {

class DemoDragLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    void Report(const char* what, QV::DragBase* dragBase);

    engine::ScopedConnection grab_;
    engine::ScopedConnection drop_;
    engine::ScopedConnection snap_;
    engine::ScopedConnection throw_;
    engine::Ref<QV::Moveable_Drag> held_;
    int heldQuarter_ = 0;
    engine::Ref<QV::Moveable_PickUp> thrown_;
    float thrownAt_ = 0.0f;
};

}  // namespace qvplay
