#pragma once
// Command-line options of the runner.

#include <optional>
#include <string>
#include <vector>

namespace qvplay {

struct RunnerOptions {
    std::string gameDir = "samples/demo";
    std::string scene;      // empty: the first scene of the build list
    int frames = -1;        // -1: a few seconds of game time
    float dt = 1.0f / 60.0f;
    std::string dataDir;    // empty: the user's data folder
    std::string logFile;
    std::string inputFile;  // empty: the game's input.json, when it has one
    std::optional<int> seed;
    bool window = false;
    std::string shotsDir;  // empty: no frame images
    int shotEvery = 1;
    std::string audioFile;  // empty: the mix is not written
    bool help = false;
    // Tools that do not play: the data-format reference and the check of a game folder.
    bool listTypes = false;     // --types
    std::string describeType;   // --describe TYPE
    bool reference = false;     // --reference
    bool check = false;         // --check

    // Parses argv; returns an error text for bad options, empty on success.
    std::string Parse(const std::vector<std::string>& args);
    // The frames to run: `frames`, or a few seconds of game time at `dt`.
    int FrameCount() const;
    static std::string Usage();
};

}  // namespace qvplay
