/*
 * Screenshots are taken from whatever frame the installed source returns when asked. Both capture
 * calls go through LastFrame, so they fail softly, with null or false, until a source is set and
 * has a frame with pixels.
 */
#include "engine/render/FrameCapture.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Built on first use, so setting a source during static initialisation works too.
FrameCapture::Source& CurrentSource() {
    static FrameCapture::Source source;
    return source;
}
}  // namespace

void FrameCapture::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

const FrameImage* FrameCapture::LastFrame() {
    const FrameImage* frame = CurrentSource() ? CurrentSource()() : nullptr;
    // A frame with a zero width or height, such as 0 x 600, counts as none.
    return frame && frame->width > 0 && frame->height > 0 ? frame : nullptr;
}

std::unique_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    const FrameImage* frame = FrameCapture::LastFrame();
    if (!frame) return nullptr;
    auto texture = Texture2D::FromPixels(frame->width, frame->height, frame->pixels);
    if (texture) texture->name = "Screenshot";
    return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    const FrameImage* frame = FrameCapture::LastFrame();
    if (!frame) {
        Log::Warning("Cannot capture a screenshot before a frame has been drawn");
        return false;
    }
    const std::vector<std::uint8_t> png =
        ImageCodec::EncodePng(frame->width, frame->height, frame->pixels);
    // Only a view: png must outlive the write.
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    // An empty encoding is tested first, so it never reaches the file.
    if (png.empty() || !Storage::WriteFileAtomic(file, bytes)) {
        Log::Error(file.string() + ": cannot write the screenshot");
        return false;
    }
    return true;
}

}  // namespace engine
