/*
 * Drives a movie over repeated calls to Run: the first call starts it, later calls poll it, and
 * isRunning tells the two apart. Returning defaultPauseTime asks to be called again, while zero
 * ends the action. Video players go through StartVideo and PollVideo, and other clip types through
 * RunFullScreen. A skip is signalled through the skipMovieKey shared with the player input: it is
 * set when playback starts, and finding it empty later means skip.
 */
#include "qv/actions/engine/ActionMovie.h"

#include "engine/core/GameObject.h"
#include "engine/video/Handheld.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void ActionMovie::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeVideoPlayer = AssignFile<engine::VideoPlayer>(parameters, videoPlayerParameterID,
                                                         videoPlayerConstantID, videoPlayer.get());
    isPaused = false;
    // The authored clip stays unless the parameter holds an engine object that really is a video
    // clip.
    const ActionParameter* p = GetParameterWithID(parameters, newClipParameterID);
    if (p && p->parameterType == ParameterType::EngineObject) {
        if (auto* clip = dynamic_cast<engine::VideoClip*>(p->objectValue.get())) newClip = clip;
    }
    // This is the only place the flag is cleared, so values must be assigned before each fresh
    // run.
    waitedAtLeastOneFrame = false;
}

// On the handheld build a movie on a material plays full-screen too.
float ActionMovie::RunFullScreen() {
    // The second call simply ends the action, without asking whether the movie is still playing.
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    if (filePath.empty()) return 0.0f;
    isRunning = true;
    engine::Handheld::PlayFullScreenMovie(filePath, engine::Color::black(),
                                          canSkip
                                              ? engine::FullScreenMovieControlMode::CancelOnInput
                                              : engine::FullScreenMovieControlMode::Hidden);
    return defaultPauseTime;
}

float ActionMovie::StartPlaying(engine::VideoPlayer& player) {
    PlayerInput* input = KickStarter::playerInput();
    if (prepareOnly) {
        if (willWait) {
            isPrepared = false;
            // Subscribed before Prepare is called, so that a quick completion cannot be missed.
            prepared_ = player.prepareCompleted.Subscribe(
                [this](engine::VideoPlayer*) { isPrepared = true; });
        }
        player.Prepare();
        if (willWait) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    // Drops a key left over from an earlier movie. It is set again below only if this one can be
    // skipped and is waited for.
    if (input) input->skipMovieKey.clear();
    player.Play();
    if (!willWait) {
        isRunning = false;
        return 0.0f;
    }
    // A looping video does not stop by itself, so waiting for its end could go on forever.
    if (player.isLooping) {
        LogWarning("Cannot wait for " + player.gameObject()->name +
                   " to finish because it is looping!");
        isRunning = false;
        return 0.0f;
    }
    if (canSkip && !skipKey.empty() && input) input->skipMovieKey = skipKey;
    return defaultPauseTime;
}

// Stopping and pausing finish within this call; only playing or preparing can leave isRunning set.
float ActionMovie::StartVideo(engine::VideoPlayer& player) {
    isRunning = true;
    switch (movieMaterialMethod) {
        case MovieMaterialMethod::StopMovie:
            player.Stop();
            break;
        case MovieMaterialMethod::PauseMovie:
            player.Pause();
            break;
        case MovieMaterialMethod::PlayMovie:
            if (player.isPlaying()) {
                Log("The VideoPlayer '" + player.gameObject()->name +
                    "' is already playing - playback will be replaced");
            }
            // With no new clip, the player keeps the one it already has.
            if (newClip) player.clip = newClip.get();
            return StartPlaying(player);
    }
    isRunning = false;
    return 0.0f;
}

// isPaused records that the pause came from here, so a video paused by something else is not
// started again when the game resumes.
bool ActionMovie::HoldForPause(engine::VideoPlayer& player) {
    const StateHandler* state = KickStarter::stateHandler();
    if (state && state->gameState() == GameState::Paused) {
        if (player.isPlaying()) {
            player.Pause();
            isPaused = true;
        }
        return true;
    }
    if (isPaused && !player.isPlaying()) {
        player.Play();
        isPaused = false;
    }
    return false;
}

// StartPlaying stored a non-empty key, so an empty one now means it has been cleared since. The
// same conditions are tested as when it was stored; otherwise a video that cannot be skipped would
// seem skipped at once.
bool ActionMovie::SkipPressed() const {
    const PlayerInput* input = KickStarter::playerInput();
    return canSkip && !skipKey.empty() && input && input->skipMovieKey.empty();
}

float ActionMovie::Finish(engine::VideoPlayer& player) {
    prepared_ = engine::ScopedConnection();
    if (!holdLastFrame) player.Stop();
    isRunning = false;
    return 0.0f;
}

float ActionMovie::PollVideo(engine::VideoPlayer& player) {
    if (prepareOnly) {
        if (!isPrepared) return defaultPauseTime;
        // Stopping now would throw the preparation away.
        prepared_ = engine::ScopedConnection();
        isRunning = false;
        return 0.0f;
    }
    // This must come before the end test below, which would take a video held for a paused game as
    // finished.
    if (pauseWithGame && HoldForPause(player)) return defaultPauseTime;
    if (SkipPressed()) {
        // Jumps to the end first, so the picture that stays is the last frame and not the one
        // where skip was pressed.
        if (holdLastFrame) player.time(player.length());
        return Finish(player);
    }
    // A player still preparing is not playing either, so it counts as not yet started rather than
    // ended.
    if (!player.isPrepared() || player.isPlaying()) return defaultPauseTime;
    // The first poll that finds a prepared video not playing only sets the flag; a later one that
    // finds the same finishes. A single idle frame just after the start therefore does not end the
    // wait.
    if (!waitedAtLeastOneFrame) {
        waitedAtLeastOneFrame = true;
        return defaultPauseTime;
    }
    return Finish(player);
}

float ActionMovie::Run() {
    if (movieClipType != MovieClipType::VideoPlayer) return RunFullScreen();
    engine::VideoPlayer* player = runtimeVideoPlayer.get();
    if (!player) {
        // The warning is given only at the start; a player that disappears during playback ends
        // the action quietly.
        if (!isRunning) LogWarning("Cannot play video - no Video Player found!");
        isRunning = false;
        return 0.0f;
    }
    return isRunning ? PollVideo(*player) : StartVideo(*player);
}

// Nothing is played for a skipped video: preparation is still requested, a video that would have
// ended is stopped, and a looping one is left as it is.
void ActionMovie::Skip() {
    switch (movieClipType) {
        case MovieClipType::VideoPlayer:
            if (engine::VideoPlayer* player = runtimeVideoPlayer.get()) {
                if (prepareOnly) {
                    player->Prepare();
                } else if (!player->isLooping) {
                    player->Stop();
                }
            }
            break;
        case MovieClipType::OnMaterial:
            if (movieMaterialMethod != MovieMaterialMethod::PlayMovie) Run();
            break;
        case MovieClipType::FullScreen:
            break;
    }
}

}  // namespace QV
