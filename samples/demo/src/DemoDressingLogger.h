#pragma once
// Sample script: reports how the cellar is dressed as it plays: a hotspot's highlight rising
// and falling, its name changing, a sprite fading, a layer scrolling by parallax and a sprite
// hidden from cameras it is not limited to.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "qv/control/Hotspot.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/Parallax2D.h"
#include "qv/sceneobjects/SpriteFader.h"

namespace qvplay {

class DemoDressingLogger : public engine::Behaviour {
public:
    engine::Ref<QV::Highlight> highlight;
    engine::Ref<QV::Hotspot> hotspot;
    engine::Ref<QV::SpriteFader> fader;
    engine::Ref<QV::Parallax2D> parallax;
    engine::Ref<engine::Renderer> limitedRenderer;

    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(highlight);
        QV_FIELD(hotspot);
        QV_FIELD(fader);
        QV_FIELD(parallax);
        QV_FIELD(limitedRenderer);
    }

private:
    void WatchHighlight();
    void WatchName();
    void WatchFader();
    void WatchParallax();
    void WatchLimited();

    // Highlight: -1 falling, 0 still, 1 rising.
    int highlightTrend_ = 0;
    float lastIntensity_ = 0.0f;
    std::string lastName_;
    bool wasFading_ = false;
    bool parallaxMoved_ = false;
    float parallaxStartX_ = 0.0f;
    bool wasShown_ = true;
};

}  // namespace qvplay
