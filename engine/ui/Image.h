#pragma once
// Draws a sprite (or a plain colour without one) over its rectangle: stretched, nine-sliced by
// the sprite's border, or filled part way horizontally or vertically. Tiled draws as Simple;
// the radial fills fill horizontally.

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;  // shown instead of sprite while set (sprite-swap transitions)
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;  // 0 left or bottom, 1 right or top
    bool fillClockwise = true;
    bool fillCenter = true;

    Sprite* activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    void Draw(UIDrawContext& context) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Graphic);
        QV_FIELD(sprite);
        // "type" names the component in authored data, so the image's type is "imageType".
        v("imageType", type);
        QV_FIELD(preserveAspect);
        QV_FIELD(fillMethod);
        QV_FIELD(fillAmount);
        QV_FIELD(fillOrigin);
        QV_FIELD(fillClockwise);
        QV_FIELD(fillCenter);
    }

private:
    void DrawSliced(UIDrawContext& context, const Rect& r, const Sprite& s, const Color& c);
};

QV_ENUM_TABLE(Image::Type, {Image::Type::Simple, "Simple"}, {Image::Type::Sliced, "Sliced"},
              {Image::Type::Tiled, "Tiled"}, {Image::Type::Filled, "Filled"})
QV_ENUM_TABLE(Image::FillMethod, {Image::FillMethod::Horizontal, "Horizontal"},
              {Image::FillMethod::Vertical, "Vertical"}, {Image::FillMethod::Radial90, "Radial90"},
              {Image::FillMethod::Radial180, "Radial180"},
              {Image::FillMethod::Radial360, "Radial360"})

}  // namespace engine
