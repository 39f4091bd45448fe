/*
 * Keeps one process-wide list of requested movies; a play only appends an entry and logs its path.
 */
#include "engine/video/Handheld.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<FullScreenMoviePlay>& Plays() {
    static std::vector<FullScreenMoviePlay> plays;
    return plays;
}
}  // namespace

void Handheld::PlayFullScreenMovie(const std::string& path, const Color& background,
                                   FullScreenMovieControlMode controlMode) {
    Plays().push_back({path, background, controlMode});
    Log::Info("Full-screen movie: " + path);
}

const std::vector<FullScreenMoviePlay>& Handheld::played() {
    // This is the live list, so later plays and clears show through the reference.
    return Plays();
}

void Handheld::ClearPlayed() {
    Plays().clear();
}

}  // namespace engine
