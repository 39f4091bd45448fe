/*
 * Turns load requests into live scenes and keeps track of which scene is active. A request is
 * checked against the build list, queued in `requests_`, and carried out by `ApplyPending`, which
 * calls `Activate` to fill, list and wake the scene. `scenes_` owns the loaded scenes in load
 * order, while `persistent_` is held apart so that single loads and `UnloadScene` pass it by.
 * `loadedView_` mirrors both as raw pointers, so a change to either must be followed by
 * `RebuildView`. Events are raised after the state they report has been updated, and their
 * listeners may queue further loads.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() {
    // Unload in reverse so later scenes, which may link to earlier ones, go first.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) (*it)->DestroyAllRoots();
    // The persistent scene goes last, while the manager's members still exist for objects being
    // torn down.
    if (persistent_) persistent_->DestroyAllRoots();
}

void SceneManager::SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }

// Names match exactly and the first duplicate wins; -1 stands for not found.
int SceneManager::GetBuildIndex(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string SceneManager::GetSceneNameByBuildIndex(int index) const {
    if (index < 0 || index >= sceneCountInBuildSettings()) return {};
    return buildList_[static_cast<size_t>(index)];
}

// The one gate into the queue: indexes are validated here so `Activate` can use them unchecked. A
// null `op` marks an immediate load, which never waits behind background ones.
bool SceneManager::Enqueue(int buildIndex, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return false;
    }
    if (op) op->sceneName_ = buildList_[static_cast<size_t>(buildIndex)];
    requests_.push_back({buildIndex, mode, std::move(op)});
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Enqueue(buildIndex, mode, nullptr);
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = GetBuildIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not in the build list");
        return false;
    }
    return Enqueue(index, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // The caller and the queued request share one operation, which is how progress and
    // cancellation pass between them. A rejected index gives null instead of an operation that
    // would never finish.
    return Enqueue(buildIndex, mode, op) ? op : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    const int index = GetBuildIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

bool SceneManager::IsLoadPending(int buildIndex) const {
    for (const Request& request : requests_) {
        if (request.buildIndex == buildIndex) return true;
    }
    return false;
}

void SceneManager::ApplyPending() {
    // Work on a snapshot: activating a scene runs callbacks that may ask for more loads,
    // which wait for the next frame.
    std::vector<Request> work;
    // Swapping leaves `requests_` empty, so a load queued from a callback can't disturb the vector
    // being walked.
    work.swap(requests_);
    std::vector<Request> keep;
    // Set once a background load has to wait; those behind it then keep their place without
    // gaining frames. Immediate loads still go through.
    bool backgroundBlocked = false;
    for (auto& request : work) {
        if (!request.operation) {
            Activate(request);
            continue;
        }
        AsyncOperation& op = *request.operation;
        // Tested before the blocked check, so a cancelled load is dropped even while it stands
        // behind a waiting one.
        if (op.cancelled_) continue;
        if (backgroundBlocked) {
            keep.push_back(std::move(request));
            continue;
        }
        // With the default 3 frames, progress reads 0.3, then 0.6, then 0.9, and the third call
        // can also activate the scene. While `allowSceneActivation` is false, the load stays at
        // 0.9 and holds back later background loads.
        if (op.framesLoading_ < backgroundLoadFrames_) {
            ++op.framesLoading_;
            // Exactly 0.9 once loaded, so callers can compare against it.
            op.progress_ = op.framesLoading_ >= backgroundLoadFrames_
                               ? 0.9f
                               : 0.9f * static_cast<float>(op.framesLoading_) /
                                     static_cast<float>(backgroundLoadFrames_);
        }
        if (op.framesLoading_ >= backgroundLoadFrames_ && op.allowSceneActivation) {
            Activate(request);
            op.progress_ = 1.0f;
            op.isDone_ = true;
            // Runs after progress and `isDone_` are final, so the callback sees a finished
            // operation.
            if (op.completed) op.completed(op);
            continue;
        }
        // Background loads finish in the order they were asked for.
        backgroundBlocked = true;
        keep.push_back(std::move(request));
    }
    // Requests made during this pass go behind the ones kept from before, preserving the order of
    // asking.
    for (auto& r : requests_) keep.push_back(std::move(r));
    requests_.swap(keep);
}

void SceneManager::Activate(const Request& request) {
    const std::string& sceneName = buildList_[static_cast<size_t>(request.buildIndex)];
    auto scene = std::make_unique<Scene>(sceneName, request.buildIndex);
    // Filling comes before any unloading, so when the populator fails, the scenes already loaded
    // stay as they were. With no populator set, the scene starts empty.
    if (populator_ && !populator_(*scene)) {
        Log::Error("Scene '" + sceneName + "' could not be loaded");
        return;
    }
    if (request.mode == LoadSceneMode::Single) {
        // `UnloadNow` erases from `scenes_`, so the loop walks a copy of the pointers. If A
        // (active) and B are loaded, unloading A makes B active for a moment, and unloading B
        // leaves none.
        std::vector<Scene*> old;
        for (auto& s : scenes_) old.push_back(s.get());
        for (Scene* s : old) UnloadNow(s);
    }
    Scene* raw = scene.get();
    // Must come before `SetActiveScene`, which refuses a scene that isn't loaded.
    raw->isLoaded(true);
    scenes_.push_back(std::move(scene));
    RebuildView();
    if (request.mode == LoadSceneMode::Single || !active_) SetActiveScene(raw);

    // Objects wake only now, when the scene is listed and, for a single load, active, so their
    // callbacks can find it. `sceneLoaded` follows once the roots have been refreshed.
    std::vector<GameObject*> roots;
    raw->GetRootGameObjects(roots);
    for (GameObject* g : roots) {
        const Ref<GameObject> alive(g);
        if (alive) g->RefreshActiveState();
    }
    sceneLoaded.Raise(raw, request.mode);
}

void SceneManager::UnloadNow(Scene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    // Objects are destroyed while their scene is still listed and marked loaded.
    scene->DestroyAllRoots();
    scene->isLoaded(false);
    // Keeps the scene alive until this method returns, so `sceneUnloaded` listeners receive a
    // valid pointer.
    auto owned = std::move(*it);
    scenes_.erase(it);
    RebuildView();
    if (active_ == scene) {
        Scene* next = scenes_.empty() ? nullptr : scenes_.front().get();
        // Cleared first so that `activeSceneChanged` reports null as the old scene, not the one
        // being unloaded. If no scene remains, the event isn't raised.
        active_ = nullptr;
        if (next) SetActiveScene(next);
    }
    sceneUnloaded.Raise(scene);
}

bool SceneManager::UnloadScene(Scene* scene) {
    if (!scene || scene == persistent_.get()) return false;
    // The persistent scene isn't in `scenes_`, so it doesn't count as another loaded scene here.
    if (scenes_.size() == 1 && scenes_.front().get() == scene) {
        Log::Warning("Unloading the last loaded scene is not supported");
        return false;
    }
    UnloadNow(scene);
    return true;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded() || scene == persistent_.get()) return false;
    Scene* old = active_;
    // Choosing the scene that is already active succeeds without raising the event.
    if (old == scene) return true;
    active_ = scene;
    activeSceneChanged.Raise(old, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int index) const {
    for (const auto& s : scenes_) {
        if (s->buildIndex() == index) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return scenes_[static_cast<size_t>(index)].get();
}

// Made on first use with build index -1, which no build list entry has. Lookups by name or index
// and `sceneCount` don't see it.
Scene* SceneManager::PersistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        persistent_->MarkPersistent();
        persistent_->isLoaded(true);
        RebuildView();
    }
    return persistent_.get();
}

// The fallback scene joins `scenes_` like a loaded one, so the next successful single load unloads
// it.
Scene* SceneManager::SceneForNewObjects() {
    if (active_) return active_;
    auto scene = std::make_unique<Scene>("Untitled", -1);
    scene->isLoaded(true);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    RebuildView();
    SetActiveScene(raw);
    return raw;
}

void SceneManager::DontDestroyOnLoad(GameObject* root) {
    if (!root) return;
    if (root->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects", root);
        return;
    }
    MoveGameObjectToScene(root, PersistentScene());
}

// Ownership passes from one scene to the other through `owned`. Only roots can move, since a child
// isn't a scene's own to release; if the release yields nothing, the target is left untouched.
bool SceneManager::MoveGameObjectToScene(GameObject* root, Scene* scene) {
    if (!root || !scene || root->parent()) return false;
    Scene* from = root->scene();
    if (from == scene) return true;
    std::unique_ptr<GameObject> owned = from ? from->ReleaseRoot(root) : nullptr;
    if (!owned) return false;
    scene->AdoptRoot(std::move(owned));
    return true;
}

// `LoadedScenes` hands out this vector by reference, so a rebuild changes what its holders see and
// invalidates their iterators.
void SceneManager::RebuildView() {
    loadedView_.clear();
    for (auto& s : scenes_) loadedView_.push_back(s.get());
    if (persistent_) loadedView_.push_back(persistent_.get());
}

}  // namespace engine
