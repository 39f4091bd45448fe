/*
 * Reads the command line into plain fields and works out how many frames a play may last. Parse
 * stops at the first bad argument and returns its message, by which time earlier arguments have
 * already changed the fields, so the options are usable only after an empty result. The range
 * checks also guard the values that mean "not given", such as -1 for frames and 0 for shotEvery.
 * FrameCount relies on Parse having refused a dt too small for its division.
 */
#include "apps/qvplay/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/GameData.h"

namespace qvplay {

namespace {

// The whole text must be a number: "12x", "+5", an empty text and a value too big for an int all
// fail. After "12x" out already holds 12, so use it only on success.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars also accepts "inf" and "nan", hence the finite test.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The most game time a play runs when no frame count is given: a play that never settles (a
// list that loops for ever) still ends.
constexpr double kDefaultSeconds = 120.0;

// The frame count of kDefaultSeconds at dt, when it fits in an int.
bool DefaultFramesFit(float dt) {
    // Uses the same sum as FrameCount, because converting a double beyond the int range is
    // undefined. A dt of 1e-8 would need 12,000,000,000 frames and does not fit.
    return kDefaultSeconds / dt + 0.5 <= static_cast<double>(std::numeric_limits<int>::max());
}

}  // namespace

int RunnerOptions::FrameCount() const {
    if (frames >= 0) return frames;
    // The half rounds to the nearest frame. 1/60 as a float is slightly too large, so the division
    // gives just under 7200 and plain truncation would lose a frame.
    return static_cast<int>(kDefaultSeconds / dt + 0.5);
}

// Run prints this to stdout for --help and to stderr after the message for bad options.
std::string RunnerOptions::Usage() {
    return "usage: qvplay [GAME_DIR] [--scene NAME] [--frames N] [--dt SECONDS] [--data DIR]\n"
           "              [--log FILE] [--seed N] [--window | --headless] [--shots DIR] [--shot-every N]\n"
           "              [--input FILE]   input script (default: GAME_DIR/Input/SCENE.json for a\n"
           "                               chosen scene that has one, else GAME_DIR/input.json)\n"
           "              [--audio FILE]   writes the sound of the run as a WAV file\n"
           "       qvplay --check [GAME_DIR]   loads every scene and resource and lists each problem\n"
           "       qvplay --types | --describe TYPE | --reference   the data format (Markdown)\n"
           "  Without --frames a play lasts until its input script is spent and no action list\n"
           "  runs. Without --scene as well, the game plays from its first scene, then each scene\n"
           "  that has its own input script: in a window where a display exists (played by you,\n"
           "  or by the input scripts with --input), else headless, with frame images and a\n"
           "  contact sheet per scene in --shots DIR (default qvplay-out) and a line per scene.\n"
           "  Without --data each run starts from a fresh, empty data folder.\n";
}

std::string RunnerOptions::Parse(const std::vector<std::string>& args) {
    bool haveGame = false;
    bool dtGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // It is taken whatever it looks like, which lets "--seed -5" work.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--types") {
            listTypes = true;
        } else if (a == "--describe") {
            if (!value(describeType)) return "--describe needs a type name";
        } else if (a == "--reference") {
            reference = true;
        } else if (a == "--check") {
            check = true;
        } else if (a == "--window") {
            window = true;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--shots") {
            if (!value(shotsDir)) return "--shots needs a folder";
        } else if (a == "--shot-every") {
            // The tests run left to right: a missing value is never parsed, and a failed parse is
            // never compared.
            if (!value(v) || !ParseInt(v, shotEvery) || shotEvery < 1) return "--shot-every needs a count of 1 or more";
        } else if (a == "--audio") {
            if (!value(audioFile)) return "--audio needs a file";
        } else if (a == "--scene") {
            if (!value(scene)) return "--scene needs a scene name";
            // The name later becomes part of a file path under the game folder, so it is checked
            // before anything uses it.
            if (!engine::GameData::IsSceneName(scene)) {
                return "--scene needs a scene name from the build list, not a path: '" + scene + "'";
            }
        } else if (a == "--frames") {
            if (!value(v) || !ParseInt(v, frames) || frames < 1) return "--frames needs a count of 1 or more";
        } else if (a == "--dt") {
            if (!value(v) || !ParseFloat(v, dt) || dt <= 0) return "--dt needs a positive number of seconds";
            dtGiven = true;
        } else if (a == "--data") {
            if (!value(dataDir)) return "--data needs a folder";
        } else if (a == "--log") {
            if (!value(logFile)) return "--log needs a file";
        } else if (a == "--input") {
            if (!value(inputFile)) return "--input needs an input script";
        } else if (a == "--seed") {
            int s = 0;
            if (!value(v) || !ParseInt(v, s)) return "--seed needs an integer";
            // Set only after a good parse, so seed stays empty unless the option was given.
            seed = s;
        } else if (!a.empty() && a[0] == '-') {
            return "unknown option " + a;
        } else if (!haveGame) {
            gameDir = a;
            haveGame = true;
        } else {
            return "only one game folder can be given";
        }
    }
    // Checked after the loop so that the order of the options does not matter.
    if (window && headless) return "--window and --headless cannot both be given";
    // Only a count derived from dt can overflow: "--dt 1e-8 --frames 100" passes, while the same
    // dt without --frames is refused.
    if (dtGiven && frames < 0 && !DefaultFramesFit(dt)) {
        return "--dt is too small: the run would need more frames than can be counted";
    }
    return {};
}

}  // namespace qvplay
