/*
 * Start fills both labels, and both scoring messages go through Add, which keeps the labels and
 * the stored best in step.
 */
#include "game/FlappyScore.h"

#include <string>

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"

namespace Game {

engine::Ref<FlappyScore> FlappyScore::instance;

void FlappyScore::Awake() {
    if (!instance) instance = this;
}

void FlappyScore::Start() {
    if (_currentScoreText) _currentScoreText->text = std::to_string(_score);
    if (_highScoreText)
        _highScoreText->text = std::to_string(engine::Preferences::GetInt("HighScore", 0));
}

void FlappyScore::Add(int points) {
    _score += points;
    if (_currentScoreText) _currentScoreText->text = std::to_string(_score);
    // Only a higher score is stored: with a best of 10, going from 8 to 13 writes 13, while
    // reaching exactly 10 writes nothing.
    if (engine::Preferences::GetInt("HighScore", 0) < _score) {
        engine::Preferences::SetInt("HighScore", _score);
        if (_highScoreText) _highScoreText->text = std::to_string(_score);
    }
}

}  // namespace Game
