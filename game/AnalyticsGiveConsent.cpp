/*
 * Start runs a coroutine that initialises the analytics service and checks once a frame until the
 * callback has stored an answer. Unless that answer is one of the two failures tested here,
 * collection starts and GiveConsent enables the service.
 */
#include "game/AnalyticsGiveConsent.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/routines/Waits.h"

namespace Game {

void AnalyticsGiveConsent::Start() {
    StartRoutine(StartUp());
}

engine::Routine AnalyticsGiveConsent::StartUp() {
    // Shared with the service, which may answer after this routine has gone.
    auto answer = std::make_shared<std::optional<engine::AnalyticsStartup>>();
    engine::PlatformServices::analytics().Initialise(
        [answer](const engine::AnalyticsStartup& result) { *answer = result; });
    while (!answer->has_value()) co_await engine::WaitForNextFrame{};
    using Outcome = engine::AnalyticsStartup::Outcome;
    // A failed consent check is logged with the service's message, while the Failed outcome below
    // ends the routine silently; neither reaches GiveConsent.
    if ((*answer)->outcome == Outcome::ConsentCheckFailed) {
        engine::Log::Info((*answer)->message);
        co_return;
    }
    if ((*answer)->outcome == Outcome::Failed) co_return;
    engine::PlatformServices::analytics().StartDataCollection();
    GiveConsent();
}

void AnalyticsGiveConsent::GiveConsent() {
    engine::PlatformServices::analytics().SetEnabled(true);
    engine::Log::Info("Consent has been provided. The SDK is now collecting data!");
}

}  // namespace Game
