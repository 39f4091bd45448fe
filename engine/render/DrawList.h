#pragma once
// One frame as drawing commands, in the order they are drawn: clears of camera viewports,
// textured or plain quads and lines of text, each with an optional clip rectangle. Positions
// are frame pixels with Y from the top. The passes (cameras, canvases, the immediate-mode GUI)
// fill it; the software rasterizer draws it into an image; tests read it as the record of
// what was drawn. It keeps its buffers from frame to frame.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

enum class DrawCommandType { Clear = 0, Quad = 1, Text = 2 };

// Who drew a command, for tests and debugging.
enum class DrawSource { Camera = 0, Canvas = 1, GUI = 2 };

struct DrawCommand {
    DrawCommandType type = DrawCommandType::Quad;
    DrawSource source = DrawSource::GUI;
    // Quad: the image's top left, top right, bottom right and bottom left corners.
    std::array<Vector2, 4> corners{};
    Ref<Texture> texture;          // Quad: null fills with the colour
    // Quad: a texture was given. Drawing it later, once the texture is gone, draws nothing
    // rather than a plain box of the tint.
    bool textured = false;
    Rect uv{0, 0, 1, 1};           // texture coordinates (origin bottom left) of the quad
    Color color = Color::white();  // tint, or the clear colour
    Rect area;                     // Clear: the rectangle cleared
    bool clipped = false;
    Rect clip;
    // Text: one line drawn from origin, its pixels running along axisX and axisY.
    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
    Ref<Font> font;  // null: the built-in font
    bool fontGiven = false;  // a font was given (a text whose font is gone draws nothing)
    int fontSize = GUIStyle::kDefaultFontSize;
    FontStyle fontStyle = FontStyle::Normal;
    Vector2 origin{0, 0};
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
};

class DrawList {
public:
    // Empties the list for a frame of this size.
    void Reset(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Later commands are drawn only inside the clip (nullopt: everywhere).
    void SetClip(const std::optional<Rect>& clip);
    void SetSource(DrawSource source) { source_ = source; }

    void Clear(const Rect& area, const Color& color);
    void Quad(const std::array<Vector2, 4>& corners, const Texture* texture, const Rect& uv,
              const Color& color);
    // An axis-aligned rectangle (Y from the top).
    void Rectangle(const Rect& rect, const Texture* texture, const Rect& uv, const Color& color);
    void Text(std::string_view text, const Font* font, int fontSize, FontStyle style,
              const Vector2& origin, const Vector2& axisX, const Vector2& axisY,
              const Color& color);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::string_view TextOf(const DrawCommand& command) const {
        return std::string_view(text_).substr(command.textOffset, command.textLength);
    }

private:
    DrawCommand& Add(DrawCommandType type);

    int width_ = 0;
    int height_ = 0;
    std::vector<DrawCommand> commands_;
    std::string text_;
    std::optional<Rect> clip_;
    DrawSource source_ = DrawSource::GUI;
};

}  // namespace engine
