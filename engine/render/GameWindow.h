#pragma once
// An SDL2 window that shows the frames the software renderer draws. Only window events are
// taken from SDL's queue, so an input device reading the same queue still sees the rest.

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Window;

namespace engine {

class GameWindow {
public:
    ~GameWindow();

    // Null with a reason when the video system or the window cannot start.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height,
                                            std::string& error);

    void Show(SDL_Surface* frame);
    // Takes the window's close and quit events from the queue.
    void PollEvents();
    bool closeRequested() const { return closeRequested_; }

private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    bool closeRequested_ = false;
};

}  // namespace engine
