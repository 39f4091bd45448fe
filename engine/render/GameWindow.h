#pragma once
// An SDL2 window that shows the frames the software renderer draws. The window's surface is
// a plain framebuffer (SDL's framebuffer acceleration is turned off unless the player's
// environment asks for it: without a GPU it runs through software GL and costs more than the
// frame), and frames are drawn in its pixel order, so showing one is a copy. Only window
// events are taken from SDL's queue, so an input device reading the same queue still sees
// the rest.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/PixelFormat.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

class GameWindow {
public:
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Null with a reason when the video system or the window cannot start.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height,
                                            std::string& error);

    // The order of the window's pixels: frames drawn in it are shown without conversion.
    PixelOrder pixelOrder() const { return order_; }
    // Shows a frame (top row first, pixelOrder()); one of another size is scaled to fit.
    void Show(const std::uint32_t* pixels, int width, int height);
    // Takes the window's close and quit events from the queue.
    void PollEvents();
    bool closeRequested() const { return closeRequested_; }

private:
    GameWindow() = default;
    bool CopyInto(SDL_Surface* target, const std::uint32_t* pixels, int width, int height) const;
    void ScaleInto(SDL_Surface* target, const std::uint32_t* pixels, int width, int height);

    SDL_Window* window_ = nullptr;
    PixelOrder order_ = PixelOrder::BGRA;
    // The frame seen as a surface, for scaled showing; made again when the frame moves.
    SDL_Surface* frameView_ = nullptr;
    bool closeRequested_ = false;
};

}  // namespace engine
