#include "engine/platform/Application.h"

namespace engine {

namespace {
int& Target() {
    static int value = -1;
    return value;
}
}  // namespace

int Application::targetFrameRate() {
    return Target();
}
void Application::targetFrameRate(int value) {
    Target() = value;
}

}  // namespace engine
