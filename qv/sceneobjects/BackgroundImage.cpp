/*
 * Shows a still texture or a video on the shared BackgroundImageUI surface and takes it off again.
 * Awake readies the video player; TurnOn prepares layer and camera, puts up the still texture and,
 * for video, starts PlayVideo, which swaps in the video's texture later. Shake runs in a routine
 * of its own and drives the same surface. videoRoutine_ and shakeRoutine_ hold the running
 * routine's id, with 0 for none, so that a new start can stop the old one first.
 */
#include "qv/sceneobjects/BackgroundImage.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "qv/cameras/BackgroundCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/sceneobjects/BackgroundImageUI.h"
#include "qv/sceneobjects/ObjectLayers.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void BackgroundImage::Awake() {
    if (backgroundImageSource != BackgroundImageSource::VideoClip) return;
    if (!videoPlayer) videoPlayer = GetComponent<engine::VideoPlayer>();
    if (!videoPlayer) {
        videoPlayer = gameObject()->AddComponent<engine::VideoPlayer>();
        videoPlayer->isLooping = true;
    }
    // Shown through the surface only: no camera or material target.
    videoPlayer->playOnAwake = false;
    videoPlayer->renderMode = engine::VideoRenderMode::APIOnly;
    videoPlayer->clip = backgroundVideo;
}

void BackgroundImage::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void BackgroundImage::Start() {
    // A second attempt, since OnEnable skips registration when there is no state handler yet. With
    // a handler present both times, Register is called twice for this object.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void BackgroundImage::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

void BackgroundImage::TurnOn() {
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        const int layer = engine::LayerMask::NameToLayer(settings->backgroundImageLayer);
        if (layer < 0) {
            QVDebug::LogWarning("No '" + settings->backgroundImageLayer +
                                "' layer exists - please define one in the Tags Manager.");
        } else {
            gameObject()->layer = layer;
        }
    }
    BackgroundCamera* background = engine::FindFirst<BackgroundCamera>();
    engine::Camera* camera = background ? background->GetComponent<engine::Camera>() : nullptr;
    if (camera) {
        // The surface sets its canvas at a plane distance of 0.015, so this far plane must stay
        // beyond that or the image would be clipped.
        camera->farClipPlane = 0.02f;
    } else {
        QVDebug::LogWarning("Cannot find BackgroundCamera");
    }
    BackgroundImageUI* surface = BackgroundImageUI::Instance();
    // Done for video too: the still texture covers the wait until the video is prepared. A null
    // texture is ignored by the surface, which then keeps what it shows.
    if (surface) surface->SetTexture(backgroundTexture.get());
    if (backgroundImageSource == BackgroundImageSource::VideoClip && videoPlayer) {
        if (StateHandler* handler = KickStarter::stateHandler()) {
            // All backgrounds share one surface, so a routine still waiting on another background
            // could later replace this one's texture.
            for (BackgroundImage* other : handler->BackgroundImages()) other->CancelVideoPlayback();
        }
        // Needed besides the loop, because this object may not be registered, and its old routine
        // id would be overwritten below.
        CancelVideoPlayback();
        videoRoutine_ = StartRoutine(PlayVideo());
    }
}

engine::Routine BackgroundImage::PlayVideo() {
    co_await engine::WaitForEndOfFrame{};
    videoPlayer->Prepare();
    while (!videoPlayer->isPrepared()) co_await engine::WaitForEndOfFrame{};
    videoPlayer->Play();
    co_await engine::WaitForEndOfFrame{};
    // The surface is looked up only now, not held across the waits, because it may have been
    // destroyed and remade in between.
    if (BackgroundImageUI* surface = BackgroundImageUI::Instance())
        surface->SetTexture(videoPlayer->texture());
    videoRoutine_ = 0;
}

void BackgroundImage::TurnOff() {
    ObjectLayers::SetOn(gameObject(), false);
    BackgroundImageUI* surface = BackgroundImageUI::Instance();
    if (backgroundImageSource == BackgroundImageSource::VideoClip && videoPlayer) {
        // Both values are taken before Stop, so that the steps below judge what was on show rather
        // than the player's state after stopping.
        const bool prepared = videoPlayer->isPrepared();
        engine::Texture* videoTexture = videoPlayer->texture();
        videoPlayer->Stop();
        if (prepared) {
            // Passing the texture makes the surface clear itself only if it still shows this
            // video. A video that was not yet prepared falls through to the still texture, which
            // is what TurnOn had put up.
            if (videoTexture && surface) surface->ClearTexture(videoTexture);
            return;
        }
    }
    if (backgroundTexture && surface) surface->ClearTexture(backgroundTexture.get());
}

void BackgroundImage::CancelVideoPlayback() {
    if (videoPlayer) videoPlayer->Stop();
    if (videoRoutine_ != 0) StopRoutine(videoRoutine_);
    videoRoutine_ = 0;
}

void BackgroundImage::Shake(float _shakeIntensity, float _duration,
                            const engine::AnimationCurve* _shakeCurve) {
    shakeDuration = _duration;
    startTime = engine::Time::time();
    shakeIntensity = startShakeIntensity = _shakeIntensity;
    if (_shakeCurve) {
        // Copied, so the caller's curve need not outlive this call. Without one, the reset below
        // keeps an earlier shake's curve from being used again.
        shakeCurve = *_shakeCurve;
    } else {
        shakeCurve.reset();
    }
    // Two routines running at once would both write shakeIntensity and the surface.
    if (shakeRoutine_ != 0) StopRoutine(shakeRoutine_);
    shakeRoutine_ = StartRoutine(UpdateShake());
}

engine::Routine BackgroundImage::UpdateShake() {
    while (shakeIntensity > 0.0f) {
        if (BackgroundImageUI* surface = BackgroundImageUI::Instance())
            surface->SetShakeIntensity(engine::Random::Range(0.0f, shakeIntensity) * 0.2f);
        const float t = QuelGame::Interpolate(startTime, shakeDuration, MoveMethod::Linear);
        if (t < 1.0f) {
            // With a start intensity of 5 and no curve, t = 0.5 gives a strength of 2.5, and the
            // next frame draws its jitter from 0 to 0.5. The loop ends at zero, so a curve that
            // dips to 0 midway would cut the shake short without the floor below.
            const float strength = shakeCurve
                                       ? startShakeIntensity * shakeCurve->Evaluate(t)
                                       : startShakeIntensity * (1.0f - std::clamp(t, 0.0f, 1.0f));
            // Held just above still until the duration has passed.
            shakeIntensity = std::max(strength, 0.001f);
        } else {
            shakeIntensity = 0.0f;
        }
        co_await engine::WaitForEndOfFrame{};
    }
    // Also reached at once when the shake starts with zero or a negative intensity, so the surface
    // is put back to rest in that case too.
    shakeIntensity = 0.0f;
    if (BackgroundImageUI* surface = BackgroundImageUI::Instance())
        surface->SetShakeIntensity(0.0f);
    shakeRoutine_ = 0;
}

engine::MessageTable BackgroundImage::GetMessageTable() const {
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(BackgroundImage, TurnOn),
                                                       QV_MESSAGE(BackgroundImage, TurnOff)};
    return kHandlers;
}

}  // namespace QV
