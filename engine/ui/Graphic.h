#pragma once
// Base of everything a canvas draws. Its colour is multiplied by a tint that selectables
// cross-fade (at once, or over time through the tween manager) and by the alpha of the canvas
// groups above it. A graphic answers ray casts inside its rectangle.

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class UIDrawContext;

class Graphic : public UIBehaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;
    virtual void Draw(UIDrawContext&) {}

    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    const Color& tint() const { return tint_; }
    // colour x tint, with the alpha the context carries.
    Color DrawColor() const { return color * tint_; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(UIBehaviour);
        QV_FIELD(color);
        QV_FIELD(raycastTarget);
    }

private:
    void FadeTint(const Color& target, float duration, bool ignoreTimeScale);

    Color tint_ = Color::white();
    int fadeId_ = 0;
};

}  // namespace engine
