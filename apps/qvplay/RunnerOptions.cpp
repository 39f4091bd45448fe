#include "apps/qvplay/RunnerOptions.h"

#include <charconv>
#include <cmath>

namespace qvplay {

namespace {

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

std::string RunnerOptions::Usage() {
    return "usage: qvplay [GAME_DIR] [--scene NAME] [--frames N] [--dt SECONDS] [--data DIR]\n"
           "              [--log FILE] [--seed N] [--window] [--shots DIR] [--shot-every N]\n";
}

std::string RunnerOptions::Parse(const std::vector<std::string>& args) {
    bool haveGame = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--window") {
            window = true;
        } else if (a == "--shots") {
            if (!value(shotsDir)) return "--shots needs a folder";
        } else if (a == "--shot-every") {
            if (!value(v) || !ParseInt(v, shotEvery) || shotEvery < 1) return "--shot-every needs a count of 1 or more";
        } else if (a == "--scene") {
            if (!value(scene)) return "--scene needs a scene name";
        } else if (a == "--frames") {
            if (!value(v) || !ParseInt(v, frames) || frames < 1) return "--frames needs a count of 1 or more";
        } else if (a == "--dt") {
            if (!value(v) || !ParseFloat(v, dt) || dt <= 0) return "--dt needs a positive number of seconds";
        } else if (a == "--data") {
            if (!value(dataDir)) return "--data needs a folder";
        } else if (a == "--log") {
            if (!value(logFile)) return "--log needs a file";
        } else if (a == "--seed") {
            int s = 0;
            if (!value(v) || !ParseInt(v, s)) return "--seed needs an integer";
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
    return {};
}

}  // namespace qvplay
