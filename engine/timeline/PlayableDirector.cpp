/*
 * Turns a timeline asset into live track instances and takes them through play, pause, loop and
 * stop. Play builds the graph if none stands, Tick moves the time on and calls Evaluate, which
 * hands that time to the tracks, and Stop tears the graph down. The play state and the built graph
 * are separate: a paused director keeps its graph, and Evaluate can build one without playing.
 * Bindings are read while the graph is built, so changing one later reaches the tracks only at the
 * next build.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/timeline/TimelineModule.h"

namespace engine {

Object* PlayableGraph::Resolve(const std::string& name) const {
    return director_ ? director_->GetReferenceValue(name) : nullptr;
}

PlayableDirector::PlayableDirector() = default;

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::OnEnable() {
    if (TimelineModule* module = TimelineModule::Get(true)) module->Add(this);
}

void PlayableDirector::Start() {
    if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
    // A graph built by Evaluate alone has to be torn down too, hence the second test.
    if (state_ == PlayState::Playing || graphBuilt_) Stop();
    // Asks without creating, so that disabling during shutdown does not make a new module.
    if (TimelineModule* module = TimelineModule::Get(false)) module->Remove(this);
}

double PlayableDirector::duration() const {
    return playableAsset ? playableAsset->duration() : 0.0;
}

void PlayableDirector::Play(TimelineAsset* asset) {
    // The same asset keeps its graph, so a paused play goes on; another asset first ends the old
    // play while its own asset is still set.
    if (asset != playableAsset.get()) {
        if (graphBuilt_) Stop();
        playableAsset = asset;
    }
    Play();
}

void PlayableDirector::Play() {
    if (!playableAsset) return;
    // Time goes back to 0 only with a new graph. One that already stands, from a pause or an
    // earlier Evaluate, plays on from its present time.
    if (!graphBuilt_) {
        time = 0.0;
        BuildGraph();
        holdFirstFrame_ = true;
    }
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    played.Raise(this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Raise(this);
}

void PlayableDirector::Resume() {
    if (graphBuilt_) Play();
}

void PlayableDirector::Stop() {
    // Noted before the teardown clears both, so stopping an idle director raises no event.
    const bool wasActive = graphBuilt_ || state_ == PlayState::Playing;
    for (TimelineTrackInstance& track : tracks_) track.Stop();
    DestroyGraph();
    state_ = PlayState::Paused;
    time = 0.0;
    // Raised last, so listeners find the graph gone and the time at 0.
    if (wasActive) stopped.Raise(this);
}

void PlayableDirector::Evaluate() {
    // A stopped director shows the frame at its time too.
    if (!graphBuilt_) BuildGraph();
    for (TimelineTrackInstance& track : tracks_) track.Evaluate(time);
}

void PlayableDirector::Tick(float deltaTime) {
    if (state_ != PlayState::Playing || !graphBuilt_) return;
    if (holdFirstFrame_) {
        holdFirstFrame_ = false;
    } else {
        time += deltaTime;
    }
    const double length = duration();
    if (time >= length) {
        switch (extrapolationMode) {
            case DirectorWrapMode::Hold:
                time = length;
                break;
            case DirectorWrapMode::Loop:
                // Keeps the overshoot: with length 4, a time of 9.5 becomes 1.5. An empty timeline
                // stays at 0, since fmod by zero gives no number.
                time = length > 0.0 ? std::fmod(time, length) : 0.0;
                break;
            case DirectorWrapMode::None:
                Stop();
                // Must not fall through to Evaluate, which would rebuild the graph that Stop has
                // just destroyed.
                return;
        }
    }
    Evaluate();
}

void PlayableDirector::BuildGraph() {
    DestroyGraph();
    TimelineAsset* asset = playableAsset.get();
    if (!asset) return;
    PlayableGraph graph(this);
    tracks_.reserve(asset->tracks.size());
    for (const auto& track : asset->tracks) {
        // Unknown kinds were reported when the asset was read and are left out.
        if (!track || track->muted) continue;
        tracks_.push_back(track->CreateInstance(graph, gameObject()));
        // Binding follows creation, so playerData is still empty while the mixer and behaviours
        // are being made.
        tracks_.back().Bind(GetGenericBinding(track->name));
    }
    graphBuilt_ = true;
}

void PlayableDirector::DestroyGraph() {
    tracks_.clear();
    graphBuilt_ = false;
}

// The first entry with the name wins, and Set changes that same one, so later duplicates have no
// effect.
Object* PlayableDirector::Find(const std::vector<DirectorBinding>& list, const std::string& name) {
    for (const DirectorBinding& entry : list) {
        if (entry.name == name) return entry.value.get();
    }
    return nullptr;
}

void PlayableDirector::Set(std::vector<DirectorBinding>& list, const std::string& name,
                           Object* value) {
    for (DirectorBinding& entry : list) {
        if (entry.name == name) {
            // Setting null keeps the entry with an empty value rather than erasing it.
            entry.value = value;
            return;
        }
    }
    list.push_back({name, Ref<Object>(value)});
}

Object* PlayableDirector::GetGenericBinding(const std::string& trackName) const {
    return Find(bindings, trackName);
}

void PlayableDirector::SetGenericBinding(const std::string& trackName, Object* value) {
    Set(bindings, trackName, value);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    return track ? GetGenericBinding(track->name) : nullptr;
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
    if (track) SetGenericBinding(track->name, value);
}

Object* PlayableDirector::GetReferenceValue(const std::string& name) const {
    return Find(references, name);
}

void PlayableDirector::SetReferenceValue(const std::string& name, Object* value) {
    Set(references, name, value);
}

}  // namespace engine
