/*
 * Replays recorded GUI commands into a draw list. Draw sorts them by depth, and DrawCommandOf sets
 * each one's clip and either draws a texture or a styled background with text over it. Rectangles
 * are computed in GUI pixels first and go through the command's matrix last, as four corners, so
 * rotated and scaled controls need no separate path. The order and text layout members are
 * refilled on each use.
 */
#include "engine/gui/GUIRenderer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <glm/vec4.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

Vector2 Apply(const glm::mat4& m, const Vector2& p) {
    // The 1 in w lets the matrix's translation act, as a position needs.
    const glm::vec4 r = m * glm::vec4(p, 0.0f, 1.0f);
    return {r.x, r.y};
}

Vector2 ApplyLinear(const glm::mat4& m, const Vector2& d) {
    // With w at 0 the translation drops out, which leaves rotation and scale for a direction.
    const glm::vec4 r = m * glm::vec4(d, 0.0f, 0.0f);
    return {r.x, r.y};
}

bool IsIdentity(const glm::mat4& m) {
    return m == glm::mat4(1.0f);
}

std::array<Vector2, 4> Corners(const glm::mat4& m, const Rect& r) {
    // Clockwise on screen from the top left; the corners of every quad below are passed in this
    // order.
    return {Apply(m, {r.x, r.y}), Apply(m, {r.xMax(), r.y}), Apply(m, {r.xMax(), r.yMax()}),
            Apply(m, {r.x, r.yMax()})};
}

// The clip on screen: the group clip goes through the matrix too (as its bounding box).
std::optional<Rect> ClipOf(const GUICommand& c) {
    if (!c.clipped) return std::nullopt;
    // Spares the usual untransformed case the bounding box below.
    if (IsIdentity(c.matrix)) return c.clip;
    const auto p = Corners(c.matrix, c.clip);
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    // Under a rotation this box is larger than the group itself: a 100 by 100 group turned by 45
    // degrees clips to about 141 by 141.
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// A pressed or hovered look counts only if it has a background. Otherwise the normal state is used
// whole, its text colour included.
const GUIStyleState& StateOf(const GUICommand& c) {
    const GUIStyle& s = c.style;
    if (c.state == GUIControlState::Active && s.active.background) return s.active;
    if (c.state == GUIControlState::Hover && s.hover.background) return s.hover;
    return s.normal;
}

}  // namespace

// Fits by shrinking the rectangle (ScaleToFit) or by narrowing the texture part shown
// (ScaleAndCrop); outRect and outUV are set in every case, to the full rectangle and the whole
// texture when nothing has to be fitted.
void GUIRenderer::FitTexture(const Rect& position, float textureAspect, ScaleMode mode,
                             Rect& outRect, Rect& outUV) {
    outRect = position;
    outUV = {0, 0, 1, 1};
    // The height test also keeps the division below from dividing by zero.
    if (mode == ScaleMode::StretchToFill || textureAspect <= 0.0f || position.height <= 0.0f)
        return;
    const float rectAspect = position.width / position.height;
    if (mode == ScaleMode::ScaleToFit) {
        // In a 200 by 100 rectangle (aspect 2), a texture of aspect 4 becomes 200 by 50 and starts
        // 25 lower; one of aspect 1 becomes 100 by 100 and starts 50 further right.
        if (textureAspect > rectAspect) {
            const float h = position.width / textureAspect;
            outRect = {position.x, position.y + (position.height - h) / 2.0f, position.width, h};
        } else {
            const float w = position.height * textureAspect;
            outRect = {position.x + (position.width - w) / 2.0f, position.y, w, position.height};
        }
        return;
    }
    // ScaleAndCrop: fill the rectangle, cutting the texture's overflow evenly.
    if (textureAspect > rectAspect) {
        // Aspect 4 in a rectangle of aspect 2 shows half the width, u from 0.25 to 0.75.
        const float visible = rectAspect / textureAspect;
        outUV = {(1.0f - visible) / 2.0f, 0, visible, 1};
    } else {
        const float visible = textureAspect / rectAspect;
        outUV = {0, (1.0f - visible) / 2.0f, 1, visible};
    }
}

void GUIRenderer::Draw(const std::vector<GUICommand>& commands, DrawList& list) {
    // Sorts indices, so the commands, which hold strings and styles, are neither copied nor moved.
    order_.resize(commands.size());
    std::iota(order_.begin(), order_.end(), size_t{0});
    // Higher depths go first, so lower ones are drawn over them. The sort must be stable: commands
    // of equal depth have to keep their call order, or a window's frame could cover its contents.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return commands[a].depth > commands[b].depth; });
    list.SetSource(DrawSource::GUI);
    for (size_t i : order_) DrawCommandOf(commands[i], list);
    // Keeps the last command's clip from applying to whatever is added to the list next.
    list.SetClip(std::nullopt);
}

