#include "engine/render/Screen.h"

#include <algorithm>
#include <optional>

#include "engine/core/Host.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

struct Overrides {
    int width = 0;  // 0: the game file's
    int height = 0;
    std::optional<Rect> safeArea;
    bool fullScreen = true;
};

Overrides& O() {
    static Overrides overrides;
    return overrides;
}

// A size or safe area set for one game does not carry over to the next.
[[maybe_unused]] const bool kClearedForNewGame = ProcessState::AddReset([] { O() = Overrides{}; });

// The game file's defaults also stand in when no host runs, so sizes never read 0.
int GameWidth() {
    const Host* host = Host::Current();
    return host ? host->game().screenWidth : GameData{}.screenWidth;
}

int GameHeight() {
    const Host* host = Host::Current();
    return host ? host->game().screenHeight : GameData{}.screenHeight;
}

}  // namespace

void Screen::SetResolution(int width, int height, bool fullScreen) {
    Screen::width(width);
    Screen::height(height);
    O().fullScreen = fullScreen;
}

bool Screen::fullScreen() {
    return O().fullScreen;
}

int Screen::width() {
    return std::max(1, O().width > 0 ? O().width : GameWidth());
}

int Screen::height() {
    return std::max(1, O().height > 0 ? O().height : GameHeight());
}

void Screen::width(int value) {
    O().width = std::max(0, value);
}

void Screen::height(int value) {
    O().height = std::max(0, value);
}

Rect Screen::safeArea() {
    if (O().safeArea) return *O().safeArea;
    return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
}

void Screen::safeArea(const Rect& value) {
    O().safeArea = value;
}

void Screen::ClearOverrides() {
    O() = Overrides{};
}

}  // namespace engine
