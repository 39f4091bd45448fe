#pragma once
// Delivers an event to the handlers of an object: every enabled component of the object that
// implements the handler is called. ExecuteHierarchy bubbles: it delivers to the nearest
// object from the target upwards that can take it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    template <class Handler>
    static bool CanHandle(const GameObject* target) {
        if (!target || !target->activeInHierarchy()) return false;
        for (const auto& c : target->components()) {
            if (dynamic_cast<Handler*>(c.get()) && Live(c.get())) return true;
        }
        return false;
    }

    // True when at least one handler ran.
    template <class Handler, class Call>
    static bool Execute(GameObject* target, Call&& call) {
        if (!target || !target->activeInHierarchy()) return false;
        // Collected first: a handler may add or remove components.
        std::vector<Ref<Component>> found;
        for (const auto& c : target->components()) {
            if (dynamic_cast<Handler*>(c.get()) && Live(c.get())) found.emplace_back(c.get());
        }
        for (auto& c : found) {
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && Live(c.get())) call(*h);
        }
        return !found.empty();
    }

    // The nearest object from target upwards with a handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        for (GameObject* g = target; g; g = g->parent()) {
            if (CanHandle<Handler>(g)) return g;
        }
        return nullptr;
    }

    // Delivers to that object; returns it (null when nothing took the event).
    template <class Handler, class Call>
    static GameObject* ExecuteHierarchy(GameObject* target, Call&& call) {
        GameObject* handler = GetEventHandler<Handler>(target);
        if (handler) Execute<Handler>(handler, call);
        return handler;
    }

private:
    static bool Live(const Component* c) {
        const auto* b = dynamic_cast<const Behaviour*>(c);
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace engine
