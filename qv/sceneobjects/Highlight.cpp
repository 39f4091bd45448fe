/*
 * Runs a small state machine whose result, highlight, multiplies the original colours of the
 * affected materials. The public calls set the state, a direction (1 up, 0 holding a flash, -1
 * down) and a timer; _Update advances the timer, evaluates the curve and hands over to the
 * fade-complete steps, which choose what follows. Materials and their original colours are cached
 * as parallel lists, so brightening starts from the originals and does not compound.
 */
#include "qv/sceneobjects/Highlight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

std::vector<engine::Renderer*> AffectedRenderers(engine::Component* self, bool affectChildren) {
    std::vector<engine::Renderer*> renderers;
    if (affectChildren) {
        self->gameObject()->GetComponentsInChildren<engine::Renderer>(renderers, true);
    } else if (auto* renderer = self->GetComponent<engine::Renderer>()) {
        renderers.push_back(renderer);
    }
    return renderers;
}

}  // namespace

// The property has to be chosen before the cache is filled, as the cache keeps only materials that
// have it. Only the object's own renderer is looked at for the choice, not its children.
void Highlight::Awake() {
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        for (const engine::Material* material : renderer->materials()) {
            if (material && material->HasProperty("_BaseColor") &&
                !material->HasProperty("_Color")) {
                colorProperty = "_BaseColor";
                break;
            }
        }
    }
    CacheMaterials();
}

const std::string& Highlight::ColorProperty() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && !settings->highlightMaterialPropertyOverride.empty())
        return settings->highlightMaterialPropertyOverride;
    return colorProperty;
}

// Takes the present colours as the originals, so calling it while the object is brightened would
// make the brightened colours the new base.
void Highlight::CacheMaterials() {
    cached_ = true;
    materials_.clear();
    originalColors.clear();
    const std::string& property = ColorProperty();
    for (engine::Renderer* renderer : AffectedRenderers(this, affectChildren)) {
        for (engine::Material* material : renderer->materials()) {
            if (!material || !material->HasProperty(property)) continue;
            materials_.push_back(material);
            originalColors.push_back(material->GetColor(property));
        }
    }
}

void Highlight::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

// Repeats the registration of OnEnable, which is skipped while there is no state handler.
void Highlight::Start() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Highlight::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

float Highlight::MinHighlight() const {
    return highlightCurve.keys.empty() ? 1.0f : highlightCurve.keys.front().value;
}

void Highlight::MinHighlight(float value) {
    if (!highlightCurve.keys.empty()) highlightCurve.keys.front().value = value;
}

void Highlight::SetMinHighlight(float minHighlight) {
    // 0.2 gives a resting factor of 1.2; negative input gives 1, so the rest never darkens the
    // object.
    MinHighlight(std::max(minHighlight, 0.0f) + 1.0f);
}

void Highlight::Raise(const engine::MessageEvent& event) const {
    if (callEvents) event.Invoke();
}

float Highlight::TimerFor(int newDirection) const {
    if (direction == newDirection) return currentTimer;
    // Keeps the brightness continuous on turning back: with fadeTime 0.3, a rise stopped at 0.1
    // gives 0.2, and the way down then starts at 1 - 0.2 / 0.3, the same point of the curve.
    if (direction == -newDirection && currentTimer > 0.0f) return fadeTime - currentTimer;
    return 0.0f;
}

void Highlight::HighlightOn() {
    // Already on or rising: returning here also keeps the event from being raised again.
    if (highlightState == HighlightState::On) return;
    if (highlightState == HighlightState::Normal && direction == 1) return;
    currentTimer = TimerFor(1);
    highlightState = HighlightState::Normal;
    direction = 1;
    Raise(onHighlightOn);
}

void Highlight::HighlightOff() {
    if (highlight - 1.0f == 0.0f) {
        HighlightOffInstant();
        return;
    }
    highlightState = HighlightState::Normal;
    currentTimer = TimerFor(-1);
    direction = -1;
    Raise(onHighlightOff);
}

void Highlight::HighlightOnInstant() {
    highlightState = HighlightState::On;
    // A full timer makes the next _Update evaluate the curve at its end.
    currentTimer = fadeTime;
    // Held at the top: a fade down or flash hold in force would otherwise undo it next frame.
    direction = 1;
    UpdateMaterials();
    Raise(onHighlightOn);
}

