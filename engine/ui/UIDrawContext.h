#pragma once
// What a graphic needs to draw itself: the frame's command list, the camera that maps its
// canvas to the screen (none for overlays: the canvas's world is the screen in pixels) and the
// alpha of the canvas groups above it.

#include <array>
#include <string_view>

#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;
class DrawList;
class Font;
class RectTransform;
class Texture;

class UIDrawContext {
public:
    UIDrawContext(DrawList& list, const Camera* camera);

    DrawList& list() { return list_; }
    const Camera* camera() const { return camera_; }
    float alpha = 1.0f;

    // A local point of the rectangle transform in frame pixels (Y from the top).
    Vector2 FramePoint(const RectTransform& rt, const Vector2& local) const;
    // A local rectangle's corners in frame pixels: the image's top left, top right, bottom
    // right and bottom left (the local rectangle's top is its yMax).
    std::array<Vector2, 4> FrameCorners(const RectTransform& rt, const Rect& local) const;
    void Quad(const RectTransform& rt, const Rect& local, const Texture* texture, const Rect& uv,
              const Color& color);
    // A line of text whose top left is at a local point; the font is rendered at the size the
    // line covers on screen.
    void Text(const RectTransform& rt, const Vector2& localTopLeft, std::string_view text,
              const Font* font, int fontSize, FontStyle style, const Color& color);

private:
    DrawList& list_;
    const Camera* camera_;
};

}  // namespace engine
