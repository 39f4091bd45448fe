#pragma once
// Each scene a game asks for has its images decoded on a worker thread while the frames before
// it opens go on (a loading scene's, or the one of the request), so that the frame that opens
// the scene takes them decoded. Its preloader is the one image loads consult while it lives.

#include "engine/core/GameData.h"
#include "engine/render/ImagePreloader.h"

namespace engine {
class SceneManager;
}

namespace qvplay {

class ScenePreloads {
public:
    explicit ScenePreloads(const engine::GameData& game);
    ~ScenePreloads();
    ScenePreloads(const ScenePreloads&) = delete;
    ScenePreloads& operator=(const ScenePreloads&) = delete;

    // Before each frame: starts on a scene newly asked for, and drops what an open scene left.
    void Watch(const engine::SceneManager& scenes);

private:
    const engine::GameData& game_;
    engine::ImagePreloader preloader_;
    // The build index being preloaded, until its scene is open and the leftovers are gone.
    int preloading_ = -1;
};

}  // namespace qvplay
