/*
 * Runs a timeline director through a play, wait and release cycle. AssignValues must come first,
 * as it finds the director and the objects to bind. The first Run goes to Start, which swaps the
 * timeline, binds tracks, tells characters they are entering and plays; later calls go to Poll
 * until the director ends. Finish then gives back the camera and the characters. Skip jumps to the
 * end state without waiting, and Reset uses it to wind up a run that is still going.
 */
#include "qv/actions/engine/ActionTimeline.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/speech/SpeechTrack.h"

namespace QV {

namespace {

// A track may be bound to an object or to one of its components; both lead to the same GameObject.
// A null binding fails both casts and gives null.
engine::GameObject* ObjectOf(engine::Object* bound) {
    if (auto* object = dynamic_cast<engine::GameObject*>(bound)) return object;
    if (auto* component = dynamic_cast<engine::Component*>(bound)) return component->gameObject();
    return nullptr;
}

int TrackCount(const engine::PlayableDirector& playing) {
    const engine::TimelineAsset* timeline = playing.playableAsset.get();
    return timeline ? timeline->outputTrackCount() : 0;
}

}  // namespace

void ActionTimeline::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeDirector = AssignFile<engine::PlayableDirector>(parameters, directorParameterID,
                                                           directorConstantID, director.get());
    for (BindingData& binding : newBindings) {
        if (binding.isPlayer) {
            Player* player = AssignPlayer(binding.playerID, nullptr, -1);
            // This overwrites the object set in the entry. A null left here makes PrepareDirector
            // pass over the track.
            binding.gameObject = player ? player->gameObject() : nullptr;
            if (!player) {
                QVDebug::LogWarning(
                    "Cannot bind timeline track to Player, because no Player was found!");
            }
        } else {
            binding.gameObject = AssignFile(parameters, binding.parameterID, binding.constantID,
                                            binding.gameObject.get());
        }
    }
}

Char* ActionTimeline::BoundCharacter(const engine::PlayableDirector& playing, int trackIndex) {
    const engine::TimelineAsset* timeline = playing.playableAsset.get();
    const engine::TrackAsset* track = timeline ? timeline->GetOutputTrack(trackIndex) : nullptr;
    engine::GameObject* object = ObjectOf(playing.GetGenericBinding(track));
    return object ? object->GetComponent<Char>() : nullptr;
}

void ActionTimeline::SwapTimeline(engine::PlayableDirector& playing) {
    engine::TimelineAsset* next = newTimeline.get();
    // With no new timeline, or the one already in use, the director's graph and bindings are left
    // untouched.
    if (!next || next == playing.playableAsset.get()) return;
    // The objects bound to the old tracks go to the new tracks of the same index.
    std::vector<engine::Object*> kept(static_cast<size_t>(TrackCount(playing)), nullptr);
    // Bindings are looked up by track, so they are read while the old timeline is still in place.
    // Without an old timeline the count is 0 and playableAsset is not dereferenced.
    for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
        kept[static_cast<size_t>(i)] =
            playing.GetGenericBinding(playing.playableAsset->GetOutputTrack(i));
    }
    if (playing.graphValid()) playing.Stop();
    playing.playableAsset = next;
    // Going from 5 tracks to 3 carries over the first 3 bindings; going from 3 to 5 leaves the
    // tracks at index 3 and 4 without one from here.
    const int shared = std::min(static_cast<int>(kept.size()), next->outputTrackCount());
    for (int i = 0; i < shared; ++i) {
        if (engine::Object* bound = kept[static_cast<size_t>(i)]) {
            playing.SetGenericBinding(next->GetOutputTrack(i), bound);
        }
    }
}

void ActionTimeline::Bind(engine::PlayableDirector& playing, engine::TrackAsset& track,
                          const BindingData& binding) {
    // A speech track is not bound: it finds its speaker itself when the graph is built.
    if (auto* speech = dynamic_cast<SpeechTrack*>(&track)) {
        speech->isPlayerLine = binding.isPlayer;
        speech->playerID = binding.playerID;
        speech->speakerObject = binding.gameObject.get();
        return;
    }
    playing.SetGenericBinding(&track, binding.gameObject.get());
}

// Must run before Play, so that the graph is built with the new timeline and bindings.
void ActionTimeline::PrepareDirector(engine::PlayableDirector& playing) {
    SwapTimeline(playing);
    const engine::TimelineAsset* timeline = playing.playableAsset.get();
    if (!timeline) return;
    // A graph already built holds the old bindings.
    if (updateBindings && playing.graphValid()) playing.Stop();
    for (int i = 0; i < timeline->outputTrackCount(); ++i) {
        const size_t entry = static_cast<size_t>(i);
        engine::TrackAsset* track = timeline->GetOutputTrack(i);
        // Entry i belongs to output track i. Tracks past the end of the list, and entries without
        // an object, keep the binding they had, including one carried over by SwapTimeline.
        if (track && updateBindings && entry < newBindings.size() && newBindings[entry].gameObject) {
            Bind(playing, *track, newBindings[entry]);
        }
        // Looked up after Bind, so it is the newly bound character that is told. A character bound
        // to two tracks is told twice, once for each index.
        if (Char* character = BoundCharacter(playing, i)) character->OnEnterTimeline(&playing, i);
    }
}

