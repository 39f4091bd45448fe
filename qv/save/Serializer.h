#pragma once
// Finding scene components by persistent identity, for records and links that name objects by
// their ConstantID.

#include "engine/core/GameObject.h"
#include "qv/core/ConstantID.h"

namespace QV {

class Serializer {
public:
    Serializer() = delete;

    // The T on the object whose ConstantID is constantID. Under a given root the root and its
    // children come first, inactive ones included: copies of one template share their
    // identities, so the copy at hand must win over the others; then the registered
    // identities. None for ID 0.
    template <class T>
    static T* GetGameObjectComponent(int constantID, const engine::GameObject* root = nullptr);

private:
    template <class T>
    static T* FindUnder(int constantID, const engine::GameObject& object);
};

template <class T>
T* Serializer::FindUnder(int constantID, const engine::GameObject& object) {
    if (const auto* id = object.GetComponent<ConstantID>(); id && id->constantID == constantID) {
        if (T* found = object.GetComponent<T>()) return found;
    }
    for (const auto& child : object.children()) {
        if (T* found = FindUnder<T>(constantID, *child)) return found;
    }
    return nullptr;
}

template <class T>
T* Serializer::GetGameObjectComponent(int constantID, const engine::GameObject* root) {
    if (constantID == 0) return nullptr;
    if (root) {
        if (T* found = FindUnder<T>(constantID, *root)) return found;
    }
    return ConstantID::GetComponent<T>(constantID);
}

}  // namespace QV
