// The main camera's fades, crossfade image and forced overlays, drawn in the GUI pass.

#include <algorithm>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/gui/GUI.h"
#include "engine/math/Mathf.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// A straight fade in; an ease-in-ease-out fade out, for fades continued from the cover.
const engine::AnimationCurve& DefaultFadeInCurve() {
    static const engine::AnimationCurve curve(
        {engine::Keyframe(0, 0, 1, 1), engine::Keyframe(1, 1, 1, 1)});
    return curve;
}

const engine::AnimationCurve& DefaultFadeOutCurve() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return curve;
}

// With no state handler the game counts as unpaused, so the pause behaviours in DrawCameraFade do
// not apply.
bool IsPaused() {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler && handler->gameState() == GameState::Paused;
}

}  // namespace

// Works in three ways: a forced fade starts again from full cover, an unforced one carries on from
// the present cover, and everything else clears the screen at once. A passed curve is used by the
// forced case; a continued fade keeps to the straight default.
void MainCamera::FadeIn(float duration, bool forceCompleteTransition,
                        CameraFadePauseBehaviour pauseBehaviour,
                        const engine::AnimationCurve* curve) {
    AssignFadeTexture();
    if (forceCompleteTransition && duration > 0.0f) {
        alpha = 1.0f;
        fadeType = FadeType::fadeIn;
        fadeDuration = duration;
        fadeTimer = duration;
        cameraFadePauseBehaviour = pauseBehaviour;
        fadeCurve = curve ? *curve : DefaultFadeInCurve();
    } else if (duration > 0.0f && alpha > 0.0f) {
        // On from the current cover at the same speed.
        fadeDuration = duration;
        // With alpha 0.4 and a duration of 2, 0.8 seconds remain. UpdateCameraFade then starts
        // from p = 1 - 0.8 / 2 = 0.6, which for a fade in gives alpha 0.4 again, so the cover does
        // not jump. This needs fadeDuration to hold the full 2 seconds, not the remainder.
        fadeTimer = alpha * duration;
        fadeType = FadeType::fadeIn;
        cameraFadePauseBehaviour = pauseBehaviour;
        fadeCurve = DefaultFadeInCurve();
    } else {
        // Reached with a duration that is not above zero, or with an unforced fade and no cover to
        // remove. The texture is assigned a second time because the call at the top ran while
        // tempFadeTexture was still set.
        alpha = 0.0f;
        fadeDuration = 0.0f;
        fadeTimer = 0.0f;
        tempFadeTexture = nullptr;
        AssignFadeTexture();
    }
}

void MainCamera::FadeOut(float duration, bool forceCompleteTransition,
                         CameraFadePauseBehaviour pauseBehaviour,
                         const engine::AnimationCurve* curve) {
    AssignFadeTexture();
    // DrawCameraFade draws a cover only while alpha is above 0, so a fade out starts from a sliver
    // instead of nothing.
    const float cover = alpha > 0.0f ? alpha : 0.01f;
    if (forceCompleteTransition && duration > 0.0f) {
        alpha = 0.01f;
        fadeTimer = duration;
        // Only a continued fade eases by default; a forced one without a curve is straight.
        if (curve) {
            fadeCurve = *curve;
        } else {
            // Without a curve UpdateCameraFade uses the elapsed share directly: a quarter of the
            // way through, alpha is 0.25.
            fadeCurve.reset();
        }
    } else if (duration > 0.0f && cover < 1.0f) {
        alpha = engine::Mathf::Clamp01(cover);
        // Only the uncovered part takes time: from alpha 0.25 with a duration of 4, 3 seconds
        // remain.
        fadeTimer = (1.0f - alpha) * duration;
        fadeCurve = DefaultFadeOutCurve();
    } else {
        // An instant cover, also taken when an unforced fade finds the screen already covered. It
        // returns before the shared lines below, which would put the duration back and mark a fade
        // as set up.
        alpha = 1.0f;
        fadeDuration = 0.0f;
        fadeTimer = 0.0f;
        return;
    }
    fadeDuration = duration;
    fadeType = FadeType::fadeOut;
    cameraFadePauseBehaviour = pauseBehaviour;
}

