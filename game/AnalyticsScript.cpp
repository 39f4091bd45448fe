/*
 * Sends the event named in nameOfCustomEvent through the analytics service, with the operating
 * system as its one parameter, then logs the name.
 */
#include "game/AnalyticsScript.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SystemInfo.h"

namespace Game {

void AnalyticsScript::triggerCustomEvent() {
    engine::PlatformServices::analytics().CustomEvent(
        nameOfCustomEvent, {{"osVersion", engine::SystemInfo::operatingSystem()}});
    engine::Log::Info("Custom Event Triggered : " + nameOfCustomEvent);
}

}  // namespace Game
