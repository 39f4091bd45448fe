#pragma once
// Searches over every loaded scene (and the persistent one), in load and file order.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace detail {
template <class T, class Visit>
bool VisitComponents(GameObject& g, bool activeOnly, Visit& visit) {
    if (activeOnly && !g.activeInHierarchy()) return false;
    for (const auto& c : g.components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            if (visit(t)) return true;
        }
    }
    for (const auto& child : g.children()) {
        if (VisitComponents<T>(*child, activeOnly, visit)) return true;
    }
    return false;
}

template <class T, class Visit>
void VisitLoaded(bool activeOnly, Visit visit) {
    Host* host = Host::Current();
    if (!host) return;
    for (Scene* s : host->scenes().LoadedScenes()) {
        for (const auto& root : s->roots()) {
            if (VisitComponents<T>(*root, activeOnly, visit)) return;
        }
    }
}
}  // namespace detail

// The first component of type T (or derived) in the loaded scenes.
template <class T>
T* FindFirst(bool activeOnly = true) {
    T* found = nullptr;
    detail::VisitLoaded<T>(activeOnly, [&found](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> FindAll(bool activeOnly = true) {
    std::vector<T*> all;
    detail::VisitLoaded<T>(activeOnly, [&all](T* t) {
        all.push_back(t);
        return false;
    });
    return all;
}

}  // namespace engine
