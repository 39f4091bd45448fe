#pragma once
// The one surface, per scene, that shows the active background texture: a canvas bound to the
// background camera with a raw image over it. Shaking scales and jitters the image.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class RawImage;
class RectTransform;
class Texture;
}  // namespace engine

namespace QV {

class BackgroundImageUI : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Texture> emptyTexture;
    engine::Ref<engine::RectTransform> rawImageRectTransform;

    // The scene's surface, made when it has none; its layer and camera are put right on every
    // read.
    static BackgroundImageUI* Instance();

    void Start() override;
    void OnDestroy() override;

    void SetTexture(engine::Texture* texture);
    // Only when the surface still shows that texture (or for none): another background may
    // have taken over.
    void ClearTexture(engine::Texture* texture);
    void SetShakeIntensity(float intensity);
    void CorrectLayer();
    void AssignCamera();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(canvas);
        QV_FIELD(rawImage);
        QV_FIELD(emptyTexture);
    }

private:
    static BackgroundImageUI* Create();
};

}  // namespace QV
