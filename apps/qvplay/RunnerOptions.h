#pragma once
// Command-line options of the runner.

#include <optional>
#include <string>
#include <vector>

namespace qvplay {

struct RunnerOptions {
    std::string gameDir = "samples/demo";
    std::string scene;      // empty: the whole game, or its first scene when frames are given
    int frames = -1;        // -1: until the play is over
    float dt = 1.0f / 60.0f;
    std::string dataDir;    // empty: a fresh folder for the run, removed after it
    std::string logFile;
    std::string inputFile;  // empty: the game's input.json, when it has one
    std::optional<int> seed;
    bool window = false;
    bool headless = false;  // no window even where a display exists
    std::string shotsDir;   // empty: no frame images (a whole-game headless run picks one)
    int shotEvery = 0;      // 0: each frame, or a few a second in a whole-game headless run
    std::string audioFile;  // empty: the mix is not written
    bool help = false;
    // Tools that do not play: the data-format reference and the check of a game folder.
    bool listTypes = false;     // --types
    std::string describeType;   // --describe TYPE
    bool reference = false;     // --reference
    bool check = false;         // --check

    // Parses argv; returns an error text for bad options, empty on success.
    std::string Parse(const std::vector<std::string>& args);
    // The frames to run: `frames`, or the most a play may last at `dt`.
    int FrameCount() const;
    // No scene and no frame count: the game plays to its end, then each scene that has its
    // own input script.
    bool WholeGame() const { return scene.empty() && frames < 0; }
    static std::string Usage();
};

}  // namespace qvplay
