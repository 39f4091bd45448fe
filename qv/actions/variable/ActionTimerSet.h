/*
 * Pairs a timer ID with a command and gives the commands their names for reflection. Nothing from
 * a run is kept here, so Run looks the timer up afresh each time.
 */
#pragma once
// Starts, resumes or stops one of the timers of the variables settings.

#include "qv/actionlists/Action.h"

namespace QV {

// A new command needs a row in the table below and a case in Run's switch, which has no default.
enum class TimerMethod { Start = 0, Resume = 1, Stop = 2 };
QV_ENUM_TABLE(TimerMethod, {TimerMethod::Start, "Start"}, {TimerMethod::Resume, "Resume"},
              {TimerMethod::Stop, "Stop"})

class ActionTimerSet : public Action {
public:
    int timerID = 0;
    TimerMethod timerMethod = TimerMethod::Start;
    // Handed to Timer::Resume; the other two commands ignore it.
    bool resetTicker = true;

    ActionCategory Category() const override { return ActionCategory::Variable; }
    std::string Title() const override { return "Set timer"; }
    std::string Description() const override { return "Starts, resumes or stops a timer."; }

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(timerID);
        QV_FIELD(timerMethod);
        QV_FIELD(resetTicker);
    }
};

}  // namespace QV
