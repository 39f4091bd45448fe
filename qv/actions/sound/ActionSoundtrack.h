#pragma once
// The shared run of the music and ambience kinds: a soundtrack operation on one engine, then
// a wait for the fade, or for the track to finish.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Soundtrack;

enum class MusicAction { Play = 0, Stop = 1, Crossfade = 2, ResumeLastStopped = 3 };
QV_ENUM_TABLE(MusicAction, {MusicAction::Play, "Play"}, {MusicAction::Stop, "Stop"},
              {MusicAction::Crossfade, "Crossfade"},
              {MusicAction::ResumeLastStopped, "ResumeLastStopped"})

class ActionSoundtrack : public Action {
public:
    MusicAction musicAction = MusicAction::Play;
    int trackID = 0;
    int trackIDParameterID = -1;
    float fadeTime = 0.0f;
    int fadeTimeParameterID = -1;
    bool loop = false;
    bool isQueued = false;
    bool resumeFromStart = true;
    bool resumeIfPlayedBefore = false;
    bool willWaitComplete = false;
    float loopingOverlapTime = 0.0f;

    ActionCategory Category() const override { return ActionCategory::Sound; }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(musicAction);
        QV_FIELD(trackID);
        QV_FIELD(trackIDParameterID);
        QV_FIELD(fadeTime);
        QV_FIELD(fadeTimeParameterID);
        QV_FIELD(loop);
        QV_FIELD(isQueued);
        QV_FIELD(resumeFromStart);
        QV_FIELD(resumeIfPlayedBefore);
        QV_FIELD(willWaitComplete);
        QV_FIELD(loopingOverlapTime);
    }

protected:
    // The engine the kind drives, bound before each run.
    virtual Soundtrack* FindEngine() const = 0;
    engine::Ref<Soundtrack> runtimeEngine;

private:
    float Perform(float time);
    bool WaitsForCompletion() const;
    bool TrackGoesOn() const;
};

}  // namespace QV
