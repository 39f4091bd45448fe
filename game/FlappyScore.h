#pragma once
// The pipe game's score and the best score kept in the preference store ("HighScore").

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Game {

class FlappyScore : public engine::Behaviour {
public:
    // The live one; a destroyed instance is replaced by the next one made.
    static engine::Ref<FlappyScore> instance;

    engine::Ref<engine::Text> _currentScoreText;
    engine::Ref<engine::Text> _highScoreText;
    int _score = 0;

    void Awake() override;
    void Start() override;
    void UpdateScore() { Add(1); }
    void UpdateScorePlusFive() { Add(5); }

    QV_MESSAGES(FlappyScore, QV_MESSAGE(FlappyScore, UpdateScore),
                QV_MESSAGE(FlappyScore, UpdateScorePlusFive))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_currentScoreText);
        QV_FIELD(_highScoreText);
        QV_FIELD(_score);
    }

private:
    void Add(int points);
};

}  // namespace Game
