#pragma once
// What clips and tracks see while a director builds its graph: the director that owns it,
// its object, and the scene references the director resolves by name.

#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class PlayableDirector;

class PlayableGraph {
public:
    explicit PlayableGraph(PlayableDirector* director = nullptr) : director_(director) {}

    PlayableDirector* director() const { return director_; }
    // The scene object the director keeps under a name, or none.
    Object* Resolve(const std::string& name) const;

    // The object itself when it is a T, else the T on it (or on the component's object).
    template <class T>
    static T* As(Object* object) {
        if (!object) return nullptr;
        if (auto* typed = dynamic_cast<T*>(object)) return typed;
        if constexpr (std::is_base_of_v<Component, T>) {
            GameObject* holder = dynamic_cast<GameObject*>(object);
            if (!holder) {
                if (auto* component = dynamic_cast<Component*>(object))
                    holder = component->gameObject();
            }
            if (!holder) return nullptr;
            // The transform is owned by its object apart from the components.
            if constexpr (std::is_same_v<T, Transform>) return holder->transform();
            return holder->GetComponent<T>();
        }
        return nullptr;
    }

private:
    PlayableDirector* director_ = nullptr;
};

// A link from an asset to a scene object: assets cannot name scene objects themselves, so
// the clip names a reference that the playing director resolves.
template <class T>
struct ExposedReference {
    std::string exposedName;

    T* Resolve(const PlayableGraph& graph) const {
        return PlayableGraph::As<T>(graph.Resolve(exposedName));
    }

    template <class V>
    void Reflect(V& v) {
        v("exposedName", exposedName);
    }
};

}  // namespace engine
