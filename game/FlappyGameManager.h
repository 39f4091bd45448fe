#pragma once
// Ends a run of the pipe game: shows the game-over canvas, stops time and reloads the scene.

#include "engine/core/Behaviour.h"
#include "engine/core/MessageEvent.h"
#include "engine/core/Ref.h"

namespace Game {

class FlappyGameManager : public engine::Behaviour {
public:
    // The live one; a destroyed instance (the reload destroys it) is replaced by the next.
    static engine::Ref<FlappyGameManager> instance;

    engine::Ref<engine::GameObject> _gameOverCanvas;
    engine::MessageEvent onGameOver;

    void Awake() override;
    void GameOver();
    void RestartGame();

    QV_MESSAGES(FlappyGameManager, QV_MESSAGE(FlappyGameManager, GameOver),
                QV_MESSAGE(FlappyGameManager, RestartGame))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_gameOverCanvas);
        QV_FIELD(onGameOver);
    }
};

}  // namespace Game
