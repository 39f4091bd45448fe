/*
 * Logs what the stored data of a scene hold about two objects, and which options of a conversation
 * were chosen. Run makes the two reports independently, each only if its field is filled in. For
 * the stored part, the scene name leads to the level data, an object ID to a record in it, and the
 * serializer turns that record's data into a typed object to read.
 */
#include "samples/demo/src/DemoRememberReport.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/core/KickStarter.h"
#include "qv/moveables/MoveableData.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/Serializer.h"
#include "qv/save/SingleLevelData.h"
#include "qv/save/remember/HotspotData.h"
#include "qv/speech/ButtonDialog.h"

namespace qvplay {

namespace {

// Returns the first record that has both the ID and some data, so callers may dereference the
// data. A matching record without data is passed over in favour of a later one. The pointer leads
// into the level's own list and must not be kept across changes to it.
const QV::ScriptData* Record(const QV::SingleLevelData& level, int objectID) {
    for (const QV::ScriptData& record : level.allScriptData) {
        if (record.objectID == objectID && record.data) return &record;
    }
    return nullptr;
}

}  // namespace

float DemoRememberReport::Run() {
    if (!sceneName.empty()) ReportStored();
    if (conversation) ReportConversation();
    return 0.0f;
}

void DemoRememberReport::ReportStored() const {
    QV::LevelStorage* storage = QV::KickStarter::levelStorage();
    QV::SingleLevelData* level = storage ? storage->GetLevelData(sceneName) : nullptr;
    // A missing storage and a scene without data end alike, in this one warning.
    if (!level) {
        engine::Log::Warning("[Remember] nothing kept of " + sceneName);
        return;
    }
    if (const QV::ScriptData* record = Record(*level, hotspotID)) {
        // The record is chosen by ID alone, and the type to read it as is fixed here. A null
        // result is passed over without a line.
        auto hotspot = QV::Serializer::LoadScriptData<QV::HotspotData>(*record->data);
        if (hotspot) {
            engine::Log::Info(fmt::format("[Remember] {} keeps hotspot {}: named '{}', {}",
                                          sceneName, hotspotID, hotspot->hotspotName,
                                          hotspot->isOn ? "on" : "off"));
        }
    }
    // Looked up separately, so a missing hotspot record does not keep the draggable from being
    // reported.
    if (const QV::ScriptData* record = Record(*level, moveableID)) {
        auto moveable = QV::Serializer::LoadScriptData<QV::MoveableData>(*record->data);
        if (moveable) {
            engine::Log::Info(
                fmt::format("[Remember] {} keeps draggable {}: {:.2f} along its track", sceneName,
                            moveableID, moveable->trackValue));
        }
    }
}

void DemoRememberReport::ReportConversation() const {
    std::string chosen;
    for (const QV::ButtonDialog& option : conversation->options) {
        if (!option.hasBeenChosen) continue;
        // The separator comes with the opening quote of each label but the first: Yes and No
        // become "Yes", "No".
        chosen += (chosen.empty() ? "\"" : ", \"") + option.label + "\"";
    }
    engine::Log::Info(fmt::format("[Remember] {} has chosen before: {}",
                                  conversation->gameObject()->name,
                                  chosen.empty() ? "none" : chosen));
}

QV_REGISTER_TYPE(DemoRememberReport);

}  // namespace qvplay
