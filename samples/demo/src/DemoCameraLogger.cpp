/*
 * Logs camera work from two sources. Switches and shakes arrive as events, through subscriptions
 * made on enabling and dropped on disabling. Fades and crossfades are found by polling the main
 * camera each update and comparing it with the state kept from the update before, so a line is
 * written when one starts and not for every frame it lasts.
 */
#include "samples/demo/src/DemoCameraLogger.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/time/Time.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"

namespace qvplay {

namespace {

// Null gives "none", so a switch from or to no camera can still be logged.
std::string CameraName(const QV::_Camera* camera) {
    return camera ? camera->gameObject()->name : std::string("none");
}

}  // namespace

void DemoCameraLogger::OnEnable() {
    switch_ = QV::EventManager::OnSwitchCamera.Subscribe(
        [this](QV::_Camera* from, QV::_Camera* to, float transitionTime) {
            engine::Log::Info(
                fmt::format("[Camera] switches from {} to {} over {:.2f} s (t={:.2f})",
                            CameraName(from), CameraName(to), transitionTime, engine::Time::time()),
                gameObject());
        });
    shake_ = QV::EventManager::OnShakeCamera.Subscribe([this](float intensity, float duration) {
        if (intensity <= 0.0f) return;  // a shake's end
        engine::Log::Info(fmt::format("[Camera] shakes at {:.2f} for {:.2f} s (t={:.2f})",
                                      intensity, duration, engine::Time::time()),
                          gameObject());
    });
}

void DemoCameraLogger::OnDisable() {
    switch_.Disconnect();
    shake_.Disconnect();
}

void DemoCameraLogger::Update() {
    const QV::MainCamera* camera = QV::KickStarter::mainCamera();
    if (!camera) return;
    // Only the step from false to true counts, so a crossfade lasting many frames gives one line.
    if (camera->isCrossfading && !wasCrossfading_) {
        engine::Log::Info(fmt::format("[Camera] crossfades to {} over {:.2f} s (t={:.2f})",
                                      CameraName(camera->attachedCamera()), camera->fadeDuration,
                                      engine::Time::time()),
                          gameObject());
    } else if (camera->fadeTimer > lastFadeTimer_ && !camera->isCrossfading) {
        // The timer rose since the last update: going from 0.00 to 0.98 is logged, counting down
        // from 0.98 to 0.96 is not.
        engine::Log::Info(fmt::format("[Camera] fades {} over {:.2f} s (t={:.2f})",
                                      camera->fadeType == QV::FadeType::fadeIn ? "in" : "out",
                                      camera->fadeDuration, engine::Time::time()),
                          gameObject());
    }
    // Stored after the tests above, which need the previous values. A crossfade's own timer is
    // stored too, so it is not taken for a new fade later.
    wasCrossfading_ = camera->isCrossfading;
    lastFadeTimer_ = camera->fadeTimer;
}

QV_REGISTER_TYPE(DemoCameraLogger);

}  // namespace qvplay
