/*
 * Records a frame's drawing as a list of commands. The draw methods go through Add, which copies
 * in the current source and clip, so both must be set before the draws they apply to, and Reset
 * puts both back to their defaults. The characters of all texts share one string, into which the
 * commands hold offsets.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    commands_.clear();
    text_.clear();
    clip_.reset();
    source_ = DrawSource::GUI;
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    clip_ = clip;
}

DrawCommand& DrawList::Add(DrawCommandType type) {
    // The reference holds only until the next Add, which may move the vector's elements.
    DrawCommand& c = commands_.emplace_back();
    c.type = type;
    c.source = source_;
    if (clip_) {
        c.clipped = true;
        c.clip = *clip_;
    }
    return c;
}

void DrawList::Clear(const Rect& area, const Color& color) {
    DrawCommand& c = Add(DrawCommandType::Clear);
    c.area = area;
    c.color = color;
    // Undoes the clip that Add copied in: a clear covers its whole area.
    c.clipped = false;
}

void DrawList::Quad(const std::array<Vector2, 4>& corners, const Texture* texture, const Rect& uv,
                    const Color& color) {
    if (color.a <= 0.0f) return;
    DrawCommand& c = Add(DrawCommandType::Quad);
    c.corners = corners;
    c.texture = const_cast<Texture*>(texture);
    c.textured = texture != nullptr;
    c.uv = uv;
    c.color = color;
}

void DrawList::Rectangle(const Rect& r, const Texture* texture, const Rect& uv,
                         const Color& color) {
    Quad({Vector2(r.x, r.y), Vector2(r.xMax(), r.y), Vector2(r.xMax(), r.yMax()),
          Vector2(r.x, r.yMax())},
         texture, uv, color);
}

void DrawList::Text(std::string_view text, const Font* font, int fontSize, FontStyle style,
                    const Vector2& origin, const Vector2& axisX, const Vector2& axisY,
                    const Color& color) {
    if (text.empty() || color.a <= 0.0f) return;
    DrawCommand& c = Add(DrawCommandType::Text);
    // Taken before the append: after "abc", the text "de" gets offset 3 and length 2.
    c.textOffset = static_cast<std::uint32_t>(text_.size());
    c.textLength = static_cast<std::uint32_t>(text.size());
    text_.append(text);
    c.font = const_cast<Font*>(font);
    c.fontGiven = font != nullptr;
    c.fontSize = fontSize;
    c.fontStyle = style;
    c.origin = origin;
    c.axisX = axisX;
    c.axisY = axisY;
    c.color = color;
}

}  // namespace engine
