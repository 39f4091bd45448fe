#pragma once
// Plays a movie full-screen, or plays, prepares, pauses or stops a video player, and can wait
// for it to end. A skippable video ends when its skip button is pressed.

#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/Action.h"

namespace engine {
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace QV {

enum class MovieClipType { FullScreen = 0, OnMaterial = 1, VideoPlayer = 2 };
QV_ENUM_TABLE(MovieClipType, {MovieClipType::FullScreen, "FullScreen"},
              {MovieClipType::OnMaterial, "OnMaterial"},
              {MovieClipType::VideoPlayer, "VideoPlayer"})

enum class MovieMaterialMethod { PlayMovie = 0, PauseMovie = 1, StopMovie = 2 };
QV_ENUM_TABLE(MovieMaterialMethod, {MovieMaterialMethod::PlayMovie, "PlayMovie"},
              {MovieMaterialMethod::PauseMovie, "PauseMovie"},
              {MovieMaterialMethod::StopMovie, "StopMovie"})

class ActionMovie : public Action {
public:
    MovieClipType movieClipType = MovieClipType::VideoPlayer;
    MovieMaterialMethod movieMaterialMethod = MovieMaterialMethod::PlayMovie;
    // The movie file played full-screen.
    std::string filePath;
    bool canSkip = false;
    // The input button that skips.
    std::string skipKey;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    int videoPlayerParameterID = -1;
    int videoPlayerConstantID = 0;
    engine::Ref<engine::VideoPlayer> runtimeVideoPlayer;
    engine::Ref<engine::VideoClip> newClip;
    int newClipParameterID = -1;
    bool prepareOnly = false;
    bool pauseWithGame = false;
    bool holdLastFrame = false;

    // Run state.
    bool isPrepared = false;
    bool waitedAtLeastOneFrame = false;
    bool isPaused = false;

    ActionCategory Category() const override { return ActionCategory::Engine; }
    std::string Title() const override { return "Play movie clip"; }
    std::string Description() const override {
        return "Plays movie clips either on a Texture, or full-screen on mobile devices.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(movieClipType);
        QV_FIELD(movieMaterialMethod);
        QV_FIELD(filePath);
        QV_FIELD(canSkip);
        QV_FIELD(skipKey);
        QV_FIELD(videoPlayer);
        QV_FIELD(videoPlayerParameterID);
        QV_FIELD(videoPlayerConstantID);
        QV_FIELD(newClip);
        QV_FIELD(newClipParameterID);
        QV_FIELD(prepareOnly);
        QV_FIELD(pauseWithGame);
        QV_FIELD(holdLastFrame);
    }

private:
    float RunFullScreen();
    float StartVideo(engine::VideoPlayer& player);
    float StartPlaying(engine::VideoPlayer& player);
    float PollVideo(engine::VideoPlayer& player);
    // Pauses the video while the game is paused; true while it is.
    bool HoldForPause(engine::VideoPlayer& player);
    bool SkipPressed() const;
    float Finish(engine::VideoPlayer& player);

    engine::ScopedConnection prepared_;
};

}  // namespace QV