void Highlight::HighlightOffInstant() {
    highlightState = HighlightState::None;
    currentTimer = fadeTime;
    // At rest as after a whole fade down, so that the next turn-on fades up from the bottom.
    direction = -1;
    UpdateMaterials();
    Raise(onHighlightOff);
}

void Highlight::Flash() {
    const bool fromNone = highlightState == HighlightState::None;
    const bool fadingDown = highlightState != HighlightState::Flash && direction == -1;
    // A flash starts only from rest or from a fade down that is not itself a flash's; otherwise
    // the request is ignored.
    if (!fromNone && !fadingDown) return;
    highlightState = HighlightState::Flash;
    direction = 1;
    currentTimer = 0.0f;
    Raise(onHighlightOn);
}

void Highlight::CancelFlash() {
    // Once the flash is on its way down there is nothing left to cancel, and the off event is not
    // raised twice.
    if (highlightState != HighlightState::Flash || direction == -1) return;
    direction = -1;
    currentTimer = 0.0f;
    Raise(onHighlightOff);
}

// Runs until another call changes the state, as each completed fade just reverses the direction.
// It raises no event.
void Highlight::Pulse() {
    highlightState = HighlightState::Pulse;
    direction = 1;
    currentTimer = 0.0f;
}

float Highlight::GetFlashAlpha(float original) const {
    if (highlightState == HighlightState::Flash) return highlight - 1.0f;
    // Outside a flash the alpha decays towards 0: at a step of 0.02 a tenth is lost, so 0.5
    // becomes 0.45. The cap of 1 stops long frames from overshooting.
    const float fraction = std::min(5.0f * engine::Time::deltaTime(), 1.0f);
    return original + (0.0f - original) * fraction;
}

void Highlight::StepTimer() {
    // The last step may pass fadeTime, which is why completion is tested with >= 1 and <= 0.
    if (currentTimer < fadeTime) {
        currentTimer += engine::Time::deltaTime();
    } else {
        currentTimer = fadeTime;
    }
}

void Highlight::FadeUpComplete() {
    if (highlightState == HighlightState::Pulse) {
        direction = -1;
        currentTimer = 0.0f;
    } else if (highlightState == HighlightState::Flash) {
        // Direction 0 starts the hold, and the timer now counts the time spent at the top.
        direction = 0;
        currentTimer = 0.0f;
    } else {
        highlightState = HighlightState::On;
    }
}

void Highlight::FadeDownComplete() {
    // Setting the resting value exactly lets the None branch of _Update return early and leave the
    // materials alone.
    highlight = MinHighlight();
    if (highlightState == HighlightState::Pulse) {
        direction = 1;
        currentTimer = 0.0f;
    } else {
        highlightState = HighlightState::None;
    }
}

void Highlight::_Update() {
    // A fade of no length is complete at once (and never divides by zero).
    const auto progress = [this] { return fadeTime > 0.0f ? currentTimer / fadeTime : 1.0f; };
    if (highlightState == HighlightState::None) {
        if (engine::Mathf::Approximately(highlight, MinHighlight())) return;
        highlight = MinHighlight();
    } else if (direction == 1) {
        StepTimer();
        const float t = progress();
        highlight = highlightCurve.Evaluate(t);
        if (t >= 1.0f) FadeUpComplete();
    } else if (direction == 0) {
        currentTimer += engine::Time::deltaTime();
        // The end of the hold starts the fade down through CancelFlash, so the off event is raised
        // here as well.
        if (currentTimer >= flashHoldTime) CancelFlash();
    } else {
        StepTimer();
        const float t = 1.0f - progress();
        highlight = highlightCurve.Evaluate(t);
        if (t <= 0.0f) FadeDownComplete();
    }
    UpdateMaterials();
}

void Highlight::UpdateMaterials() {
    // The factor still changes when brightening is off, so readers of the intensity keep working.
    if (!brightenMaterials) return;
    if (!cached_) CacheMaterials();
    const std::string& property = ColorProperty();
    const size_t count = std::min(materials_.size(), originalColors.size());
    for (size_t k = 0; k < count; ++k) {
        engine::Material* material = materials_[k];
        const engine::Color& original = originalColors[k];
        // Alpha is taken from the material as it is now, so a change made to it elsewhere
        // survives; red, green and blue come from the originals, 0.5 at factor 1.2 giving 0.6.
        const float alpha = material->GetColor(property).a;
        material->SetColor(property, {original.r * highlight, original.g * highlight,
                                      original.b * highlight, alpha});
    }
}

}  // namespace QV
