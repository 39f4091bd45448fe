#pragma once
// Plays or stops a timeline director, optionally giving it a new timeline first and binding
// objects to its tracks by index; characters on bound objects hand their animation to the
// timeline while it plays.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/Action.h"

namespace engine {
class GameObject;
class Object;
class PlayableDirector;
class TimelineAsset;
class TrackAsset;
}  // namespace engine

namespace QV {

class Char;

enum class ActionDirectorMethod { Play = 0, Stop = 1 };
QV_ENUM_TABLE(ActionDirectorMethod, {ActionDirectorMethod::Play, "Play"},
              {ActionDirectorMethod::Stop, "Stop"})

// The object for one output track, by the track's index.
struct BindingData {
    engine::Ref<engine::GameObject> gameObject;
    bool isPlayer = false;
    int playerID = -1;
    int constantID = 0;
    int parameterID = -1;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(gameObject);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
    }
};

class ActionTimeline : public Action {
public:
    engine::Ref<engine::PlayableDirector> director;
    int directorParameterID = -1;
    int directorConstantID = 0;
    engine::Ref<engine::PlayableDirector> runtimeDirector;
    ActionDirectorMethod method = ActionDirectorMethod::Play;
    // Play from the start rather than resume.
    bool restart = true;
    // Stop only pauses.
    bool pause = false;
    engine::Ref<engine::TimelineAsset> newTimeline;
    bool updateBindings = false;
    std::vector<BindingData> newBindings;
    // The main camera is off while the timeline plays.
    bool disableCamera = false;

    // Run state: the director's time at the last call.
    double lastFrameDuration = 0.0;

    ActionCategory Category() const override { return ActionCategory::Engine; }
    std::string Title() const override { return "Control Timeline"; }
    std::string Description() const override {
        return "Controls a Timeline. This is only compatible with engine versions that support "
               "Timelines.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;
    void Reset(ActionList* list) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(director);
        QV_FIELD(directorParameterID);
        QV_FIELD(directorConstantID);
        QV_FIELD(method);
        QV_FIELD(restart);
        QV_FIELD(pause);
        QV_FIELD(newTimeline);
        QV_FIELD(updateBindings);
        QV_FIELD(newBindings);
        QV_FIELD(disableCamera);
    }

private:
    float Start(engine::PlayableDirector& playing);
    float Poll(engine::PlayableDirector& playing);
    float Finish(engine::PlayableDirector& playing);
    // A new timeline (keeping the bindings by track index), the authored bindings, and the
    // characters on bound objects taken under the timeline's control.
    void PrepareDirector(engine::PlayableDirector& playing);
    // The characters on bound objects get their animation back.
    void PrepareDirectorEnd(engine::PlayableDirector& playing);
    void SwapTimeline(engine::PlayableDirector& playing);
    static void Bind(engine::PlayableDirector& playing, engine::TrackAsset& track,
                     const BindingData& binding);
    void EnableCamera(bool enable) const;
    static Char* BoundCharacter(const engine::PlayableDirector& playing, int trackIndex);
};

}  // namespace QV
