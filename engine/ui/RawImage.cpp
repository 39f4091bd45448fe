/*
 * Draws a texture through uvRect and can size the rectangle to the part of the texture that uvRect
 * shows; without a RectTransform neither happens.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Texture* t = texture.get();
    if (!rt || !t) return;
    // A 256-pixel-wide texture with a uvRect width of 0.5 gives 128.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                  std::round(static_cast<float>(t->width()) * uvRect.width));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                  std::round(static_cast<float>(t->height()) * uvRect.height));
}

void RawImage::Draw(UIDrawContext& context) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    context.Quad(*rt, rt->rect(), texture.get(), uvRect, DrawColor());
}

}  // namespace engine
