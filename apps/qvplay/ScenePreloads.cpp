/*
 * Turns pending scene loads into image preloads, starting at most one per call and keeping its
 * build index in preloading_ between calls.
 */
#include "apps/qvplay/ScenePreloads.h"

#include "engine/scene/SceneManager.h"

namespace qvplay {

ScenePreloads::ScenePreloads(const engine::GameData& game) : game_(game) {
    engine::ImagePreloader::SetCurrent(&preloader_);
}

ScenePreloads::~ScenePreloads() {
    // Another instance may have installed its own preloader since, and that one must stay current.
    if (engine::ImagePreloader::Current() == &preloader_) engine::ImagePreloader::SetCurrent(nullptr);
}

void ScenePreloads::Watch(const engine::SceneManager& scenes) {
    // With nothing pending, a false Release keeps the index, so the next call tries again.
    if (!scenes.HasPendingWork()) {
        // The scene is open: what it did not take goes, once the worker is done.
        if (preloading_ >= 0 && preloader_.Release()) preloading_ = -1;
        return;
    }
    for (int index = 0; index < scenes.sceneCountInBuildSettings(); ++index) {
        if (index == preloading_ || !scenes.IsLoadPending(index)) continue;
        preloading_ = index;
        preloader_.Preload(game_.ScenePath(scenes.GetSceneNameByBuildIndex(index)),
                           game_.ResourcesPath());
        return;
    }
}

}  // namespace qvplay