void MainCamera::FadeOut(float duration, engine::Texture2D* texture, bool forceCompleteTransition,
                         CameraFadePauseBehaviour pauseBehaviour,
                         const engine::AnimationCurve* curve) {
    // A null texture leaves the current one in place. The texture goes in first so that it is
    // already the actual one when the cover starts.
    if (texture) SetFadeTexture(texture);
    FadeOut(duration, forceCompleteTransition, pauseBehaviour, curve);
}

// The timer alone does not decide: a curve may bring alpha to its goal early, and the fade then
// counts as over. Writing the test as a negated comparison makes a NaN timer count as stopped.
bool MainCamera::isFading() const {
    if (!(fadeTimer > 0.0f)) return false;
    return fadeType == FadeType::fadeOut ? alpha < 1.0f : alpha > 0.0f;
}

float MainCamera::GetFadeAlpha() const {
    return timelineFadeOverride ? timelineFadeWeight : alpha;
}

engine::Texture2D* MainCamera::GetFadeTexture() const {
    return timelineFadeOverride ? timelineFadeTexture.get() : actualFadeTexture.get();
}

// The temporary texture takes precedence over fadeTexture until it is released, replaced, cleared
// by an instant FadeIn, or dropped by DrawCameraFade once no cover is left.
void MainCamera::SetFadeTexture(engine::Texture2D* texture) {
    tempFadeTexture = texture;
    AssignFadeTexture();
}

void MainCamera::ReleaseFadeTexture() {
    tempFadeTexture = nullptr;
    AssignFadeTexture();
}

// A null is ignored, so an existing default cannot be lost this way. The actual texture is not
// refreshed here; it follows at the next AssignFadeTexture.
void MainCamera::SetDefaultFadeTexture(engine::Texture2D* texture) {
    if (texture) fadeTexture = texture;
}

void MainCamera::AssignFadeTexture() {
    actualFadeTexture = tempFadeTexture ? tempFadeTexture : fadeTexture;
}

void MainCamera::OnInitialiseScene() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->blackOutWhenInitialising) ForceOverlayForFrames(2000);
}

// Asks for two more overlay frames when the setting is on, and for none when it is off or there
// are no settings.
void MainCamera::OnAfterChangeScene(LoadingGame) {
    const SettingsManager* settings = KickStarter::settingsManager();
    ForceOverlayForFrames(settings && settings->blackOutWhenInitialising ? 2 : 0);
}

void MainCamera::TakeScreenGrab(std::unique_ptr<engine::Texture2D>& into, const char* name) {
    into = engine::ScreenCapture::CaptureScreenshotAsTexture();
    // A failed capture leaves the caller with a null pointer, and whatever it held before has
    // already been released.
    if (!into) return;
    into->name = name;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->linearColorTextures) {
        std::vector<engine::Color32> pixels = into->GetPixels32();
        for (engine::Color32& c : pixels) c = engine::ColorSpace::ToLinear(c);
        into->SetPixels32(pixels);
    }
    into->Apply();
}

void MainCamera::TakeOverlayScreenshot() {
    std::unique_ptr<engine::Texture2D> grab;
    TakeScreenGrab(grab, "OverlayTexture");
    // The raw pointer has to be read before ownership moves away, because grab is empty
    // afterwards.
    engine::Texture2D* texture = grab.get();
    if (SceneChanger* changer = KickStarter::sceneChanger()) {
        // The scene changer outlives this scene and hands the picture to the next one.
        changer->SetTransitionTexture(std::move(grab));
    } else {
        overlayTexture = std::move(grab);
    }
    SetFadeTexture(texture);
    // A duration of zero takes the instant branch, so the picture covers the screen at once. If
    // the capture failed, SetFadeTexture was given null and the default texture covers it instead.
    FadeOut(0.0f, true, CameraFadePauseBehaviour::Cancel, nullptr);
}

void MainCamera::SetTimelineFadeOverride(engine::Texture2D* texture, float weight) {
    // The texture decides whether the override is on; a null one ends it whatever the weight.
    timelineFadeOverride = texture != nullptr;
    timelineFadeTexture = texture;
    timelineFadeWeight = weight;
}

