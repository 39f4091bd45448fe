#include "engine/platform/Application.h"

namespace engine {

namespace {
int& Target() {
    static int value = -1;
    return value;
}
bool& QuitFlag() {
    static bool value = false;
    return value;
}
}  // namespace

int Application::targetFrameRate() {
    return Target();
}
void Application::targetFrameRate(int value) {
    Target() = value;
}

void Application::Quit() {
    QuitFlag() = true;
}
bool Application::quitRequested() {
    return QuitFlag();
}
void Application::ClearQuitRequest() {
    QuitFlag() = false;
}

}  // namespace engine
