#pragma once
// The root of a UI tree. A screen-space overlay canvas covers the screen in pixels (divided
// by its scale factor) and is drawn over every camera by sorting order; a screen-space camera
// canvas stands at planeDistance before its camera and is drawn by it; a world-space canvas is
// an object of the scene, drawn by the cameras that see its layer. The root canvas drives its
// own rectangle each frame (screen size, scaler factor).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
QV_ENUM_TABLE(RenderMode, {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
              {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
              {RenderMode::WorldSpace, "WorldSpace"})

class Canvas : public UIBehaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool pixelPerfect = false;

    float scaleFactor() const { return scaleFactor_; }
    // Set by the canvas scaler; a value of 0 or less is ignored.
    void scaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The camera that turns this canvas into screen points: none for overlay canvases (and
    // camera canvases without a camera, which draw as overlays), the world camera otherwise
    // (the main camera for a world canvas without one).
    Camera* eventCamera() const;
    // Drawn as an overlay after every camera.
    bool drawsAsOverlay() const;

    // Places a root canvas's rectangle for this frame (screen size, scale, camera plane).
    void UpdateLayout();

    // Enabled canvases in the order they were enabled.
    static void GetEnabledCanvases(std::vector<Canvas*>& out);
    // Lays out every enabled root canvas (before events are raycast and before drawing).
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(UIBehaviour);
        QV_FIELD(renderMode);
        QV_FIELD(worldCamera);
        QV_FIELD(planeDistance);
        QV_FIELD(sortingOrder);
        QV_FIELD(overrideSorting);
        QV_FIELD(pixelPerfect);
    }

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
