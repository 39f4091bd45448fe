#include "engine/render/ScreenPixels.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

ScreenPixelReader& Reader() {
    static ScreenPixelReader reader;
    return reader;
}

ScreenImage Blank(int width, int height) {
    ScreenImage image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
    return image;
}

}  // namespace

ScreenImage ReadScreenPixels(int x, int y, int width, int height) {
    if (const ScreenPixelReader& reader = Reader())
        return reader(x, y, std::max(width, 0), std::max(height, 0));
    return Blank(width, height);
}

void SetScreenPixelReader(ScreenPixelReader reader) {
    Reader() = std::move(reader);
}

ScreenImage ScaleScreenImage(const ScreenImage& image, int width, int height) {
    ScreenImage out = Blank(width, height);
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() < static_cast<std::size_t>(image.width) * image.height * 3) {
        return out;
    }
    if (out.width == image.width && out.height == image.height) return image;
    const float sx = static_cast<float>(image.width) / static_cast<float>(std::max(out.width, 1));
    const float sy = static_cast<float>(image.height) / static_cast<float>(std::max(out.height, 1));
    auto at = [&](int px, int py, int c) {
        return static_cast<float>(
            image.rgb[(static_cast<std::size_t>(py) * image.width + px) * 3 + c]);
    };
    for (int y = 0; y < out.height; ++y) {
        const float fy =
            std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(image.height - 1));
        const int y0 = static_cast<int>(fy);
        const int y1 = std::min(y0 + 1, image.height - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < out.width; ++x) {
            const float fx =
                std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(image.width - 1));
            const int x0 = static_cast<int>(fx);
            const int x1 = std::min(x0 + 1, image.width - 1);
            const float tx = fx - static_cast<float>(x0);
            for (int c = 0; c < 3; ++c) {
                const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
                const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
                const float v = top + (bottom - top) * ty;
                out.rgb[(static_cast<std::size_t>(y) * out.width + x) * 3 + c] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
            }
        }
    }
    return out;
}

}  // namespace engine
