#pragma once
// Draws a frame's command list into an image with SDL2's software renderer: clears, textured
// and tinted quads, and text lines rendered by SDL2_ttf. Upright quads go through SDL's copies
// and fills; turned ones are filled by the QuadRasterizer. Textures are uploaded when their
// version changes; text lines are cached while they keep being drawn. Commands whose texture
// or font went away since they were recorded, and quads that are not finite, draw nothing.
// Needs no display.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/QuadRasterizer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SoftwareRasterizer {
public:
    SoftwareRasterizer();
    ~SoftwareRasterizer();
    SoftwareRasterizer(const SoftwareRasterizer&) = delete;
    SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

    // Draws the list over black into the image (sized as the list).
    const FrameImage& Draw(const DrawList& list);
    const FrameImage& image() const { return image_; }
    // The drawn frame as an SDL surface (RGBA bytes), for the window.
    SDL_Surface* surface() const { return surface_; }

private:
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        std::string text;
        int font = 0;
        int size = 0;
        int style = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
        SDL_Surface* pixels = nullptr;  // RGBA copy, made when the line is first drawn turned
    };

    bool Prepare(int width, int height);
    void DrawClear(const DrawCommand& c);
    void DrawQuad(const DrawCommand& c);
    void DrawText(const DrawList& list, const DrawCommand& c);
    void FillQuad(const DrawCommand& c, const std::array<Vector2, 4>& corners,
                  const std::array<Vector2, 4>& uv, const TexelGrid* grid);
    SDL_Rect CutToFrame(const Rect& area) const;
    void ApplyClip(const DrawCommand& c);
    TextureEntry* Upload(const Texture& texture);
    TextEntry* TextTexture(std::string_view text, const DrawCommand& c);
    SDL_Surface* TextPixels(std::string_view text, const DrawCommand& c, TextEntry& e);
    void DropText(TextEntry& e);
    void Evict();
    void CopyOut();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<int, TextureEntry> textures_;
    std::unordered_map<std::uint64_t, TextEntry> texts_;
    std::vector<std::uint8_t> upload_;
    FrameImage image_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
