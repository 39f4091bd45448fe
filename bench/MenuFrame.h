#pragma once
// The menu work of one frame, as the frame driver does it: input routing, the update of every
// menu and the GUI pass drawing the framework-drawn ones into the GUI's command recorder.

#include "engine/gui/GUI.h"
#include "engine/gui/GUIEvent.h"
#include "qv/menus/PlayerMenus.h"

namespace bench {

inline void MenuFrame(QV::PlayerMenus& menus) {
    menus.CheckForInput();
    menus.UpdateAllMenus();
    engine::GUI::BeginFrame();
    engine::GUIEvent repaint;
    repaint.type = engine::GUIEventType::Repaint;
    engine::GUIEvent::current(&repaint);
    menus.DrawMenus();
    engine::GUIEvent::current(nullptr);
}

}  // namespace bench
