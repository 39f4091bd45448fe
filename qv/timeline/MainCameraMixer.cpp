/*
 * Reduces the active shots to cameras A and B, a weight for B and a shake, and lays them over the
 * main camera each frame. Separately it decides which camera to report, raises the switch event
 * when that changes, and can hand the shot's camera over to gameplay. The stop lifts the override
 * and reports the camera gameplay is left with, relying on the flags and the last reported camera
 * kept from earlier frames.
 */
#include "qv/timeline/MainCameraMixer.h"

#include "qv/cameras/MainCamera.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/timeline/MainCameraPlayableBehaviour.h"

namespace QV {

namespace {

struct Shot {
    _Camera* camera = nullptr;
    float weight = 0.0f;
    double localTime = 0.0;
    double duration = 0.0;
    float shake = 0.0f;
};

}  // namespace

void MainCameraMixer::ProcessFrame(std::span<const engine::PlayableInput> inputs) {
    MainCamera* mainCamera = KickStarter::mainCamera();
    mainCamera_ = mainCamera;
    if (!mainCamera) return;

    Shot shots[2];
    int count = 0;
    for (const engine::PlayableInput& input : inputs) {
        auto* behaviour = dynamic_cast<MainCameraPlayableBehaviour*>(input.behaviour);
        if (!behaviour) continue;
        // Read ahead of the activity test, so inactive clips count too and the last camera clip in
        // input order decides both flags.
        callCustomEvents = behaviour->callCustomEvents;
        setsCameraAfterRunning = behaviour->setsCameraAfterRunning;
        if (count >= 2 || !behaviour->IsValid() || !(input.weight > 0.0001f) || !graphPlaying)
            continue;
        shots[count++] = {behaviour->gameCamera.get(), input.weight, input.localTime,
                          input.duration, behaviour->shakeIntensity};
    }

    _Camera* cameraA = nullptr;
    _Camera* cameraB = nullptr;
    float weightB = 0.0f;
    float shake = 0.0f;
    _Camera* reported = nullptr;
    if (count == 2) {
        const Shot& earlier = shots[0];
        const Shot& later = shots[1];
        // B is the shot further into its clip, with ties going to the longer one and then to the
        // later input. The later input's weight still applies to its own camera: if it weighs 0.3
        // but ends up as A, B gets 1 - 0.3 = 0.7.
        const bool laterIsB =
            later.localTime > earlier.localTime ||
            (later.localTime == earlier.localTime && later.duration >= earlier.duration);
        const Shot& b = laterIsB ? later : earlier;
        const Shot& a = laterIsB ? earlier : later;
        cameraB = b.camera;
        cameraA = a.camera;
        weightB = laterIsB ? later.weight : 1.0f - later.weight;
        shake = b.shake * weightB + a.shake * (1.0f - weightB);
        reported = later.camera;
    } else if (count == 1) {
        const Shot& only = shots[0];
        cameraB = only.camera;
        weightB = only.weight;
        // Blending out, the shake fades with the shot as everywhere else.
        shake = only.shake * only.weight;
        // A partly weighted shot is reported during its first half only. In a 4 s clip at weight
        // 0.5, 1 s in reports the shot, while 3.5 s in already reports the attached camera it
        // blends back to.
        const bool showing = only.weight >= 1.0f || only.localTime < only.duration * 0.5;
        reported = showing ? only.camera : mainCamera->attachedCamera();
    }

    mainCamera->SetTimelineOverride(cameraA, cameraB, weightB, shake);

    if (callCustomEvents) {
        _Camera* current = reported ? reported : mainCamera->attachedCamera();
        // Comparing with the last reported camera raises the event once per change, not once per
        // frame.
        if (current != lastFrameCamera.get()) {
            EventManager::Call_OnSwitchCamera(lastFrameCamera.get(), current, 0.0f);
            lastFrameCamera = current;
        }
    }

    // The handover happens while the shot fully fills the view, so gameplay is already on this
    // camera when the stop lifts the override. The attached-camera test avoids setting it again.
    if (setsCameraAfterRunning && weightB >= 1.0f && reported == cameraB && cameraB &&
        mainCamera->attachedCamera() != cameraB) {
        mainCamera->SetGameCamera(cameraB, 0.0f, MoveMethod::Linear, nullptr, false, true);
    }
}

void MainCameraMixer::OnGraphStop(std::span<const engine::PlayableInput>) {
    // The camera stored by the last frame is used, with no new search for it.
    MainCamera* mainCamera = mainCamera_.get();
    if (!mainCamera) return;
    mainCamera->ReleaseTimelineOverride();
    mainCamera->shakeIntensity = 0.0f;
    // After a handover the attached camera is usually the one last reported, and then no event is
    // raised.
    if (callCustomEvents && lastFrameCamera.get() != mainCamera->attachedCamera()) {
        EventManager::Call_OnSwitchCamera(lastFrameCamera.get(), mainCamera->attachedCamera(),
                                          0.0f);
    }
    // The next run starts with no reported camera, so its first one counts as a switch.
    lastFrameCamera = nullptr;
}

}  // namespace QV
