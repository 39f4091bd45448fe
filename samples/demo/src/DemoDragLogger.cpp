/*
 * Logs what happens to draggable objects, partly from events and partly by polling. The event
 * handlers report grabs, drops, snaps and throws as they come, and also leave behind what Update
 * needs: the held object with its current quarter, and the last thrown object with its time.
 * Update then reports each change of quarter and, half a second after a throw, where the object
 * has got to.
 */
#include "samples/demo/src/DemoDragLogger.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "qv/core/EventManager.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/DragTrack_Hinge.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/sceneobjects/Moveable_PickUp.h"
#include "qv/sceneobjects/TrackSnapData.h"

namespace qvplay {

namespace {

// Picks the most telling description: an angle for a hinge track, a fraction for another track,
// and the world position for an object with no track or of another kind.
std::string Place(const QV::DragBase* dragBase) {
    const auto* drag = dynamic_cast<const QV::Moveable_Drag*>(dragBase);
    if (drag && drag->track) {
        const float along = drag->trackValue();
        if (const auto* hinge = dynamic_cast<const QV::DragTrack_Hinge*>(drag->track.get())) {
            // The track value is a fraction of the hinge's largest angle: 0.50 with a maximum of
            // 90 is logged as 45 degrees.
            return fmt::format("{:.2f} round its hinge ({:.0f} degrees)", along,
                               along * hinge->MaxAngle());
        }
        return fmt::format("{:.2f} along its track", along);
    }
    const engine::Vector3 p = dragBase->transform()->position();
    return fmt::format("at ({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

}  // namespace

void DemoDragLogger::Report(const char* what, QV::DragBase* dragBase) {
    engine::Log::Info(fmt::format("[Drag] {} {} {} (t={:.2f})", dragBase->gameObject()->name, what,
                                  Place(dragBase), engine::Time::time()),
                      gameObject());
}

void DemoDragLogger::OnEnable() {
    grab_ = QV::EventManager::OnGrabMoveable.Subscribe([this](QV::DragBase* dragBase) {
        if (!dragBase) return;
        Report("is grabbed", dragBase);
        // The cast gives null for other kinds of draggable, which have no track value to watch;
        // Update then skips them.
        held_ = dynamic_cast<QV::Moveable_Drag*>(dragBase);
        // The starting quarter is kept so that the first update does not report the place of the
        // grab a second time. A value of 0.60 gives floor(2.4), which is quarter 2.
        heldQuarter_ = held_ ? static_cast<int>(std::floor(held_->trackValue() * 4.0f)) : 0;
    });
    drop_ = QV::EventManager::OnDropMoveable.Subscribe([this](QV::DragBase* dragBase) {
        if (!dragBase) return;
        Report("is let go", dragBase);
        // Letting go of some other object must not end the watch on the held one.
        if (held_.get() == dragBase) held_ = nullptr;
    });
    snap_ = QV::EventManager::OnDraggableSnap.Subscribe(
        [this](QV::DragBase* dragBase, QV::DragTrack* track, QV::TrackSnapData* point) {
            if (!dragBase || !track || !point) return;
            engine::Log::Info(
                fmt::format("[Drag] {} snaps to point {} of {} at {:.2f} (t={:.2f})",
                            dragBase->gameObject()->name, point->ID(), track->gameObject()->name,
                            point->PositionAlong(), engine::Time::time()),
                gameObject());
        });
    throw_ = QV::EventManager::OnPickUpThrow.Subscribe([this](QV::Moveable_PickUp* pickUp) {
        if (!pickUp) return;
        engine::Log::Info(
            fmt::format("[Drag] {} is thrown at charge {:.2f} (t={:.2f})",
                        pickUp->gameObject()->name, pickUp->throwCharge, engine::Time::time()),
            gameObject());
        // One throw is remembered at a time: a second within half a second replaces the first,
        // whose flight is then not reported.
        thrown_ = pickUp;
        thrownAt_ = engine::Time::time();
    });
}

void DemoDragLogger::OnDisable() {
    grab_.Disconnect();
    drop_.Disconnect();
    snap_.Disconnect();
    throw_.Disconnect();
}

void DemoDragLogger::Update() {
    if (QV::Moveable_Drag* drag = held_.get()) {
        // Must match the sum in the grab handler. Going from 0.74 to 0.75 changes 2 to 3 and is
        // logged, in either direction of travel; the very end, 1.00, counts as a step of its own,
        // 4.
        const int quarter = static_cast<int>(std::floor(drag->trackValue() * 4.0f));
        if (quarter != heldQuarter_) {
            heldQuarter_ = quarter;
            Report("is dragged to", drag);
        }
    }
    if (QV::Moveable_PickUp* pickUp = thrown_.get();
        pickUp && engine::Time::time() - thrownAt_ >= 0.5f) {
        // Cleared so that each throw gives one flight line.
        thrown_ = nullptr;
        Report("flies on, now", pickUp);
    }
}

QV_REGISTER_TYPE(DemoDragLogger);

}  // namespace qvplay
