/*
 * Turns a run's frames into one PNG grid of thumbnails. Each frame is shrunk as it is added, so
 * only the small copies stay in memory, in the order they came. Writing composes the whole grid
 * afresh from those copies, encodes it and stores it, leaving the copies as they were. Frames and
 * grid alike keep their pixel rows from the bottom up, which matters only when the cells are
 * placed.
 */
#include "apps/qvplay/RunnerContactSheet.h"

#include <algorithm>
#include <string_view>

#include "engine/platform/Storage.h"
#include "engine/render/ImageCodec.h"

namespace qvplay {

namespace {

// Each small pixel is the mean of the frame's pixels under it.
engine::FrameImage Shrink(const engine::FrameImage& frame, int width) {
    engine::FrameImage thumb;
    if (frame.width <= 0 || frame.height <= 0) return thumb;
    // A frame narrower than the thumbnail width keeps its size and is never enlarged. 1280x720
    // becomes 320x180; a very flat 2000x3 would round to height 0, so the height is held at 1.
    width = std::min(width, frame.width);
    thumb.width = width;
    thumb.height = std::max(1, frame.height * width / frame.width);
    thumb.pixels.resize(static_cast<size_t>(thumb.width) * static_cast<size_t>(thumb.height));
    for (int y = 0; y < thumb.height; ++y) {
        const int y0 = y * frame.height / thumb.height;
        // Integer division shares the source rows out without gaps or overlaps: 10 rows into 4
        // give 0-2, 2-5, 5-7 and 7-10, each end excluded. The lower bound of one row, and of one
        // column below, keeps n from being zero in the division.
        const int y1 = std::max(y0 + 1, (y + 1) * frame.height / thumb.height);
        for (int x = 0; x < thumb.width; ++x) {
            const int x0 = x * frame.width / thumb.width;
            const int x1 = std::max(x0 + 1, (x + 1) * frame.width / thumb.width);
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const engine::Color32* row = &frame.pixels[static_cast<size_t>(sy) * static_cast<size_t>(frame.width)];
                for (int sx = x0; sx < x1; ++sx) {
                    r += row[sx].r;
                    g += row[sx].g;
                    b += row[sx].b;
                    ++n;
                }
            }
            thumb.pixels[static_cast<size_t>(y) * static_cast<size_t>(thumb.width) + static_cast<size_t>(x)] = {
                static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n),
                255};
        }
    }
    return thumb;
}

}  // namespace

void RunnerContactSheet::Add(const engine::FrameImage& frame) {
    // Shrink indexes the pixels by width and height alone, so a frame whose buffer does not match
    // its size is dropped here. Dropped frames do not count in frames().
    if (frame.pixels.size() != static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height)) return;
    engine::FrameImage thumb = Shrink(frame, kThumbWidth);
    if (thumb.width > 0) thumbs_.push_back(std::move(thumb));
}

engine::FrameImage RunnerContactSheet::Compose() const {
    engine::FrameImage sheet;
    if (thumbs_.empty()) return sheet;
    // Every cell takes the largest thumbnail's size, so frames of different shapes fit one grid; a
    // smaller one sits at its cell's top left.
    int cellWidth = 0, cellHeight = 0;
    for (const auto& t : thumbs_) {
        cellWidth = std::max(cellWidth, t.width);
        cellHeight = std::max(cellHeight, t.height);
    }
    const int count = static_cast<int>(thumbs_.size());
    // Fewer frames than kColumns make a narrower sheet. Eight frames give 6 columns and (8 + 5) /
    // 6 = 2 rows.
    const int columns = std::min(kColumns, count);
    const int rows = (count + columns - 1) / columns;
    sheet.width = kGap + columns * (cellWidth + kGap);
    sheet.height = kGap + rows * (cellHeight + kGap);
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height), {24, 24, 28, 255});
    for (int i = 0; i < count; ++i) {
        const auto& t = thumbs_[static_cast<size_t>(i)];
        const int left = kGap + (i % columns) * (cellWidth + kGap);
        // Rows are kept from the bottom: the first row of the grid is the last in memory.
        const int top = kGap + (i / columns) * (cellHeight + kGap);
        // With two rows of 180-high cells the sheet is 4 + 2 * 184 = 372 high: the first row has
        // top 4 and starts at memory row 188, the second has top 188 and starts at 4.
        const int bottom = sheet.height - top - t.height;
        for (int y = 0; y < t.height; ++y) {
            std::copy_n(&t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width)], t.width,
                        &sheet.pixels[static_cast<size_t>(bottom + y) * static_cast<size_t>(sheet.width) +
                                      static_cast<size_t>(left)]);
        }
    }
    return sheet;
}

bool RunnerContactSheet::Write(const std::filesystem::path& file) const {
    const engine::FrameImage sheet = Compose();
    if (sheet.pixels.empty()) return false;
    const auto png = engine::ImageCodec::EncodePng(sheet.width, sheet.height, sheet.pixels);
    if (png.empty()) return false;
    return engine::Storage::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace qvplay