void GUIRenderer::DrawCommandOf(const GUICommand& c, DrawList& list) {
    // Set for every command, since an unclipped one has to remove the clip of the one before it.
    list.SetClip(ClipOf(c));
    switch (c.type) {
        case GUICommandType::Texture: {
            const Texture* t = c.texture.get();
            if (!t) return;
            // An aspect given in the command wins over the texture's own; a texture without height
            // counts as square.
            const float aspect =
                c.imageAspect > 0.0f ? c.imageAspect
                : t->height() > 0 ? static_cast<float>(t->width()) / static_cast<float>(t->height())
                                  : 1.0f;
            Rect rect, uv;
            FitTexture(c.rect, aspect, c.scaleMode, rect, uv);
            list.Quad(Corners(c.matrix, rect), t, uv, c.color);
            return;
        }
        case GUICommandType::TextureWithTexCoords:
            if (c.texture)
                list.Quad(Corners(c.matrix, c.rect), c.texture.get(), c.texCoords, c.color);
            return;
        case GUICommandType::Label:
        case GUICommandType::Box:
        case GUICommandType::Button:
        case GUICommandType::Window: {
            const GUIStyleState& state = StateOf(c);
            DrawBackground(c, state, list);
            DrawText(c, state, list);
            return;
        }
    }
}

void GUIRenderer::DrawBackground(const GUICommand& c, const GUIStyleState& state, DrawList& list) {
    const Texture2D* t = state.background.get();
    if (!t || t->width() <= 0 || t->height() <= 0) return;
    const RectOffset& b = c.style.border;
    // Without borders the whole texture is stretched as a single quad.
    if (b.left == 0 && b.right == 0 && b.top == 0 && b.bottom == 0) {
        list.Quad(Corners(c.matrix, c.rect), t, {0, 0, 1, 1}, c.color);
        return;
    }
    // Nine slices: the borders keep their pixel size, the middle stretches.
    const float tw = static_cast<float>(t->width());
    const float th = static_cast<float>(t->height());
    // Four cut positions give three columns; the outer two are as wide as the borders, and the
    // middle takes what is left.
    const float xs[4] = {c.rect.x, c.rect.x + static_cast<float>(b.left),
                         c.rect.xMax() - static_cast<float>(b.right), c.rect.xMax()};
    const float ys[4] = {c.rect.y, c.rect.y + static_cast<float>(b.top),
                         c.rect.yMax() - static_cast<float>(b.bottom), c.rect.yMax()};
    const float us[4] = {0, static_cast<float>(b.left) / tw, 1 - static_cast<float>(b.right) / tw,
                         1};
    // Runs from 1 down to 0 because texture coordinates start at the bottom while screen rows
    // start at the top. For a texture 32 high with a top border of 8, the top row covers v from
    // 0.75 to 1.
    const float vs[4] = {1, 1 - static_cast<float>(b.top) / th, static_cast<float>(b.bottom) / th,
                         0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect r{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Skips the slices of a missing border, and the middle when the rectangle is smaller
            // than its two borders together.
            if (r.width <= 0 || r.height <= 0) continue;
            // The origin is the lower edge of the slice, hence the next row's v.
            const Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            list.Quad(Corners(c.matrix, r), t, uv, c.color);
        }
    }
}

void GUIRenderer::DrawText(const GUICommand& c, const GUIStyleState& state, DrawList& list) {
    if (c.text.empty()) return;
    const GUIStyle& s = c.style;
    const RectOffset& pad = s.padding;
    // The text's room is the rectangle less the padding; lines wrap and align within it.
    const Rect area{c.rect.x + static_cast<float>(pad.left), c.rect.y + static_cast<float>(pad.top),
                    c.rect.width - static_cast<float>(pad.horizontal()),
                    c.rect.height - static_cast<float>(pad.vertical())};
    TextSettings settings;
    settings.font = s.font.get();
    settings.fontSize = s.EffectiveFontSize();
    settings.fontStyle = s.fontStyle;
    settings.richText = s.richText;
    settings.wordWrap = s.wordWrap;
    // Padding wider than the control would make this negative.
    settings.wrapWidth = std::max(0.0f, area.width);
    layout_.Build(c.text, settings);
    // The matrix's images of one pixel right and one pixel down, which turn and scale the glyphs
    // along with the control.
    const Vector2 axisX = ApplyLinear(c.matrix, {1, 0});
    const Vector2 axisY = ApplyLinear(c.matrix, {0, 1});
    const Color base = state.textColor * c.color;
    for (const TextLine& line : layout_.lines()) {
        const Vector2 origin = layout_.LineOrigin(line, area, s.alignment);
        // A line holds no runs itself, only a range in the layout's common list.
        for (std::uint32_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const TextRun& run = layout_.runs()[r];
            // A run's own colour replaces the style's text colour, but the GUI tint still
            // multiplies it.
            const Color color = run.hasColor ? run.color * c.color : base;
            list.Text(layout_.RunText(run), s.font.get(), run.fontSize, run.fontStyle,
                      Apply(c.matrix, origin + Vector2(run.x, 0.0f)), axisX, axisY, color);
        }
    }
}

}  // namespace engine
