/*
 * Builds sprites from a texture and works out the numbers needed to place them. Create checks its
 * input once, but the fields stay public, so the getters recheck the values they divide by.
 * textureRect settles which pixels are in use, and the texture coordinates, pivot and world size
 * derive from it; localBounds follows from worldSize.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
    if (!texture) {
        Log::Warning("Sprite.Create needs a texture");
        return nullptr;
    }
    // Edges may touch the texture's: in a 64x64 texture, x 32 with width 32 passes and width 33
    // fails. A zero width or height passes and later selects the whole texture.
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
        rect.xMax() > static_cast<float>(texture->width()) ||
        rect.yMax() > static_cast<float>(texture->height())) {
        Log::Warning("Sprite.Create: the rectangle lies outside the texture " + texture->name,
                     texture);
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = texture->name;
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->border = border;
    return sprite;
}

Rect Sprite::textureRect() const {
    if (rect.width > 0.0f && rect.height > 0.0f) return rect;
    const Texture2D* t = texture.get();
    return t ? Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())) : Rect();
}

Rect Sprite::uvRect() const {
    const Texture2D* t = texture.get();
    if (!t || t->width() <= 0 || t->height() <= 0) return {0, 0, 1, 1};
    const Rect r = textureRect();
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    // Rectangle (16, 8, 32, 16) in a 64x32 texture gives (0.25, 0.25, 0.5, 0.5).
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Vector2 Sprite::pivotPixels() const {
    return pivot * textureRect().size();
}

Vector2 Sprite::worldSize() const {
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return textureRect().size() / ppu;
}

Rect Sprite::localBounds() const {
    const Vector2 size = worldSize();
    // For 200x100 pixels at 100 per unit and a centred pivot this is (-1, -0.5, 2, 1).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
