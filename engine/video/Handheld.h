#pragma once
// The handheld platform's full-screen movie player. It takes over the screen until the movie
// ends (or, when the controls allow, a touch cancels it), so the game sees a play as one call;
// each play is recorded for the runner's transcript and for tests.

#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/math/Color.h"

namespace engine {

enum class FullScreenMovieControlMode { Full = 0, Minimal = 1, CancelOnInput = 2, Hidden = 3 };
QV_ENUM_TABLE(FullScreenMovieControlMode, {FullScreenMovieControlMode::Full, "Full"},
              {FullScreenMovieControlMode::Minimal, "Minimal"},
              {FullScreenMovieControlMode::CancelOnInput, "CancelOnInput"},
              {FullScreenMovieControlMode::Hidden, "Hidden"})

struct FullScreenMoviePlay {
    std::string path;
    Color background;
    FullScreenMovieControlMode controlMode = FullScreenMovieControlMode::Full;
};

class Handheld {
public:
    static void PlayFullScreenMovie(const std::string& path, const Color& background,
                                    FullScreenMovieControlMode controlMode);
    // The plays since the last clear, in order.
    static const std::vector<FullScreenMoviePlay>& played();
    static void ClearPlayed();
};

}  // namespace engine
