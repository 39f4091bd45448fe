/*
 * Start restores the bar and SaveScrollbarValue stores it. The separate flag tells a saved
 * position of 0 from nothing saved yet, in which case the bar starts at 1.
 */
#include "game/ScrollbarController.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Scrollbar.h"

namespace Game {

void ScrollbarController::Start() {
    if (!scrollbar) return;
    scrollbar->value = engine::Preferences::GetInt("ScrollBarStarted", 0) != 0
                           ? engine::Preferences::GetFloat("ScrollbarValue", 0.0f)
                           : 1.0f;
}

void ScrollbarController::SaveScrollbarValue() {
    if (!scrollbar) return;
    engine::Preferences::SetFloat("ScrollbarValue", scrollbar->value);
    engine::Preferences::SetInt("ScrollBarStarted", 1);
    engine::Preferences::Save();
}

}  // namespace Game
