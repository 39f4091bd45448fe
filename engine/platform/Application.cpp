/*
 * Keeps the application's settings in function-local statics, reached through small accessors that
 * return references, so each value is initialised on first use and shared by the whole process.
 */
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
bool& Background() {
    static bool value = false;
    return value;
}
bool& Focused() {
    static bool value = true;
    return value;
}
}  // namespace

int Application::targetFrameRate() {
    return Target();
}
void Application::targetFrameRate(int value) {
    Target() = value;
}

bool Application::runInBackground() {
    return Background();
}
void Application::runInBackground(bool value) {
    Background() = value;
}
bool Application::isFocused() {
    return Focused();
}
void Application::isFocused(bool value) {
    Focused() = value;
}

// Just raises the flag and returns; the request stays up until ClearQuitRequest, and repeated
// calls change nothing.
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
