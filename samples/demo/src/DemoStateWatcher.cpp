/*
 * Logs each game state entered or left, and runs a timetable that forces a pause, lifts it, and
 * turns the framework off and on again. Events supply the log lines, while Update drives the
 * timetable with two separate pairs of a flag and a start time. The flag says whether the pause or
 * the switch-off is in force; the start time stays set afterwards, which keeps Update from
 * beginning it a second time.
 */
#include "samples/demo/src/DemoStateWatcher.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/time/Time.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace qvplay {

namespace {
std::string Describe(QV::GameState state) { return std::string(engine::EnumName(state)); }
}  // namespace

void DemoStateWatcher::OnEnable() {
    enter_ = QV::EventManager::OnEnterGameState.Subscribe([this](QV::GameState state) {
        engine::Log::Info(fmt::format("[Watcher] entered {} (time scale {:.0f})", Describe(state),
                                      engine::Time::timeScale()),
                          gameObject());
    });
    exit_ = QV::EventManager::OnExitGameState.Subscribe([this](QV::GameState state) {
        engine::Log::Info("[Watcher] left " + Describe(state), gameObject());
    });
}

void DemoStateWatcher::OnDisable() {
    enter_.Disconnect();
    exit_.Disconnect();
}

// Real time drives the timetable, since game time stands still while paused.
void DemoStateWatcher::Update() {
    QV::StateHandler* handler = QV::KickStarter::stateHandler();
    // Without a state handler neither part of the timetable moves on; the due times are simply
    // tested again in the next Update.
    if (!handler) return;
    const float now = engine::Time::realtimeSinceStartup();
    // The beginning is due by game time but the length is counted in real time. With resumeAfter
    // at 2, a pause forced at real second 10 is lifted by the first Update at 12 or later.
    if (!paused_ && pausedSince_ < 0 && engine::Time::time() >= pauseAt) {
        engine::Log::Info("[Watcher] forcing a pause", gameObject());
        handler->EnforcePauseMode(true);
        paused_ = true;
        pausedSince_ = now;
    } else if (paused_ && now - pausedSince_ >= resumeAfter) {
        engine::Log::Info(fmt::format("[Watcher] lifting the pause at game time {:.2f}", engine::Time::time()),
                          gameObject());
        handler->EnforcePauseMode(false);
        paused_ = false;
    }
    // Tested apart from the pause, so both can be in force together. A switch-off not yet due
    // waits while the pause holds game time still.
    if (!switchedOff_ && offSince_ < 0 && engine::Time::time() >= switchOffAt) {
        QV::KickStarter::TurnOffQV();
        switchedOff_ = true;
        offSince_ = now;
    } else if (switchedOff_ && now - offSince_ >= switchOnAfter) {
        QV::KickStarter::TurnOnQV();
        switchedOff_ = false;
    }
}

QV_REGISTER_TYPE(DemoStateWatcher);

}  // namespace qvplay
