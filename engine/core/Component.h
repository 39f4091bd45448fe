/*
 * Ties a component to its game object and forwards lookups of sibling, parent and child components
 * to it. The class needs only a forward declaration of GameObject; the template bodies call into
 * it, so they follow below, after its header is included. Without a game object the single lookups
 * give null.
 */
#pragma once
// A part of a game object. Plain components (Transform) have no callbacks; scripts derive
// from Behaviour.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;

    // Ends the QV_BASE chain of derived classes; nothing here is reflected.
    template <class V>
    void Reflect(V&) {}

private:
    friend class GameObject;
    // Not owned; null until GameObject, a friend, sets it.
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
void Component::GetComponents(std::vector<T*>& out) const {
    // `out` stays as it was without a game object.
    if (gameObject_) gameObject_->GetComponents<T>(out);
}

}  // namespace engine
