/*
 * GameOver freezes time and goes straight on to RestartGame, which loads the active scene again by
 * its build index.
 */
#include "game/FlappyGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/FlappyMusic.h"

namespace Game {

engine::Ref<FlappyGameManager> FlappyGameManager::instance;
// FlappyMusic has its code in its header, so its static member gets its single definition here.
engine::Ref<FlappyMusic> FlappyMusic::instance;

void FlappyGameManager::Awake() {
    if (!instance) instance = this;
    // The time scale outlasts the scene, so the zero set by GameOver must be undone here or the
    // reloaded run would stand still.
    engine::Time::timeScale(1.0f);
}

void FlappyGameManager::GameOver() {
    if (_gameOverCanvas) _gameOverCanvas->SetActive(true);
    engine::Time::timeScale(0.0f);
    RestartGame();
}

void FlappyGameManager::RestartGame() {
    engine::Host* host = engine::Host::Current();
    if (!host) return;
    if (engine::Scene* scene = host->scenes().GetActiveScene())
        host->scenes().LoadScene(scene->buildIndex());
}

}  // namespace Game
