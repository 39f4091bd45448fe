/*
 * Builds each frame as a command list and turns it into pixels only on demand. RenderCameras fills
 * building_, RenderGUI adds the GUI and swaps the list into complete_, and Present or
 * LastFrameImage rasterizes complete_ at most once through DrawComplete. The steps must run in
 * that order, because the swap leaves an older list in building_ that RenderCameras has to reset
 * before the next GUI pass.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gui/GUI.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "engine/render/GameWindow.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// The renderer constructed last. Each one remembers its predecessor in previous_, so nested
// renderers must be destroyed in reverse order of construction.
FrameRenderer* currentRenderer = nullptr;
}

FrameRenderer* FrameRenderer::Current() {
    return currentRenderer;
}

FrameRenderer::FrameRenderer() {
    previous_ = currentRenderer;
    currentRenderer = this;
    // The lambda captures nothing and looks the renderer up at each call, so it outlives this
    // object and then serves the restored predecessor, or returns null.
    FrameCapture::SetSource(
        [] { return currentRenderer ? currentRenderer->LastFrameImage() : nullptr; });
}

FrameRenderer::~FrameRenderer() {
    window_.reset();
    currentRenderer = previous_;
}

void FrameRenderer::AddPass(std::unique_ptr<RenderPass> pass) {
    if (pass) passes_.push_back(std::move(pass));
}

void FrameRenderer::RenderCameras() {
    building_.Reset(Screen::width(), Screen::height());
    debugLines_.Expire(Time::time());
    Camera::GetAllCameras(cameras_);
    // By depth; cameras of equal depth in the order they were enabled.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    building_.SetSource(DrawSource::Camera);
    for (const Camera* camera : cameras_) RenderCamera(*camera);
    building_.SetClip(std::nullopt);
    building_.SetSource(DrawSource::Canvas);
    for (auto& pass : passes_) pass->DrawOverlay(building_);
    // An overlay pass may leave its own clip behind; dropping it lets the GUI start unclipped.
    building_.SetClip(std::nullopt);
}

void FrameRenderer::RenderCamera(const Camera& camera) {
    const Rect px = camera.pixelRect();
    // Camera rectangles count y from the bottom. In a frame 600 high, one with y 0 and height 150
    // has yMax 150 and so starts 450 from the top.
    const float h = static_cast<float>(building_.height());
    // The viewport from the top, as the frame is laid out.
    const Rect viewport{px.x, h - px.yMax(), px.width, px.height};
    // With other clear flags, what cameras of lower depth drew stays visible underneath. Skybox is
    // filled with the background colour too.
    if (camera.clearFlags == CameraClearFlags::Skybox ||
        camera.clearFlags == CameraClearFlags::SolidColor) {
        building_.Clear(viewport, camera.backgroundColor);
    }
    building_.SetClip(viewport);
    for (auto& pass : passes_) pass->DrawCamera(camera, building_);
    debugLines_.DrawCamera(camera, building_);
    building_.SetClip(std::nullopt);
}

void FrameRenderer::RenderGUI() {
    gui_.Draw(GUI::commands(), building_);
    // From here frame() returns the new list. Resetting completeDrawn_ below discards the cached
    // image, so the next request rasterizes again.
    std::swap(building_, complete_);
    haveComplete_ = true;
    completeDrawn_ = false;
}

bool FrameRenderer::DrawComplete() {
    if (!haveComplete_) return false;
    if (!completeDrawn_) {
        rasterizer_.Render(complete_);
        completeDrawn_ = true;
    }
    return true;
}

const FrameImage* FrameRenderer::LastFrameImage() {
    return DrawComplete() ? &rasterizer_.image() : nullptr;
}

bool FrameRenderer::WriteFrames(const std::filesystem::path& folder, int every) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // This check decides the result rather than create_directories, so a folder that already
    // exists counts as success.
    if (!std::filesystem::is_directory(folder, ec)) return false;
    framesFolder_ = folder;
    // Kept at 1 or more, because 0 means that no frames are written and Present divides by this
    // value.
    framesEvery_ = std::max(1, every);
    return true;
}

bool FrameRenderer::OpenWindow(const std::string& title, std::string& error) {
    window_ = GameWindow::Open(title, Screen::width(), Screen::height(), error);
    // Frames are drawn in the window's own order, so that showing one is a copy.
    if (window_) rasterizer_.SetPixelOrder(window_->pixelOrder());
    return window_ != nullptr;
}

bool FrameRenderer::quitRequested() const {
    return window_ && window_->closeRequested();
}

void FrameRenderer::Present(int frameCount) {
    // With framesEvery_ at 3, counts 3, 6 and 9 are written. The test for zero must come first, as
    // it guards the modulo.
    const bool shot = framesEvery_ > 0 && frameCount > 0 && frameCount % framesEvery_ == 0;
    // With neither an image nor a window wanted, the frame is never rasterized here.
    if (!shot && !window_) return;
    if (!DrawComplete()) return;
    if (shot) {
        const FrameImage* image = &rasterizer_.image();
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06d.png", frameCount);
        const auto png = ImageCodec::EncodePng(image->width, image->height, image->pixels);
        const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
        if (!png.empty() && Storage::WriteFileAtomic(framesFolder_ / name, bytes)) {
            ++framesWritten_;
        } else {
            Log::Error((framesFolder_ / name).string() + ": cannot write the frame image");
        }
    }
    if (window_) {
        // The renderer reads window events only here, so quitRequested changes only through a
        // Present that gets this far.
        window_->PollEvents();
        window_->Show(rasterizer_.pixels(), rasterizer_.width(), rasterizer_.height());
    }
}

}  // namespace engine
