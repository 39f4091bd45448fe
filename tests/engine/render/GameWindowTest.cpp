// The window on SDL's display-less video driver: frames are drawn in the order of the
// window's own pixels, so showing one copies its words as they are; a frame of another size
// is scaled to fit.

#include "engine/render/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

class DummyWindow : public testing::Test {
protected:
    void SetUp() override {
        const char* was = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        previous = was ? was : "";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    void TearDown() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, previous.empty() ? nullptr : previous.c_str());
    }
    std::string previous;
};

std::vector<std::uint32_t> Words(int w, int h) {
    std::vector<std::uint32_t> px(static_cast<size_t>(w * h));
    for (size_t i = 0; i < px.size(); ++i) px[i] = 0xff000000u | static_cast<std::uint32_t>(i * 40503u);
    return px;
}

TEST_F(DummyWindow, AFrameInTheWindowsOrderIsShownAsItIs) {
    std::string error;
    auto window = GameWindow::Open("Test", 64, 48, error);
    ASSERT_NE(window, nullptr) << error;
    const auto frame = Words(64, 48);
    window->Show(frame.data(), 64, 48);
    SDL_Surface* surface = nullptr;
    for (Uint32 id = 1; id < 16 && !surface; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) surface = SDL_GetWindowSurface(w);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    // The window's red is where the frame keeps it.
    const std::uint32_t red = PixelFormat::Pack({255, 0, 0, 255}, window->pixelOrder());
    EXPECT_EQ(red & 0xffffffu, surface->format->Rmask);
    for (int y = 0; y < 48; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(row[x] & 0xffffffu, frame[static_cast<size_t>(y * 64 + x)] & 0xffffffu) << x << "," << y;
    }
    // Another size is scaled over the whole window.
    const std::vector<std::uint32_t> small(32 * 24, PixelFormat::Pack({0, 255, 0, 255}, window->pixelOrder()));
    window->Show(small.data(), 32, 24);
    const auto* last = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + 47 * surface->pitch);
    EXPECT_EQ(last[63] & surface->format->Gmask, surface->format->Gmask);
}

}  // namespace
}  // namespace engine
