#pragma once
// The frame's pixels: one 32-bit word per pixel, alpha in the top byte and the colour bytes
// in either order, so that the frame can be drawn in the window's own format and shown
// without conversion. Textures and text lines are turned into the frame's order once, when
// they are uploaded; tints are turned at each draw.

#include <cstdint>

#include "engine/render/Color32.h"

namespace engine {

// Byte order in memory: RGBA puts red first (SDL's RGBA32), BGRA blue first (ARGB8888 on a
// little-endian machine, the usual window format).
enum class PixelOrder { RGBA = 0, BGRA = 1 };

class PixelFormat {
public:
    static constexpr std::uint32_t Pack(Color32 c, PixelOrder order) {
        const std::uint32_t first = order == PixelOrder::RGBA ? c.r : c.b;
        const std::uint32_t third = order == PixelOrder::RGBA ? c.b : c.r;
        return first | std::uint32_t{c.g} << 8 | third << 16 | std::uint32_t{c.a} << 24;
    }
    static constexpr Color32 Unpack(std::uint32_t p, PixelOrder order) {
        const auto first = static_cast<std::uint8_t>(p);
        const auto third = static_cast<std::uint8_t>(p >> 16);
        return {order == PixelOrder::RGBA ? first : third, static_cast<std::uint8_t>(p >> 8),
                order == PixelOrder::RGBA ? third : first, static_cast<std::uint8_t>(p >> 24)};
    }
    // Swaps the first and third bytes: RGBA words to BGRA words and back.
    static constexpr std::uint32_t SwapRB(std::uint32_t p) {
        return (p & 0xff00ff00u) | (p & 0xffu) << 16 | (p >> 16 & 0xffu);
    }
};

}  // namespace engine
