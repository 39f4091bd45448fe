#pragma once
// Lights up a hotspot's object. Inert until highlights land: nothing fades.

#include "engine/core/Behaviour.h"

namespace QV {

class Highlight : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void _Update();

    // The hotspot lights it up when it is selected.
    bool highlightWhenSelected = true;
    // The fades and flashes come with highlights; until then it stays dark.
    void HighlightOn() {}
    void HighlightOff() {}
    void HighlightOffInstant() {}
    void Flash() {}
    void SetMinHighlight(float /*value*/) {}
    float GetHighlightAlpha() const { return 0.0f; }
    float GetFlashAlpha(float currentAlpha) const { return currentAlpha; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(highlightWhenSelected);
    }
};

}  // namespace QV
