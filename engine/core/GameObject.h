#pragma once
// An object in a scene: it owns its Transform, its other components and its child objects.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Component;
class Transform;
class Scene;

// Defined with Behaviour (engine/core/Behaviour.h), which a behaviour's class includes.
template <class T>
constexpr unsigned char FramePassesOf();

// A new T; a behaviour is told which frame passes its class takes part in.
template <class T>
std::unique_ptr<T> MakeComponentObject() {
    auto made = std::make_unique<T>();
    if constexpr (std::is_base_of_v<Behaviour, T>) made->framePasses(FramePassesOf<T>());
    return made;
}

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(MakeComponentObject<T>()));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    // The first component that is a T. Lookups are asked every frame (a UI element's rect,
    // its canvas, a collider's body), so each type's answer is kept until the list changes.
    template <class T>
    T* GetComponent() const {
        if (dying_) return FirstComponent<T>();
        for (const Lookup& l : lookups_) {
            if (l.type == &typeid(T)) return static_cast<T*>(l.found);
        }
        T* found = FirstComponent<T>();
        lookups_.push_back({&typeid(T), found});
        return found;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        if (!GetComponent<T>()) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parent()) {
            if (!includeInactive && !g->activeInHierarchy()) continue;
            if (auto* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents<T>(out);
        for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }

    // Calls the named handler on every enabled-or-not behaviour of this object that lists it.
    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Finds an active object by name in the loaded scenes ("a/b" walks children).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    // Host-side plumbing: ownership moves between scenes and parents.
    std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    void SetScene(Scene* scene);
    std::unique_ptr<Component> ReleaseComponent(Component* component);

    // Runs Awake/OnEnable/OnDisable on this object and its children to match what they now
    // should be; called after activation changes, loading and re-parenting.
    void RefreshActiveState();

private:
    // A GetComponent answer: the type asked for and what it found (null for none).
    struct Lookup {
        const std::type_info* type;
        void* found;
    };

    template <class T>
    T* FirstComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    // Lifecycle callbacks run only for objects that sit in a scene: templates and objects
    // still being built stay inert.
    bool IsLive() const { return scene_ != nullptr; }
    bool SendMessageHere(std::string_view method, const MessageArg& arg);

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    // While the components are destroyed, their types are not what they were: no answers kept.
    bool dying_ = false;
    // Answers of GetComponent, forgotten whenever a component is added or removed.
    mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
