/*
 * Follows one run of the arcade game and writes its events to the log. Start counts the run and
 * records the opening score, Update polls for changes, and Tapped and Crashed are reached as
 * messages. The run counter belongs to the process, while the shown score and the crash flag
 * belong to this logger and start fresh with it. OnDestroy closes the story if the game-over
 * canvas is showing.
 */
#include "samples/demo/src/DemoArcadeLogger.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "game/FlappyScore.h"

namespace qvplay {
namespace {

// Counts runs across reloads: every run has a fresh logger. A new game counts from the start.
int runs = 0;
// Exists for its initialiser, which registers the reset before the game starts; the value itself
// is not read.
[[maybe_unused]] const bool kResetRuns = engine::ProcessState::AddReset([] { runs = 0; });

int Score() {
    const Game::FlappyScore* score = Game::FlappyScore::instance.get();
    // No score object counts as a score of 0.
    return score ? score->_score : 0;
}

int HighScore() { return engine::Preferences::GetInt("HighScore", 0); }

}  // namespace

void DemoArcadeLogger::Start() {
    ++runs;
    // Taken as the baseline, so the first Update does not report the opening score as a change.
    shownScore_ = Score();
    engine::Log::Info(fmt::format("[Arcade] run {} begins, high score {} (frame {})", runs,
                                  HighScore(), engine::Time::frameCount()),
                      gameObject());
}

void DemoArcadeLogger::Update() {
    const int now = Score();
    // Compared once per frame, so two points gained between updates make one line.
    if (now == shownScore_) return;
    shownScore_ = now;
    engine::Log::Info(fmt::format("[Arcade] score {}, high score {}", now, HighScore()),
                      gameObject());
}

void DemoArcadeLogger::Tapped() {
    if (!ship) return;
    engine::Log::Info(fmt::format("[Arcade] tap at y={:.2f} (frame {})",
                                  ship->transform()->position().y, engine::Time::frameCount()),
                      gameObject());
}

void DemoArcadeLogger::Crashed() {
    // The ship may touch several things on its way down; the first contact is the crash.
    if (crashed_) return;
    // Not cleared again here; the next run's logger starts with it false.
    crashed_ = true;
    engine::Log::Info(fmt::format("[Arcade] crash at score {} (frame {})", Score(),
                                  engine::Time::frameCount()),
                      gameObject());
}

void DemoArcadeLogger::OnDestroy() {
    // An active canvas tells a finished run from other teardown. The remembered score is used
    // because Score() would give 0 if the score object had already gone.
    if (gameOverCanvas && gameOverCanvas->activeSelf())
        engine::Log::Info(fmt::format("[Arcade] game over at score {}, the scene reloads", shownScore_),
                          gameObject());
}

QV_REGISTER_TYPE(DemoArcadeLogger);

}  // namespace qvplay
