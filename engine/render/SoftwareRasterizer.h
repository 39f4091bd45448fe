#pragma once
// Draws a frame's command list into a frame of pixels: clears, textured and tinted quads, and
// text lines rendered by SDL2_ttf. Upright copies and fills are drawn by the Blitter exactly
// as SDL2's software renderer drew them; turned, mirrored, repeating and near-upright quads
// and scaled text are filled by the QuadRasterizer. Textures are turned into the frame's
// pixel order when their version changes; text lines are cached while they keep being drawn.
// Commands whose texture or font went away since they were recorded, and quads that are not
// finite, draw nothing. The frame is drawn in the pixel order asked for (the window's), and
// turned into an image only when one is asked for. Needs no display.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Blitter.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/QuadRasterizer.h"

namespace engine {

class SoftwareRasterizer {
public:
    SoftwareRasterizer();
    ~SoftwareRasterizer();
    SoftwareRasterizer(const SoftwareRasterizer&) = delete;
    SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

    // Draws the list over black into the frame (sized as the list) and returns its image.
    const FrameImage& Draw(const DrawList& list);
    // Draws the list without making the image.
    void Render(const DrawList& list);
    // The last frame as an image (RGBA, rows from the bottom), made on first request.
    const FrameImage& image();

    // The order frames are drawn in; RGBA until told otherwise.
    void SetPixelOrder(PixelOrder order);
    PixelOrder pixelOrder() const { return order_; }
    // The last frame's pixels, top row first, width() per row, in pixelOrder().
    const std::uint32_t* pixels() const { return frame_.data(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    // An image turned into the frame's order, rows top first.
    struct Upload {
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::uint64_t lastFrame = 0;
        std::uint64_t version = 0;
        BlitImage View(bool foreign, std::uint64_t id = 0) const {
            return {pixels.data(), width, height, width, opaque, foreign, id, version};
        }
    };
    using TextureEntry = Upload;
    struct TextEntry : Upload {
        std::string text;
        int font = 0;
        int size = 0;
        int style = 0;
    };

    void Prepare(int width, int height);
    void ClearToBlack(const DrawList& list);
    PixelTarget Target() const;
    PixelBox ClipOf(const DrawCommand& c) const;
    PixelBox CutToFrame(const Rect& area) const;
    bool ClearRect(const DrawCommand& c, IntRect& r) const;
    void DrawClear(const DrawCommand& c);
    void DrawQuad(const DrawCommand& c);
    void DrawText(const DrawList& list, const DrawCommand& c);
    void DrawUpright(const DrawCommand& c, const Texture* texture);
    void FillQuad(const DrawCommand& c, const std::array<Vector2, 4>& corners,
                  const std::array<Vector2, 4>& uv, const TexelGrid* grid);
    const TextureEntry* UploadTexture(const Texture& texture);
    const TextEntry* TextLine(std::string_view text, const DrawCommand& c);
    void Evict();

    std::vector<std::uint32_t> frame_;
    int width_ = 0;
    int height_ = 0;
    PixelOrder order_ = PixelOrder::RGBA;
    Blitter blitter_;
    std::unordered_map<int, TextureEntry> textures_;
    std::unordered_map<std::uint64_t, TextEntry> texts_;
    FrameImage image_;
    bool imageMade_ = false;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