void MainCamera::UpdateCameraFade() {
    // While a forced overlay shows, the timer stands still, so a fade requested meanwhile plays in
    // full afterwards.
    if (!(fadeTimer > 0.0f) || IsShowingForcedOverlay()) return;
    // Continue counts in unscaled time and so runs on when the time scale is zero; the other
    // behaviours stop with the game's clock.
    fadeTimer -= cameraFadePauseBehaviour == CameraFadePauseBehaviour::Continue
                     ? engine::Time::unscaledDeltaTime()
                     : engine::Time::deltaTime();
    float p = fadeDuration > 0.0f ? 1.0f - fadeTimer / fadeDuration : 1.0f;
    if (fadeCurve && !fadeCurve->keys.empty()) {
        // Curves need not end at time 1, so the elapsed share is stretched over the curve's own
        // length. With a last key at 4 and p = 0.75, the curve is read at 3.
        float lastTime = fadeCurve->keys.front().time;
        for (const engine::Keyframe& key : fadeCurve->keys) lastTime = std::max(lastTime, key.time);
        p = fadeCurve->Evaluate(p * lastTime);
    }
    alpha = engine::Mathf::Clamp01(fadeType == FadeType::fadeIn ? 1.0f - p : p);
    if (fadeTimer <= 0.0f) {
        // The end value is set outright, since a curve may finish on something other than 1 and
        // the last step usually overshoots the timer.
        alpha = fadeType == FadeType::fadeOut ? 1.0f : 0.0f;
        fadeDuration = 0.0f;
        fadeTimer = 0.0f;
        StopCrossfade();
    }
}

void MainCamera::DrawFullScreen(const engine::Texture* texture) const {
    engine::GUI::DrawTexture(engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                          static_cast<float>(engine::Screen::height())),
                             texture);
}

// The sources are tried in order: timeline override, forced overlay, then the ordinary cover. An
// active override shuts out the others even when renderFading is off and nothing is drawn.
void MainCamera::DrawCameraFade() {
    const engine::Color previous = engine::GUI::color();
    const int previousDepth = engine::GUI::depth();
    engine::GUI::depth(drawDepth);
    if (timelineFadeOverride) {
        if (renderFading && timelineFadeTexture) {
            engine::GUI::color({previous.r, previous.g, previous.b, timelineFadeWeight});
            DrawFullScreen(timelineFadeTexture.get());
        }
    } else if (IsShowingForcedOverlay()) {
        if (renderFading && actualFadeTexture) DrawFullScreen(actualFadeTexture.get());
    } else if (alpha > 0.0f) {
        // The colour takes the cover first: a fade cancelled by the pause still shows this frame.
        engine::GUI::color({previous.r, previous.g, previous.b, alpha});
        bool hidden = false;
        if (IsPaused()) {
            if (cameraFadePauseBehaviour == CameraFadePauseBehaviour::Hide) {
                hidden = true;
            } else if (cameraFadePauseBehaviour == CameraFadePauseBehaviour::Cancel) {
                // Zero duration takes FadeIn's clearing branch, which also restores the default
                // texture, so a plain fade draws its last frame with that one.
                FadeIn(0.0f, true, CameraFadePauseBehaviour::Cancel, nullptr);
            }
        }
        if (hidden) {
            // Kept, not drawn, while the pause lasts.
        } else if (isCrossfading) {
            if (crossfadeTexture) {
                DrawFullScreen(crossfadeTexture.get());
            } else {
                QVDebug::LogWarning(
                    "Cannot crossfade as the crossfade texture was not succesfully generated.");
            }
        } else if (renderFading) {
            if (actualFadeTexture) {
                DrawFullScreen(actualFadeTexture.get());
            } else {
                QVDebug::LogWarning("Cannot fade camera as no fade texture has been assigned.");
            }
        }
    } else if (actualFadeTexture.get() != fadeTexture.get() && !isFading()) {
        // With the cover gone, a temporary texture is let go here. The isFading test keeps it
        // through a fade out whose curve still yields 0 in its first frames.
        tempFadeTexture = nullptr;
        AssignFadeTexture();
    }
    // GUI colour and depth are shared by everything drawn in the pass, so both go back to what
    // they were.
    engine::GUI::color(previous);
    engine::GUI::depth(previousDepth);
}

}  // namespace QV
