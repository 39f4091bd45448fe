/*
 * Writes a director's time and play state into a record, with its timeline asset and track
 * bindings when those options are set, and applies them again on load. Bindings are stored by
 * track position, so loading settles the asset first, then the bindings, and starts or stops
 * playback last.
 */
#include "qv/save/remember/RememberTimeline.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackAsset.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/ConstantID.h"
#include "qv/save/SaveText.h"
#include "qv/save/remember/TimelineData.h"

namespace QV {

namespace {

// The Constant ID of a bound scene object, else 0.
int BindingID(engine::Object* binding) {
    // A binding may be the object itself or a component on it; both lead to the Constant ID of the
    // object.
    engine::GameObject* object = dynamic_cast<engine::GameObject*>(binding);
    if (!object) {
        if (auto* component = dynamic_cast<engine::Component*>(binding))
            object = component->gameObject();
    }
    if (!object) return 0;
    const ConstantID* id = object->GetComponent<ConstantID>();
    return id ? id->constantID : 0;
}

// One ID per track, in track order. A missing track or a binding without an ID still writes 0,
// which keeps later entries at their index: three tracks with only the second unbound give
// "12,0,40".
std::string BindingsText(const engine::PlayableDirector& director,
                         const engine::TimelineAsset& timeline) {
    std::string text;
    for (size_t i = 0; i < timeline.tracks.size(); ++i) {
        if (i > 0) text += ",";
        const auto& track = timeline.tracks[i];
        text += std::to_string(track ? BindingID(director.GetGenericBinding(track->name)) : 0);
    }
    return text;
}

void LoadBindings(engine::PlayableDirector& director, const engine::TimelineAsset& timeline,
                  const std::string& text, engine::Scene* scene) {
    const auto pieces = SaveText::Split(text, ',');
    for (size_t i = 0; i < pieces.size() && i < timeline.tracks.size(); ++i) {
        const auto id = SaveText::ParseInt(pieces[i]);
        // Zero or unreadable text leaves the track's present binding alone; it doesn't clear it.
        if (!id || *id == 0 || !timeline.tracks[i]) continue;
        if (ConstantID* found = ConstantID::GetComponent(*id, scene, true))
            director.SetGenericBinding(timeline.tracks[i]->name, found->gameObject());
    }
}

}  // namespace

engine::PlayableDirector* RememberTimeline::Target() {
    if (!playableDirectorToSave) playableDirectorToSave = GetComponent<engine::PlayableDirector>();
    return playableDirectorToSave.get();
}

std::string RememberTimeline::SaveData() {
    const engine::PlayableDirector* director = Target();
    if (!director) return {};
    TimelineData data;
    data.isPlaying = director->state() == engine::PlayState::Playing;
    data.currentTime = director->time;
    if (const engine::TimelineAsset* timeline = director->playableAsset.get()) {
        if (saveTimelineAsset) data.timelineAssetID = AssetLoader::GetAssetInstanceID(timeline);
        if (saveBindings) data.trackObjectData = BindingsText(*director, *timeline);
    }
    return SaveRecord(data);
}

void RememberTimeline::LoadData(const std::string& stringData) {
    engine::PlayableDirector* director = Target();
    if (!director) return;
    auto data = LoadRecord<TimelineData>(stringData);
    if (!data) return;
    if (saveTimelineAsset && director->playableAsset) {
        engine::TimelineAsset* timeline =
            AssetLoader::RetrieveAsset(director->playableAsset.get(), data->timelineAssetID);
        // The director is stopped and given the asset only when it differs, so an unchanged
        // timeline isn't interrupted here.
        if (timeline != director->playableAsset.get()) {
            director->Stop();
            director->playableAsset = timeline;
        }
    }
    // The text is read against the tracks of the asset now on the director, hence after the swap
    // above. Empty text means that no bindings were stored.
    if (saveBindings && director->playableAsset && !data->trackObjectData.empty())
        LoadBindings(*director, *director->playableAsset, data->trackObjectData,
                     gameObject()->scene());
    if (data->isPlaying) {
        // Playing a stopped director starts it from 0; the stored time follows.
        director->Play();
        director->time = data->currentTime;
    } else {
        // The time is written after the stop so that stopping can't displace it, and Evaluate
        // comes last because it must see the restored time.
        director->Stop();
        director->time = data->currentTime;
        if (evaluateWhenStopped) director->Evaluate();
    }
}

}  // namespace QV
