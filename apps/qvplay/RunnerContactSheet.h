#pragma once
// A grid of small copies of a scene's frames, in the order they were shown, written as one
// PNG: what a headless run saw, at a glance.

#include <filesystem>
#include <vector>

#include "engine/render/FrameCapture.h"

namespace qvplay {

class RunnerContactSheet {
public:
    static constexpr int kThumbWidth = 320;
    static constexpr int kColumns = 6;
    static constexpr int kGap = 4;

    // Keeps a copy of the frame scaled to kThumbWidth (its aspect kept).
    void Add(const engine::FrameImage& frame);
    int frames() const { return static_cast<int>(thumbs_.size()); }
    // The grid: left to right, then top to bottom, on a dark ground.
    engine::FrameImage Compose() const;
    // False when there are no frames or the file cannot be written.
    bool Write(const std::filesystem::path& file) const;

private:
    std::vector<engine::FrameImage> thumbs_;
};

}  // namespace qvplay
