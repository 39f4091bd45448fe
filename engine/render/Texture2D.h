#pragma once
// A 2D texture: pixels read and written by scripts, images loaded from PNG files of the
// resource store (or any bytes SDL2_image reads), encoded back to PNG or JPEG, and the pixels
// of the frame just drawn read into it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
QV_ENUM_TABLE(TextureFormat, {TextureFormat::Alpha8, "Alpha8"}, {TextureFormat::RGB24, "RGB24"},
              {TextureFormat::RGBA32, "RGBA32"}, {TextureFormat::ARGB32, "ARGB32"})

class Texture2D : public Texture {
public:
    Texture2D() = default;
    // A texture of this size, cleared to transparent black; sizes outside 0..kMaxSide give an
    // empty texture.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = false, bool linear = false);

    TextureFormat format() const { return format_; }
    bool linear() const { return linear_; }
    // Software drawing keeps no mipmaps; the flag is kept for callers that ask.
    bool mipChain() const { return mipChain_; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Every pixel, row by row from the bottom.
    std::vector<Color> GetPixels() const;
    // A block; false (nothing read) when it does not lie inside the texture.
    bool GetPixels(int x, int y, int blockWidth, int blockHeight, std::vector<Color>& out) const;
    // False when the count does not match the texture or the block.
    bool SetPixels(std::span<const Color> colors);
    bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    const std::vector<Color32>& GetPixels32() const { return pixels(); }
    bool SetPixels32(std::span<const Color32> colors);
    Color GetPixelBilinear(float u, float v) const { return SampleBilinear(u, v); }
    // Pixel writes are seen by the backends at once; kept so callers can mark the upload.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size, contents cleared; false for a size out of range.
    bool Reinitialize(int width, int height);

    // Reads a block of the active render texture, or of the frame drawn last when none is
    // active, into this texture at (destX, destY). Both rectangles are clipped to their images.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    // Decodes PNG or JPEG bytes and takes their size; false (texture unchanged) otherwise.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodeToPNG() const;
    // RGB at the given quality (1..100).
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    // Shared 4x4 textures of one colour.
    static Texture2D* whiteTexture();
    static Texture2D* blackTexture();

    // A texture that takes these pixels (rows from the bottom) as its own; null when their
    // count does not match the size or the size is out of range.
    static std::unique_ptr<Texture2D> FromPixels(int width, int height, std::vector<Color32> pixels);
    // A texture read from an image file; null (with the reason logged) when it cannot be read.
    static std::unique_ptr<Texture2D> LoadFromFile(const std::filesystem::path& file);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Texture);
    }

private:
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = false;
    bool linear_ = false;
};

}  // namespace engine
