#pragma once
// The pixels of the frame drawn last, for screen grabs: ReadPixels, screenshots and the
// capture at the end of a frame. The host's renderer provides them; before the first frame
// there are none.

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Color32.h"

namespace engine {

class Texture2D;

// RGBA, rows from the bottom.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

class FrameCapture {
public:
    FrameCapture() = delete;

    // The renderer installs the source of frames; it draws the frame on first request.
    using Source = std::function<const FrameImage*()>;
    static void SetSource(Source source);

    // The image of the frame that was drawn last (the current one once its GUI pass is
    // over); null when nothing has been drawn yet.
    static const FrameImage* LastFrame();
};

class ScreenCapture {
public:
    ScreenCapture() = delete;

    // A new texture holding the frame drawn last; null when there is none.
    static std::unique_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Writes the frame drawn last as a PNG file; false (logged) when it cannot.
    static bool CaptureScreenshot(const std::filesystem::path& file);
};

}  // namespace engine
