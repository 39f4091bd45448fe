#pragma once
// The framework-drawn debug window: the game state, the options, scenes, player, camera,
// timers, input and running lists, and what is blocking play. Shown when the settings ask for
// it in a build; the player can drag it and it stays where dropped.

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class GUISkin;
}

namespace QV {

class StatusBox {
public:
    static engine::Rect debugWindowRect;
    // "SceneManagerSkin" of the game's resources, loaded on first use.
    static engine::Ref<engine::GUISkin> sceneManagerSkin;

    static void DrawDebugWindow();

private:
    static void StatusWindow(int windowID);
};

}  // namespace QV
