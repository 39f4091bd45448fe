#pragma once
// Tells every enabled behaviour on a component's object about a physics event.

#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// The listeners are gathered before any is called, so a listener that adds or removes
// components does not disturb the walk. Each nesting depth keeps its own list (a listener may
// move something that raises another notice), and the lists keep their storage between
// steps, so a physics step does not allocate for its notices.
template <class F>
void NotifyBehaviours(Component* on, F call) {
    GameObject* object = on ? on->gameObject() : nullptr;
    if (!object || !object->activeInHierarchy()) return;
    static thread_local std::deque<std::vector<Ref<Behaviour>>> lists;
    static thread_local size_t depth = 0;
    if (lists.size() <= depth) lists.emplace_back();
    std::vector<Ref<Behaviour>>& listeners = lists[depth];
    listeners.clear();
    for (const auto& c : object->components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled())
            listeners.emplace_back(b);
    }
    struct Depth {
        size_t& d;
        explicit Depth(size_t& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } nested(depth);
    for (const Ref<Behaviour>& b : listeners) {
        if (b) call(*b);
    }
    listeners.clear();
}

}  // namespace engine
