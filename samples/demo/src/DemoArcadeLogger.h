#pragma once
// Sample script: tells the pipe game's story in the log. Each run (the scene reloads after a
// game over) announces itself with the kept best score; points, taps and the first crash of a
// run are logged as they come, and a run that ends on the game-over canvas says so.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qvplay {

class DemoArcadeLogger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ship;
    engine::Ref<engine::GameObject> gameOverCanvas;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Tapped();
    void Crashed();

    QV_MESSAGES(DemoArcadeLogger, QV_MESSAGE(DemoArcadeLogger, Tapped),
                QV_MESSAGE(DemoArcadeLogger, Crashed))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(ship);
        QV_FIELD(gameOverCanvas);
    }

private:
    int shownScore_ = 0;
    bool crashed_ = false;
};

}  // namespace qvplay
