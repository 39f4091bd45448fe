/*
 * Turns six save and load events into log lines that carry the frame number. OnEnable subscribes
 * one handler for each event, all of them word their message and pass it to Note, and OnDisable
 * cuts the connections. The handlers capture nothing, as Note is static.
 */
#include "samples/demo/src/DemoSaveLogger.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/time/Time.h"
#include "qv/core/EventManager.h"
#include "qv/save/SaveFile.h"

namespace qvplay {

void DemoSaveLogger::OnEnable() {
    using QV::EventManager;
    beforeSave_ = EventManager::OnBeforeSaving.Subscribe(
        [](int id) { Note(fmt::format("saving slot {}", id)); });
    afterSave_ = EventManager::OnFinishSaving.Subscribe([](QV::SaveFile* file) {
        Note(fmt::format("saved slot {} \"{}\"", file->saveID, file->label));
    });
    failSave_ = EventManager::OnFailSaving.Subscribe(
        [](int id) { Note(fmt::format("could not save slot {}", id)); });
    beforeLoad_ = EventManager::OnBeforeLoading.Subscribe(
        [](QV::SaveFile* file) { Note(fmt::format("loading slot {}", file->saveID)); });
    afterLoad_ = EventManager::OnFinishLoading.Subscribe([](int id) {
        // A negative ID stands for a load that ended in a new scene: -1 gives "loaded, in a new
        // scene", 2 gives "loaded slot 2 in place".
        Note(id < 0 ? std::string("loaded, in a new scene")
                    : fmt::format("loaded slot {} in place", id));
    });
    failLoad_ = EventManager::OnFailLoading.Subscribe(
        [](int id) { Note(fmt::format("could not load slot {}", id)); });
}

void DemoSaveLogger::OnDisable() {
    beforeSave_.Disconnect();
    afterSave_.Disconnect();
    failSave_.Disconnect();
    beforeLoad_.Disconnect();
    afterLoad_.Disconnect();
    failLoad_.Disconnect();
}

// The frame is read when the event arrives, not when the work was asked for.
void DemoSaveLogger::Note(const std::string& what) {
    engine::Log::Info(fmt::format("[Save] {} (frame {})", what, engine::Time::frameCount()));
}

QV_REGISTER_TYPE(DemoSaveLogger);

}  // namespace qvplay
