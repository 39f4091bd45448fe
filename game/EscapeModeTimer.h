#pragma once
// Shows the escape countdown: the integer global "GlobalTimer" (seconds) as "hh:mm:ss" in the
// text global "GlobalTimerString", written every frame.

#include <string>

#include "engine/core/Behaviour.h"

namespace QV {

class EscapeModeTimer : public engine::Behaviour {
public:
    void Update() override;

    // "hh:mm:ss" of the day part (whole days are dropped); a negative count shows zero.
    static std::string FormatTime(int seconds);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    int timerID_ = -1;
    int textID_ = -1;
    bool shown_ = false;
    int shownSeconds_ = 0;
    std::string shownText_;
};

}  // namespace QV
