/*
 * Draws a sprite, or a plain tinted rectangle when there is none, as quads on the draw context.
 * Draw fits the aspect first, then either hands bordered sprites to DrawSliced or crops for a fill
 * and emits one quad.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

namespace {

// Shrinks one side and centres the result. With aspect 1, a 200 by 100 rectangle becomes 100 by
// 100, moved right by 50; a 100 by 200 one keeps its width and moves up by 50.
Rect FitAspect(const Rect& r, float aspect) {
    if (aspect <= 0.0f || r.height <= 0.0f) return r;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) / 2.0f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2.0f, r.width, h};
}

}  // namespace

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const Rect tr = s->textureRect();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, tr.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, tr.height);
}

void Image::Draw(UIDrawContext& context) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Sprite* s = activeSprite();
    const Texture* texture = s && s->texture ? s->texture.get() : nullptr;
    Rect r = rt->rect();
    Rect uv = s ? s->uvRect() : Rect(0, 0, 1, 1);
    const Color c = DrawColor();
    if (s && preserveAspect && (type == Type::Simple || type == Type::Filled)) {
        const Rect tr = s->textureRect();
        if (tr.height > 0) r = FitAspect(r, tr.width / tr.height);
    }
    // A sliced image without borders falls through and is drawn as a single stretched quad.
    if (type == Type::Sliced && s && s->border != Vector4(0, 0, 0, 0)) {
        DrawSliced(context, r, *s, c);
        return;
    }
    if (type == Type::Filled) {
        // Rectangle and uv are cut by the same fraction, so the picture is cropped, not squashed.
        // At 0.25 from the end, a 200 wide rectangle at x 0 draws 50 units starting at x 150.
        const float f = std::clamp(fillAmount, 0.0f, 1.0f);
        const bool vertical = fillMethod == FillMethod::Vertical;
        const bool fromEnd = fillOrigin == 1;
        if (vertical) {
            const float h = r.height * f;
            const float uh = uv.height * f;
            r = {r.x, fromEnd ? r.yMax() - h : r.y, r.width, h};
            uv = {uv.x, fromEnd ? uv.yMax() - uh : uv.y, uv.width, uh};
        } else {
            const float w = r.width * f;
            const float uw = uv.width * f;
            r = {fromEnd ? r.xMax() - w : r.x, r.y, w, r.height};
            uv = {fromEnd ? uv.xMax() - uw : uv.x, uv.y, uw, uv.height};
        }
    }
    context.Quad(*rt, r, texture, uv, c);
}

void Image::DrawSliced(UIDrawContext& context, const Rect& r, const Sprite& s, const Color& c) {
    const RectTransform* rt = rectTransform();
    const Texture* texture = s.texture.get();
    const Rect uv = s.uvRect();
    const Rect tr = s.textureRect();
    // Both sizes are divisors below.
    if (tr.width <= 0 || tr.height <= 0) return;
    // Borders keep their pixel size at 100 pixels per unit; the middle stretches.
    const float unit = s.pixelsPerUnit > 0.0f ? 100.0f / s.pixelsPerUnit : 1.0f;
    const Vector4 b = s.border;  // left, bottom, right, top
    // Four grid lines per axis bound the three columns and rows; row 0 is the bottom one.
    const float xs[4] = {r.x, r.x + b.x * unit, r.xMax() - b.z * unit, r.xMax()};
    const float ys[4] = {r.y, r.y + b.y * unit, r.yMax() - b.w * unit, r.yMax()};
    // Borders are in pixels, so they are scaled to the sprite's share of the texture: 16 of 64
    // pixels across a uv width of 0.5 gives 0.125.
    const float us[4] = {uv.x, uv.x + uv.width * b.x / tr.width,
                         uv.xMax() - uv.width * b.z / tr.width, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + uv.height * b.y / tr.height,
                         uv.yMax() - uv.height * b.w / tr.height, uv.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            const Rect piece{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const Rect pieceUV{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            context.Quad(*rt, piece, texture, pieceUV, c);
        }
    }
}

}  // namespace engine
