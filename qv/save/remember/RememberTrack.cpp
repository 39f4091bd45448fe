/*
 * Stores the enabled flag of each snap point on a drag track as "ID:flag|" text and sets the flags
 * again by ID on load.
 */
#include "qv/save/remember/RememberTrack.h"

#include "qv/save/SaveText.h"
#include "qv/save/remember/TrackData.h"
#include "qv/sceneobjects/DragTrack.h"

namespace QV {

DragTrack* RememberTrack::Target() {
    if (!trackToSave) trackToSave = GetComponent<DragTrack>();
    return trackToSave.get();
}

std::string RememberTrack::SaveData() {
    DragTrack* track = Target();
    if (!track) return {};
    TrackData data;
    // Point 3 enabled and point 5 disabled give "3:1|5:0|".
    for (const TrackSnapData& snap : track->allTrackSnapData) {
        data.enabledStates +=
            std::to_string(snap.ID()) + ":" + (snap.IsEnabled() ? "1" : "0") + "|";
    }
    return SaveRecord(data);
}

void RememberTrack::LoadData(const std::string& stringData) {
    DragTrack* track = Target();
    if (!track) return;
    auto data = LoadRecord<TrackData>(stringData);
    if (!data) return;
    const auto pieces = SaveText::Split(data->enabledStates, '|');
    // A piece per snap point in list order; the pieces name their point by ID.
    for (size_t i = 0; i < track->allTrackSnapData.size() && i < pieces.size(); ++i) {
        const auto parts = SaveText::Split(pieces[i], ':');
        // A malformed piece, such as an empty one after the closing bar, is skipped without
        // affecting the others.
        if (parts.size() != 2) continue;
        const auto id = SaveText::ParseInt(parts[0]);
        const auto state = SaveText::ParseInt(parts[1]);
        if (!id || !state) continue;
        // An ID the track no longer has is ignored, and only the value 1 enables a point.
        if (TrackSnapData* snap = track->GetSnapData(*id)) snap->IsEnabled(*state == 1);
    }
}

}  // namespace QV
