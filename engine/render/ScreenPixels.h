#pragma once
// The pixels of the frame drawn last, for save screenshots. The drawing backend serves the
// read through SetScreenPixelReader once it captures frames; without a reader (headless runs
// that draw nothing) the block is black, at the size asked for.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// 8-bit RGB, tightly packed, rows from the top.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// A block of the last frame: x and y in pixels from the bottom-left corner of the screen.
// Sizes below 0 read as 0.
using ScreenPixelReader = std::function<ScreenImage(int x, int y, int width, int height)>;

ScreenImage ReadScreenPixels(int x, int y, int width, int height);
// nullptr: the black default again.
void SetScreenPixelReader(ScreenPixelReader reader);

// The picture resampled to a new size (bilinear, pixel centres aligned).
ScreenImage ScaleScreenImage(const ScreenImage& image, int width, int height);

}  // namespace engine
