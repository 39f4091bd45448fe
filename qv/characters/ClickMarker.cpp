/*
 * Scales an object from its starting size towards endScale and destroys it after lifeTime seconds:
 * Start arms both, a routine does the removal and FixedUpdate the scaling.
 */
#include "qv/characters/ClickMarker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/core/MoveMethod.h"
#include "qv/core/QuelGame.h"

namespace QV {

void ClickMarker::Start() {
    if (lifeTime <= 0.0f) {
        if (engine::Host* host = engine::Host::Current()) host->Destroy(gameObject());
        return;
    }
    StartRoutine(DestroyAfterCo(lifeTime));
    startTime = engine::Time::time();
    startScale = transform()->localScale();
    scaling_ = true;
}

engine::Routine ClickMarker::DestroyAfterCo(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (engine::Host* host = engine::Host::Current()) host->Destroy(gameObject());
}

void ClickMarker::FixedUpdate() {
    if (!scaling_) return;
    // The clamp keeps a fixed step that runs past the life time from carrying the scale beyond
    // endScale.
    const float t =
        std::clamp(QuelGame::Interpolate(startTime, lifeTime, MoveMethod::EaseIn), 0.0f, 1.0f);
    transform()->localScale(startScale + (endScale - startScale) * t);
}

}  // namespace QV
