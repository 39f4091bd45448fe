/*
 * Opens an SDL window and puts 32-bit frames on its surface. Open derives a pixel order from that
 * surface for the renderer to draw in; Show then copies the frame with CopyInto, or falls back to
 * ScaleInto when size or format differ. PollEvents turns close requests into a flag that stays
 * set. Each window holds SDL's video subsystem from Open until its destructor.
 */
#include "engine/render/GameWindow.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

// The RGBA32 and BGRA32 names describe bytes in memory. On a little-endian machine they equal
// ABGR8888 and ARGB8888, the packed names tested below.
Uint32 FormatOf(PixelOrder order) {
    return order == PixelOrder::RGBA ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_BGRA32;
}

// The frame order whose words the surface takes as they are (its padding byte, if any,
// where the frame keeps alpha); BGRA when none does, converted on the way.
PixelOrder OrderFor(const SDL_Surface* surface) {
    if (!surface) return PixelOrder::BGRA;
    switch (surface->format->format) {
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_XBGR8888:
            return PixelOrder::RGBA;
        default:
            return PixelOrder::BGRA;
    }
}

// Asked for each frame rather than once in Open, because SDL may hand out a different surface
// after the window changes.
bool Takes(const SDL_Surface* surface, PixelOrder order) {
    const Uint32 f = surface->format->format;
    return order == PixelOrder::RGBA
               ? f == SDL_PIXELFORMAT_ABGR8888 || f == SDL_PIXELFORMAT_XBGR8888
               : f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_XRGB8888;
}

}  // namespace

GameWindow::~GameWindow() {
    // The view only borrows the frame's pixels, so freeing it leaves them alone.
    if (frameView_) SDL_FreeSurface(frameView_);
    if (window_) SDL_DestroyWindow(window_);
    // Balances the SDL_InitSubSystem in Open. SDL counts these calls, so another user of video
    // keeps it running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last subsystem out also closes what video opened behind it (its D-Bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height,
                                             std::string& error) {
    // A plain framebuffer; the environment variable of the same hint still decides first.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A failure returns before an object exists, so the destructor does not quit a subsystem that
    // never started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on the object owns the started subsystem, and the early return below shuts it down
    // through the destructor.
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_SHOWN);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->order_ = OrderFor(SDL_GetWindowSurface(w->window_));
    return w;
}

bool GameWindow::CopyInto(SDL_Surface* target, const std::uint32_t* pixels, int width,
                          int height) const {
    // Refusing leaves the target untouched and sends Show to ScaleInto.
    if (target->w != width || target->h != height || !Takes(target, order_)) return false;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(std::uint32_t);
    auto* out = static_cast<std::uint8_t*>(target->pixels);
    // Surface rows may be padded. At width 100 a row takes 400 bytes: a pitch of 400 allows one
    // copy, while 416 needs a copy per row to step over the padding.
    if (target->pitch == static_cast<int>(rowBytes)) {
        std::memcpy(out, pixels, rowBytes * static_cast<size_t>(height));
    } else {
        for (int y = 0; y < height; ++y)
            std::memcpy(out + static_cast<size_t>(y) * static_cast<size_t>(target->pitch),
                        pixels + static_cast<size_t>(y) * static_cast<size_t>(width), rowBytes);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

void GameWindow::ScaleInto(SDL_Surface* target, const std::uint32_t* pixels, int width,
                           int height) {
    // The view reads the pixels in place, so new contents at the same address and size need no
    // rebuild. The order is not compared because it is set only in Open.
    if (!frameView_ || frameView_->pixels != pixels || frameView_->w != width ||
        frameView_->h != height) {
        if (frameView_) SDL_FreeSurface(frameView_);
        frameView_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width,
                                                        height, 32, width * 4, FormatOf(order_));
        if (!frameView_) return;
    }
    SDL_BlitScaled(frameView_, nullptr, target, nullptr);
}

void GameWindow::Show(const std::uint32_t* pixels, int width, int height) {
    if (!window_ || !pixels || width <= 0 || height <= 0) return;
    // Fetched for each frame, since resizing the window makes an earlier surface invalid.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    if (!CopyInto(target, pixels, width, height)) ScaleInto(target, pixels, width, height);
    SDL_UpdateWindowSurface(window_);
}

void GameWindow::PollEvents() {
    // SDL_PeepEvents does not gather events itself, so the queue must be pumped first.
    SDL_PumpEvents();
    SDL_Event events[8];
    int n = 0;
    while ((n = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_QUIT, SDL_QUIT)) > 0)
        closeRequested_ = true;
    // Drains the window events in batches of up to eight; those other than close are dropped. Zero
    // or an error ends the loop.
    while ((n = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT)) > 0) {
        for (int i = 0; i < n; ++i) {
            if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        }
    }
}

}  // namespace engine
