#include "qv/core/QVScreen.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

int QVScreen::width() {
    return engine::Screen::width();
}

int QVScreen::height() {
    return engine::Screen::height();
}

float QVScreen::AspectRatio() {
    return static_cast<float>(width()) / static_cast<float>(height());
}

int QVScreen::LongestDimension() {
    return std::max(width(), height());
}

// Without settings nothing asks for the safe area, so the whole screen is used.
engine::Rect QVScreen::safeArea() {
    SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->relyOnSafeArea) return engine::Screen::safeArea();
    return engine::Rect(0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height()));
}

}  // namespace QV
