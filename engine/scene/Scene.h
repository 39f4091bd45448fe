#pragma once
// A loaded scene: it owns its root objects, in the order they were added.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

class Scene : public Object {
public:
    Scene(std::string sceneName, int buildIndex);
    ~Scene() override;

    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return isLoaded_; }
    void isLoaded(bool value) { isLoaded_ = value; }
    // The scene that carries objects kept across loads has no build index.
    bool IsPersistent() const { return persistent_; }
    void MarkPersistent() { persistent_ = true; }

    const std::deque<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;
    int RootIndexOf(const GameObject* g) const;

    GameObject* AdoptRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* root);
    // Destroys every root now (the scene is being unloaded).
    void DestroyAllRoots();

private:
    // A deque: unloading destroys the roots first to last, and each leaves from the front in
    // constant time.
    std::deque<std::unique_ptr<GameObject>> roots_;
    int buildIndex_;
    bool isLoaded_ = false;
    bool persistent_ = false;
};

}  // namespace engine
