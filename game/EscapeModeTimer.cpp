#include "game/EscapeModeTimer.h"

#include <cstdio>

#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"

namespace QV {

std::string EscapeModeTimer::FormatTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

void EscapeModeTimer::Update() {
    // The variables are found by name once; later frames go by ID.
    if (timerID_ < 0 || textID_ < 0) {
        const GVar* timer = GlobalVariables::GetVariable("GlobalTimer");
        const GVar* text = GlobalVariables::GetVariable("GlobalTimerString");
        if (!timer || !text) return;
        timerID_ = timer->id;
        textID_ = text->id;
    }
    GVar* timer = GlobalVariables::GetVariable(timerID_);
    GVar* text = GlobalVariables::GetVariable(textID_);
    if (!timer || !text) return;
    // Written every frame, so that a text overwritten elsewhere shows the count again; the
    // text is formatted only when the count changes (an unchanged value raises no event).
    const int seconds = timer->IntegerValue();
    if (!shown_ || seconds != shownSeconds_) {
        shown_ = true;
        shownSeconds_ = seconds;
        shownText_ = FormatTime(seconds);
    }
    text->TextValue(shownText_);
}

}  // namespace QV
