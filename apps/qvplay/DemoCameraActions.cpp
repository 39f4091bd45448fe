/*
 * Action steps that look up the main camera or the cursor through KickStarter when they run, hand
 * it one request and log what was asked. A missing camera, attached camera, cursor or director
 * makes the step do nothing and return 0. DemoPlayTimeline is the one that can span several calls:
 * it returns -1 while it waits and keeps its progress in isRunning.
 */
#include "apps/qvplay/DemoCameraActions.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/control/PlayerCursor.h"
#include "qv/core/KickStarter.h"

namespace qvplay {

float DemoCameraFade::Run() {
    if (QV::MainCamera* camera = QV::KickStarter::mainCamera()) {
        if (fadeIn) {
            camera->FadeIn(duration);
        } else {
            camera->FadeOut(duration);
        }
        // to_string writes six decimals, so the first four characters turn 1.5 into "1.50" and 12
        // into "12.0".
        engine::Log::Info(std::string("[Camera] fades ") + (fadeIn ? "in" : "out") + " over " +
                          std::to_string(duration).substr(0, 4) + " s");
    }
    return 0.0f;
}

float DemoPlayTimeline::Run() {
    engine::PlayableDirector* d = director.get();
    if (!d) return 0.0f;
    if (!isRunning) {
        d->stopped.Subscribe([](engine::PlayableDirector* stopped) {
            engine::Log::Info("[Timeline] " + stopped->gameObject()->name + " has stopped");
        });
        d->Play();
        engine::Log::Info("[Timeline] " + d->gameObject()->name + " plays for " +
                          std::to_string(d->duration()).substr(0, 4) + " s");
        // Without waiting, isRunning stays false, so the next Run starts the timeline again.
        if (!waitUntilFinish) return 0.0f;
        isRunning = true;
        return -1.0f;
    }
    // Reached by the later calls of a waiting step. Any state other than Playing ends the wait,
    // and clearing isRunning makes the step ready for another start.
    if (d->state() == engine::PlayState::Playing) return -1.0f;
    isRunning = false;
    return 0.0f;
}

float DemoCameraShake::Run() {
    if (QV::MainCamera* camera = QV::KickStarter::mainCamera()) {
        camera->Shake(intensity, duration, QV::CameraShakeEffect::Translate);
        engine::Log::Info("[Camera] shakes for " + std::to_string(duration).substr(0, 4) + " s");
    }
    return 0.0f;
}

float DemoReportCamera::Run() {
    QV::MainCamera* camera = QV::KickStarter::mainCamera();
    const QV::_Camera* attached = camera ? camera->attachedCamera() : nullptr;
    if (!attached) return 0.0f;
    const engine::Vector3 at = camera->transform()->position();
    engine::Log::Info(fmt::format("[Camera] {} shows ({:.2f}, {:.2f})",
                                  attached->gameObject()->name, at.x, at.y));
    return 0.0f;
}

float DemoSelectCursor::Run() {
    if (QV::PlayerCursor* cursor = QV::KickStarter::playerCursor()) {
        cursor->SetCursorFromID(iconID);
        engine::Log::Info("[Cursor] interaction icon " + std::to_string(iconID) + " chosen");
    }
    return 0.0f;
}

}  // namespace qvplay