void ActionTimeline::PrepareDirectorEnd(engine::PlayableDirector& playing) {
    for (int i = 0; i < TrackCount(playing); ++i) {
        if (Char* character = BoundCharacter(playing, i)) character->OnExitTimeline(&playing, i);
    }
}

// Does nothing unless disableCamera is set, so callers need not test it themselves.
void ActionTimeline::EnableCamera(bool enable) const {
    MainCamera* camera = disableCamera ? KickStarter::mainCamera() : nullptr;
    if (!camera) return;
    if (enable) {
        camera->Enable();
    } else {
        camera->Disable();
    }
}

float ActionTimeline::Start(engine::PlayableDirector& playing) {
    if (method == ActionDirectorMethod::Stop) {
        EnableCamera(true);
        if (pause) {
            playing.Pause();
        } else {
            PrepareDirectorEnd(playing);
            playing.time = playing.duration();
            playing.Stop();
        }
        return 0.0f;
    }
    isRunning = true;
    // Resuming skips the preparation, so newTimeline and newBindings have no effect unless restart
    // is set.
    if (restart) {
        PrepareDirector(playing);
        playing.time = 0.0;
        playing.Play();
    } else {
        playing.Resume();
    }
    // Clearing isRunning makes the next Run start again instead of polling. The camera is not
    // switched off in this case, as there would be no Poll to switch it on again.
    if (!willWait) {
        isRunning = false;
        return 0.0f;
    }
    EnableCamera(false);
    // The starting point for Poll's test of backward jumps: after resuming at 4 seconds, later
    // times are compared with 4 and not with 0.
    lastFrameDuration = playing.time;
    return defaultPauseTime;
}

float ActionTimeline::Finish(engine::PlayableDirector& playing) {
    EnableCamera(true);
    PrepareDirectorEnd(playing);
    isRunning = false;
    return 0.0f;
}

float ActionTimeline::Poll(engine::PlayableDirector& playing) {
    const StateHandler* state = KickStarter::stateHandler();
    // Tested first, because a director halted by the pause would otherwise look finished below.
    if (state && state->ApplicationIsPaused()) return defaultPauseTime;
    const bool playingNow = playing.state() == engine::PlayState::Playing;
    if (!playingNow &&
        (engine::Application::isFocused() || engine::Application::runInBackground())) {
        return Finish(playing);
    }
    // Out of focus the director may have been halted by the platform: only its time tells.
    if (playing.time < lastFrameDuration || lastFrameDuration >= playing.duration()) {
        return Finish(playing);
    }
    // Kept for the next call, which ends the wait if time has gone backwards or this value had
    // reached the duration. In a 10 second timeline, 9.5 followed by 0.2 ends it, and so does a
    // stored 10.
    lastFrameDuration = playing.time;
    return defaultPauseTime;
}

float ActionTimeline::Run() {
    engine::PlayableDirector* playing = runtimeDirector.get();
    if (!isRunning) return playing ? Start(*playing) : 0.0f;
    if (!playing) {
        isRunning = false;
        return 0.0f;
    }
    return Poll(*playing);
}

void ActionTimeline::Skip() {
    engine::PlayableDirector* playing = runtimeDirector.get();
    if (!playing) return;
    EnableCamera(true);
    // If the action is already running, Start has done its work and the characters are not told to
    // enter a second time.
    if (!isRunning) PrepareDirector(*playing);
    if (method == ActionDirectorMethod::Stop) {
        if (pause) {
            playing->Pause();
        } else {
            playing->Stop();
        }
        return;
    }
    // A director that holds its last frame is left on it, playing; any other ends there.
    const bool holds = playing->extrapolationMode == engine::DirectorWrapMode::Hold;
    if (holds) {
        if (restart) {
            playing->Play();
        } else {
            playing->Resume();
        }
    }
    PrepareDirectorEnd(*playing);
    // Time is moved before Evaluate so that it is the end of the timeline that gets evaluated, and
    // a director that does not hold is stopped only after that.
    playing->time = playing->duration();
    playing->Evaluate();
    if (!holds) playing->Stop();
}

void ActionTimeline::Reset(ActionList* list) {
    // An interrupted wait is taken to its end first, so the camera is switched back on and bound
    // characters leave the timeline before the base class resets.
    if (isRunning) Skip();
    Action::Reset(list);
}

}  // namespace QV
