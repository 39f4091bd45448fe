#pragma once
// The sample game's camera and cursor steps: fading the main camera in or out, shaking it,
// playing a timeline cutscene, telling where the view is, and choosing an interaction icon
// for the cursor.

#include "engine/core/Ref.h"
#include "engine/timeline/PlayableDirector.h"
#include "qv/actionlists/Action.h"

namespace qvplay {

// Fades the main camera in (uncovering) or out (covering) over a number of seconds.
class DemoCameraFade : public QV::Action {
public:
    bool fadeIn = true;
    float duration = 1.0f;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(fadeIn);
        QV_FIELD(duration);
    }
};

// Shakes the main camera.
class DemoCameraShake : public QV::Action {
public:
    float intensity = 1.0f;
    float duration = 1.0f;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(intensity);
        QV_FIELD(duration);
    }
};

// Plays a timeline director from its start and, when asked, waits until it stops.
class DemoPlayTimeline : public QV::Action {
public:
    engine::Ref<engine::PlayableDirector> director;
    bool waitUntilFinish = true;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(director);
        QV_FIELD(waitUntilFinish);
    }
};

// Logs the game camera the main camera follows and where the view stands.
class DemoReportCamera : public QV::Action {
public:
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
    }
};

// Makes an interaction icon (by its ID) the cursor's choice.
class DemoSelectCursor : public QV::Action {
public:
    int iconID = 0;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(iconID);
    }
};

}  // namespace qvplay
