#pragma once
// Draws each frame of the host: the cameras by depth (each clears its viewport by its clear
// flags, then the passes draw what it sees), the overlay passes (screen-space canvases), then
// the immediate-mode GUI, all into one command list before the end-of-frame routines run. The
// list is rasterized by the software renderer only when an image is wanted: a frame image
// (--shots), the window, or a screen grab. The host owns one.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GUIRenderer.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

class Camera;
class GameWindow;

class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The renderer of the current host, or null.
    static FrameRenderer* Current();

    // Passes run in the order they are added.
    void AddPass(std::unique_ptr<RenderPass> pass);

    // The host's frame steps: cameras and overlays after the late update; the GUI's commands
    // after the GUI pass (the frame is then complete); presenting at the end of the frame.
    void RenderCameras();
    void RenderGUI();
    void Present(int frameCount);

    // Debug lines, drawn through every camera after its passes.
    DebugLines& debugLines() { return debugLines_; }

    // The commands of the last complete frame (the current one once its GUI is drawn).
    const DrawList& frame() const { return complete_; }
    // The image of the last complete frame, rasterized on first request.
    const FrameImage* LastFrameImage();

    // Writes frame_NNNNNN.png into the folder for every frame whose count is a multiple of
    // every (1: each frame). False when the folder cannot be made.
    bool WriteFrames(const std::filesystem::path& folder, int every);
    // Shows each frame in a window of the screen's size. False (with a reason) when no
    // display can be opened.
    bool OpenWindow(const std::string& title, std::string& error);
    bool windowOpen() const { return window_ != nullptr; }
    // The player closed the window.
    bool quitRequested() const;
    int framesWritten() const { return framesWritten_; }

private:
    void RenderCamera(const Camera& camera);
    // Draws the last complete frame once; false when there is none yet.
    bool DrawComplete();

    std::vector<std::unique_ptr<RenderPass>> passes_;
    std::vector<Camera*> cameras_;
    DebugLines debugLines_;
    DrawList building_;
    DrawList complete_;
    bool completeDrawn_ = false;
    bool haveComplete_ = false;
    GUIRenderer gui_;
    SoftwareRasterizer rasterizer_;
    std::filesystem::path framesFolder_;
    int framesEvery_ = 0;
    int framesWritten_ = 0;
    std::unique_ptr<GameWindow> window_;
    FrameRenderer* previous_ = nullptr;
};

}  // namespace engine
