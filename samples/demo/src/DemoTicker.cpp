/*
 * Logs a set number of timed ticks from a routine started in Start, then destroys the target if
 * one is set.
 */
#include "samples/demo/src/DemoTicker.h"

#include <fmt/format.h>

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"

namespace qvplay {

void DemoTicker::Start() { StartRoutine(TickCo()); }

engine::Routine DemoTicker::TickCo() {
    for (int i = 1; i <= ticks; ++i) {
        // The wait comes first: with interval 1 and ticks 3, lines come about 1, 2 and 3 seconds
        // after the start.
        co_await engine::WaitForSeconds{interval};
        engine::Log::Info(fmt::format("[Ticker] tick {} of {} at t={:.2f}", i, ticks,
                                      engine::Time::time()),
                          gameObject());
    }
    if (target) {
        engine::Log::Info("[Ticker] putting out '" + target->name + "'", gameObject());
        engine::Host::Current()->Destroy(target.get());
    }
}

QV_REGISTER_TYPE(DemoTicker);

}  // namespace qvplay
