/*
 * Watches five optional scene objects and logs when their look changes. Start records how some of
 * them begin, and each LateUpdate runs one check per object, comparing its present state with the
 * one remembered from the check before. Each check returns at once when its reference is not set,
 * so a scene can fill in only those it wants watched.
 */
#include "samples/demo/src/DemoDressingLogger.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace qvplay {

// Takes the starting state of the name, the layer and the renderer. Without it the first check
// would compare them with the fields' defaults and could report a change that never took place.
void DemoDressingLogger::Start() {
    if (hotspot) lastName_ = hotspot->GetName(0);
    if (parallax) parallaxStartX_ = parallax->transform()->position().x;
    if (limitedRenderer) wasShown_ = limitedRenderer->enabled();
}

void DemoDressingLogger::LateUpdate() {
    WatchHighlight();
    WatchName();
    WatchFader();
    WatchParallax();
    WatchLimited();
}

void DemoDressingLogger::WatchHighlight() {
    if (!highlight) return;
    const float intensity = highlight->GetHighlightIntensity();
    // Changes of up to 0.0001 between two checks count as still, so rounding noise does not look
    // like a turn. Levels of 0.00, 0.40, 0.80 and 0.60 give two lines: rises from 0.00, then falls
    // from 0.80.
    const int trend = intensity > lastIntensity_ + 0.0001f   ? 1
                      : intensity < lastIntensity_ - 0.0001f ? -1
                                                             : 0;
    // Each turn of the highlight is reported once, at the level it turns from.
    if (trend != 0 && trend != highlightTrend_) {
        engine::Log::Info(fmt::format("[Dressing] {} highlight {} from {:.2f} (t={:.2f})",
                                      highlight->gameObject()->name, trend > 0 ? "rises" : "falls",
                                      lastIntensity_, engine::Time::time()),
                          gameObject());
    }
    // A still frame keeps the last direction, so a rise that pauses and goes on is reported as one
    // rise.
    if (trend != 0) highlightTrend_ = trend;
    lastIntensity_ = intensity;
}

void DemoDressingLogger::WatchName() {
    if (!hotspot) return;
    const std::string name = hotspot->GetName(0);
    if (name == lastName_) return;
    engine::Log::Info(fmt::format("[Dressing] hotspot '{}' is now '{}'", lastName_, name),
                      gameObject());
    lastName_ = name;
}

void DemoDressingLogger::WatchFader() {
    if (!fader) return;
    const bool fading = fader->IsFading();
    // Only the two edges of a fade are logged. A fade already under way at the first check counts
    // as starting then, since wasFading_ begins as false.
    if (fading && !wasFading_) {
        engine::Log::Info(fmt::format("[Dressing] {} fades {} over {:.2f} s (t={:.2f})",
                                      fader->gameObject()->name,
                                      fader->FadeType() == QV::FadeType::fadeIn ? "in" : "out",
                                      fader->FadeTime(), engine::Time::time()),
                          gameObject());
    } else if (!fading && wasFading_) {
        engine::Log::Info(fmt::format("[Dressing] {} fade ends at alpha {:.2f}",
                                      fader->gameObject()->name, fader->GetAlpha()),
                          gameObject());
    }
    wasFading_ = fading;
}

void DemoDressingLogger::WatchParallax() {
    // Reported once in the object's life; after that the layer is no longer measured.
    if (!parallax || parallaxMoved_) return;
    const float x = parallax->transform()->position().x;
    // Measured from the starting place, not from the last frame, so slow scrolling adds up. From x
    // = 2.00, a move to 2.04 is ignored and one to 1.94 is reported.
    if (std::abs(x - parallaxStartX_) < 0.05f) return;
    parallaxMoved_ = true;
    engine::Log::Info(fmt::format("[Dressing] {} scrolls by parallax (t={:.2f})",
                                  parallax->gameObject()->name, engine::Time::time()),
                      gameObject());
}

void DemoDressingLogger::WatchLimited() {
    if (!limitedRenderer) return;
    const bool shown = limitedRenderer->enabled();
    if (shown == wasShown_) return;
    engine::Log::Info(
        fmt::format("[Dressing] {} is {} (t={:.2f})", limitedRenderer->gameObject()->name,
                    shown ? "shown again" : "hidden from this camera", engine::Time::time()),
        gameObject());
    wasShown_ = shown;
}

QV_REGISTER_TYPE(DemoDressingLogger);

}  // namespace qvplay
