#pragma once
// Brightens the materials of an object (and of its children) by a factor that follows a
// curve: up when its hotspot is selected, down when deselected, pulsing, flashing and holding.
// Hotspots read the factor to fade their icons.

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MessageEvent.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "qv/core/HighlightState.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace QV {

class Highlight : public engine::Behaviour {
public:
    bool highlightWhenSelected = true;
    bool brightenMaterials = true;
    bool affectChildren = true;
    float fadeTime = 0.3f;
    float flashHoldTime = 0.0f;
    engine::AnimationCurve highlightCurve{
        {engine::Keyframe(0.0f, 1.0f, 1.0f, 1.0f), engine::Keyframe(1.0f, 2.0f, 1.0f, 1.0f)}};
    bool callEvents = false;
    engine::MessageEvent onHighlightOn;
    engine::MessageEvent onHighlightOff;

    float highlight = 1.0f;
    int direction = 1;
    float currentTimer = 0.0f;
    HighlightState highlightState = HighlightState::None;
    std::vector<engine::Color> originalColors;
    std::string colorProperty = "_Color";

    void Awake() override;
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void HighlightOn();
    void HighlightOff();
    void HighlightOnInstant();
    void HighlightOffInstant();
    void Flash();
    void CancelFlash();
    void Pulse();
    // A faint highlight at rest: the curve's first key becomes max(m, 0) + 1.
    void SetMinHighlight(float minHighlight);
    // The intensity at rest: the curve's first key, 1 without keys.
    float MinHighlight() const;
    void MinHighlight(float value);

    float GetHighlightIntensity() const { return highlight - 1.0f; }
    float GetHighlightAlpha() const { return highlight - 1.0f; }
    float GetFlashAlpha(float original) const;
    float GetFlashTime() const { return fadeTime * 2.0f; }
    float GetFadeTime() const { return fadeTime; }

    void _Update();
    void UpdateMaterials();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(highlightWhenSelected);
        QV_FIELD(brightenMaterials);
        QV_FIELD(affectChildren);
        QV_FIELD(fadeTime);
        QV_FIELD(flashHoldTime);
        QV_FIELD(highlightCurve);
        QV_FIELD(callEvents);
        QV_FIELD(onHighlightOn);
        QV_FIELD(onHighlightOff);
        QV_FIELD(colorProperty);
    }

private:
    // The settings' override, when set, else the property found at creation.
    const std::string& ColorProperty() const;
    // The affected materials that have the colour property, in renderer and slot order,
    // found once so that a frame walks a flat list.
    void CacheMaterials();
    // The timer of a fade that starts now: unchanged when going on the same way, reversed
    // from where it is when turning back, else 0.
    float TimerFor(int newDirection) const;
    void Raise(const engine::MessageEvent& event) const;
    void StepTimer();
    void FadeUpComplete();
    void FadeDownComplete();

    std::vector<engine::Material*> materials_;
    bool cached_ = false;
};

}  // namespace QV
