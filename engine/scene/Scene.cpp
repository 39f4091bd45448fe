#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"

namespace engine {

Scene::Scene(std::string sceneName, int buildIndex) : buildIndex_(buildIndex) {
    name = std::move(sceneName);
}

Scene::~Scene() { roots_.clear(); }

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& r : roots_) out.push_back(r.get());
}

int Scene::RootIndexOf(const GameObject* g) const {
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == g) return static_cast<int>(i);
    }
    return -1;
}

GameObject* Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    if (!root) return nullptr;
    GameObject* raw = root.get();
    raw->SetScene(this);
    roots_.push_back(std::move(root));
    return raw;
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [root](const auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::DestroyAllRoots() {
    // First to last, each root while it is still the first: OnDestroy handlers may move or
    // destroy other roots, and the objects not reached yet stay findable in the scene. Roots
    // added meanwhile go with the rest at the end.
    Host* host = Host::Current();
    const size_t count = roots_.size();
    for (size_t done = 0; done < count && !roots_.empty(); ++done) {
        GameObject* g = roots_.front().get();
        if (host) host->DestroyImmediate(g);
        if (!roots_.empty() && roots_.front().get() == g) roots_.pop_front();  // not released
    }
    roots_.clear();
}

}  // namespace engine
