#pragma once
// The build list, the loaded scenes, the active scene and the persistent scene. Loads are
// applied at the start of the next frame, never in the middle of one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // Fills a new scene with its objects (without running their callbacks); false when the
    // scene's data is missing or malformed (the populator has logged why).
    using Populator = std::function<bool(Scene&)>;

    SceneManager();
    ~SceneManager();

    void SetBuildList(std::vector<std::string> names);
    void SetPopulator(Populator populator) { populator_ = std::move(populator); }
    // Frames a background load spends below 0.9 before it can activate.
    void SetBackgroundLoadFrames(int frames) { backgroundLoadFrames_ = frames < 1 ? 1 : frames; }

    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    int GetBuildIndex(std::string_view name) const;
    std::string GetSceneNameByBuildIndex(int index) const;

    // Requests: both check the build list at once and apply at the start of the next frame.
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    bool UnloadScene(Scene* scene);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int index) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    // The scenes objects live in, in load order, then the persistent scene when it exists.
    const std::vector<Scene*>& LoadedScenes() const { return loadedView_; }
    Scene* PersistentScene();

    // Moves a root object to the persistent scene, or between scenes.
    void DontDestroyOnLoad(GameObject* root);
    bool MoveGameObjectToScene(GameObject* root, Scene* scene);
    // A scene for objects made when none is loaded, so that they still get their callbacks.
    Scene* SceneForNewObjects();

    // Called by the host at the start of each frame.
    void ApplyPending();
    bool HasPendingWork() const { return !requests_.empty(); }
    // A load of this scene was asked for and has not been applied yet.
    bool IsLoadPending(int buildIndex) const;

    Event<void(Scene*, LoadSceneMode)> sceneLoaded;
    Event<void(Scene*)> sceneUnloaded;
    Event<void(Scene*, Scene*)> activeSceneChanged;

private:
    struct Request {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;  // null for an immediate load
    };

    bool Enqueue(int buildIndex, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
    void Activate(const Request& request);
    void UnloadNow(Scene* scene);
    void RebuildView();

    std::vector<std::string> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Scene*> loadedView_;
    std::vector<Request> requests_;
    Populator populator_;
    Scene* active_ = nullptr;
    int backgroundLoadFrames_ = 3;
};

}  // namespace engine
