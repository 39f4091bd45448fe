#pragma once
// Plays an authored timeline on a scene object. Playing builds the graph (a mixer and clip
// behaviours per track, with the track's bound object and the clips' scene references
// resolved by name from the director's lists), then the timeline module evaluates it once per
// frame, after the per-frame pass and before the late pass, so that late followers (the main
// camera) see what the timeline set. At its end the timeline stops and `stopped` is raised.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/timeline/PlayableGraph.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineTrackInstance.h"

namespace engine {

enum class PlayState { Paused = 0, Playing = 1 };
QV_ENUM_TABLE(PlayState, {PlayState::Paused, "Paused"}, {PlayState::Playing, "Playing"})

// What a director does on reaching the end of its timeline: stay on the last frame (still
// playing), start again, or stop.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
QV_ENUM_TABLE(DirectorWrapMode, {DirectorWrapMode::Hold, "Hold"}, {DirectorWrapMode::Loop, "Loop"},
              {DirectorWrapMode::None, "None"})

// A name and the scene object it stands for: a track's binding (by track name) or a clip's
// exposed reference.
struct DirectorBinding {
    std::string name;
    Ref<Object> value;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(value);
    }
};

class PlayableDirector : public Behaviour {
public:
    Ref<TimelineAsset> playableAsset;
    bool playOnAwake = false;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    std::vector<DirectorBinding> bindings;
    std::vector<DirectorBinding> references;
    double time = 0.0;

    Event<void(PlayableDirector*)> played;
    Event<void(PlayableDirector*)> paused;
    Event<void(PlayableDirector*)> stopped;

    PlayableDirector();
    ~PlayableDirector() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // From the start (or, when paused, from where it was).
    void Play();
    void Play(TimelineAsset* asset);
    void Pause();
    void Resume();
    // Ends the play: the tracks hear the stop, the time goes back to 0.
    void Stop();
    // Evaluates the graph at the current time without advancing it; a director that is not
    // playing builds its graph first.
    void Evaluate();
    // The module's once-a-frame step: advance by the scaled frame time, evaluate, stop at
    // the end.
    void Tick(float deltaTime);

    PlayState state() const { return state_; }
    double duration() const;
    bool graphValid() const { return graphBuilt_; }

    Object* GetGenericBinding(const std::string& trackName) const;
    void SetGenericBinding(const std::string& trackName, Object* value);
    // A track's binding, kept under the track's name; none for no track.
    Object* GetGenericBinding(const TrackAsset* track) const;
    void SetGenericBinding(const TrackAsset* track, Object* value);
    Object* GetReferenceValue(const std::string& name) const;
    void SetReferenceValue(const std::string& name, Object* value);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(playableAsset);
        QV_FIELD(playOnAwake);
        QV_FIELD(extrapolationMode);
        QV_FIELD(bindings);
        QV_FIELD(references);
    }

private:
    void BuildGraph();
    void DestroyGraph();
    static Object* Find(const std::vector<DirectorBinding>& list, const std::string& name);
    static void Set(std::vector<DirectorBinding>& list, const std::string& name, Object* value);

    PlayState state_ = PlayState::Paused;
    std::vector<TimelineTrackInstance> tracks_;
    bool graphBuilt_ = false;
    // The first evaluation after Play shows time 0 rather than advancing past it.
    bool holdFirstFrame_ = false;
};

}  // namespace engine
