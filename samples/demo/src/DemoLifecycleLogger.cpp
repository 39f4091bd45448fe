/*
 * Logs each lifecycle call with the frame number and time, so that their order can be read from
 * the log. All lines go through Say, which puts the label in front to tell several of these
 * objects apart.
 */
#include "samples/demo/src/DemoLifecycleLogger.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/time/Time.h"

namespace qvplay {

void DemoLifecycleLogger::Say(const std::string& what) {
    engine::Log::Info(fmt::format("[{}] {} (frame {}, t={:.2f})", label, what,
                                  engine::Time::frameCount(), engine::Time::time()),
                      gameObject());
}

void DemoLifecycleLogger::Awake() { Say("Awake"); }
void DemoLifecycleLogger::OnEnable() { Say("OnEnable"); }
void DemoLifecycleLogger::Start() { Say("Start"); }
void DemoLifecycleLogger::OnDisable() { Say("OnDisable"); }
void DemoLifecycleLogger::OnDestroy() { Say("OnDestroy"); }

void DemoLifecycleLogger::Update() {
    ++updates_;
    // The first test also keeps the remainder from dividing by zero. With 60, calls 60, 120 and so
    // on are logged; the count is of this object's own updates, not of the game's frames.
    if (logEveryFrames > 0 && updates_ % logEveryFrames == 0) {
        Say(fmt::format("Update #{}", updates_));
    }
}

QV_REGISTER_TYPE(DemoLifecycleLogger);

}  // namespace qvplay
