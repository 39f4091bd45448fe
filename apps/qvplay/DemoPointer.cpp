/*
 * Copies the engine's mouse position to PlayerInput on each update, if there is one, and logs the
 * press of button 0 whether or not a PlayerInput exists.
 */
#include "apps/qvplay/DemoPointer.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"

namespace qvplay {

void DemoPointer::Update() {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (QV::PlayerInput* input = QV::KickStarter::playerInput()) input->mousePosition = pointer;
    if (engine::Input::GetMouseButtonDown(0)) {
        char text[64];
        std::snprintf(text, sizeof text, "[Pointer] tap at (%.2f, %.2f)", pointer.x, pointer.y);
        engine::Log::Info(text, this);
    }
}

}  // namespace qvplay
