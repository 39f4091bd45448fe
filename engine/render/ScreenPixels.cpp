/*
 * Hands out blocks of the last frame's pixels through a replaceable reader, and resamples such
 * pictures. ReadScreenPixels asks the reader that SetScreenPixelReader stored and falls back to a
 * black block when there is none. ScaleScreenImage stands apart from the reader: it works on the
 * picture passed in.
 */
#include "engine/render/ScreenPixels.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// Built on first use, so a reader may be set even while other files' statics are being
// initialised.
ScreenPixelReader& Reader() {
    static ScreenPixelReader reader;
    return reader;
}

ScreenImage Blank(int width, int height) {
    ScreenImage image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    // Widened before multiplying, so the byte count is not worked out in int.
    image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
    return image;
}

}  // namespace

ScreenImage ReadScreenPixels(int x, int y, int width, int height) {
    // An empty std::function tests false, which is how setting nullptr brings the black block
    // back.
    if (const ScreenPixelReader& reader = Reader())
        return reader(x, y, std::max(width, 0), std::max(height, 0));
    return Blank(width, height);
}

void SetScreenPixelReader(ScreenPixelReader reader) {
    Reader() = std::move(reader);
}

ScreenImage ScaleScreenImage(const ScreenImage& image, int width, int height) {
    ScreenImage out = Blank(width, height);
    // A picture with fewer bytes than its size calls for would be read past its end, so it gives
    // black at the size asked for.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() < static_cast<std::size_t>(image.width) * image.height * 3) {
        return out;
    }
    if (out.width == image.width && out.height == image.height) return image;
    const float sx = static_cast<float>(image.width) / static_cast<float>(std::max(out.width, 1));
    const float sy = static_cast<float>(image.height) / static_cast<float>(std::max(out.height, 1));
    // Each column's two source columns and weight, worked out once rather than per row.
    struct Tap {
        std::size_t first, second;  // byte offsets in a row
        float weight;
    };
    std::vector<Tap> columns(static_cast<std::size_t>(out.width));
    for (int x = 0; x < out.width; ++x) {
        // Going from 4 columns to 2, sx is 2 and x 0 lands on 0.5, halfway between columns 0 and
        // 1. Going from 2 to 4, x 0 gives -0.25 and x 3 gives 1.25, which the clamp brings to 0
        // and 1.
        const float fx =
            std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(image.width - 1));
        const int x0 = static_cast<int>(fx);
        const int x1 = std::min(x0 + 1, image.width - 1);
        columns[static_cast<std::size_t>(x)] = {static_cast<std::size_t>(x0) * 3,
                                                static_cast<std::size_t>(x1) * 3,
                                                fx - static_cast<float>(x0)};
    }
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    std::uint8_t* to = out.rgb.data();
    for (int y = 0; y < out.height; ++y) {
        const float fy =
            std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(image.height - 1));
        const int y0 = static_cast<int>(fy);
        // On the last row y1 equals y0, so both pointers meet the same bytes.
        const int y1 = std::min(y0 + 1, image.height - 1);
        const float ty = fy - static_cast<float>(y0);
        const std::uint8_t* top = image.rgb.data() + static_cast<std::size_t>(y0) * rowBytes;
        const std::uint8_t* bottom = image.rgb.data() + static_cast<std::size_t>(y1) * rowBytes;
        for (const Tap& tap : columns) {
            for (std::size_t c = 0; c < 3; ++c) {
                const auto a = static_cast<float>(top[tap.first + c]);
                const auto b = static_cast<float>(top[tap.second + c]);
                const auto d = static_cast<float>(bottom[tap.first + c]);
                const auto e = static_cast<float>(bottom[tap.second + c]);
                const float upper = a + (b - a) * tap.weight;
                const float lower = d + (e - d) * tap.weight;
                const float v = std::clamp(upper + (lower - upper) * ty, 0.0f, 255.0f);
                // Rounds half away from zero as lround does: v + 0.5 is exact in double.
                *to++ = static_cast<std::uint8_t>(static_cast<double>(v) + 0.5);
            }
        }
    }
    return out;
}

}  // namespace engine
