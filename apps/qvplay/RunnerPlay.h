#pragma once
// One play of a run: a fresh host on the game, opened on one scene with its input script (or
// the person's input in a window), stepped until the frames asked for are done, or until the
// play is over: its input script spent and no action list running for a moment.

#include <filesystem>
#include <string>

#include "engine/core/GameData.h"

namespace qvplay {

class RunnerSceneReport;

class RunnerPlay {
public:
    // How the last play ended.
    enum class End { Frames, Over, Closed, Quit };

    struct Setup {
        std::string scene;
        std::filesystem::path script;  // empty: none
        std::filesystem::path dataFolder;
        std::filesystem::path framesFolder;  // empty: no frame images
        int shotEvery = 1;
        float dt = 1.0f / 60.0f;
        int seed = 0;
        bool window = false;
        int frames = -1;            // -1: no limit
        bool untilOver = false;     // also ends when the play is over
        RunnerSceneReport* report = nullptr;  // told of each frame and scene, when given
        std::string label;          // the play's name in the report
    };

    RunnerPlay(const engine::GameData& game, Setup setup);

    // The process exit code: 0, or 1 (after a message) when the play cannot start.
    int Play();
    End end() const { return end_; }

private:
    const engine::GameData& game_;
    Setup setup_;
    End end_ = End::Frames;
};

}  // namespace qvplay
