/*
 * Keeps the object tree and turns changes in it into lifecycle callbacks. An object owns its
 * components and children through unique pointers, while parent and scene are plain back pointers
 * that AdoptChild, ReleaseChild and SetScene maintain. RefreshActiveState compares the current
 * state with what each behaviour was last told and runs the callbacks that are due; it does
 * nothing until the object has a scene. Messages and the name and tag searches walk the same tree
 * and pass over inactive objects.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string objectName) {
    name = std::move(objectName);
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children go first so that nothing below us outlives its parent.
    children_.clear();
    // From here on GetComponent searches without storing, so a component's destructor cannot leave
    // behind a pointer to one that is being freed.
    dying_ = true;
    lookups_.clear();
    components_.clear();
}

Scene* GameObject::scene() const { return scene_; }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (!g->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveState();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (dynamic_cast<Transform*>(component.get())) {
        Log::Error("A game object has exactly one Transform", this);
        return nullptr;
    }
    component->gameObject_ = this;
    Component* added = component.get();
    components_.push_back(std::move(component));
    // Before the refresh, as Awake may ask for the new component and a remembered null would hide
    // it.
    lookups_.clear();
    if (IsLive()) RefreshActiveState();
    return added;
}

std::unique_ptr<Component> GameObject::ReleaseComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end() || component == transform_) return nullptr;
    auto owned = std::move(*it);
    components_.erase(it);
    lookups_.clear();
    return owned;
}

void GameObject::RefreshActiveState() {
    if (!IsLive()) return;
    // A callback may destroy this object, so self is tested after each one before a member is
    // touched.
    const Ref<GameObject> self(this);
    // Index loop: Awake and OnEnable may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b || b->IsDestroyPending()) continue;
        const Ref<Behaviour> keep(b);
        const bool active = activeInHierarchy();
        if (active && !b->awoken_) {
            // Set before Awake runs: if Awake adds a component or changes activation, the nested
            // refresh must not wake this behaviour again.
            b->awoken_ = true;
            if (Host* host = Host::Current()) host->RegisterBehaviour(b);
            b->Awake();
            if (!self || !keep) return;
        }
        // Worked out anew because Awake may have switched things off. If it calls
        // SetActive(false), want is false here and OnEnable does not run.
        const bool want = activeInHierarchy() && b->enabled_ && b->awoken_;
        if (want && !b->enabledState_) {
            b->enabledState_ = true;
            b->OnEnable();
        } else if (!want && b->enabledState_) {
            b->enabledState_ = false;
            b->OnDisable();
        }
        if (!self) return;
        // Depends on the object's activity alone: a disabled behaviour on an active object keeps
        // its routines.
        if (!activeInHierarchy() && keep) b->StopAllRoutines();
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActiveState();
        if (!self) return;
    }
}

// Each behaviour gets the message at most once, by the first matching entry of its table, but
// several behaviours on the object can receive it.
bool GameObject::SendMessageHere(std::string_view method, const MessageArg& arg) {
    bool received = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b) continue;
        for (const auto& handler : b->GetMessageTable()) {
            if (method == handler.name) {
                handler.call(*b, arg);
                received = true;
                break;
            }
        }
    }
    return received;
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg,
                             SendMessageOptions options) {
    const bool received = activeInHierarchy() && SendMessageHere(method, arg);
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::Error("SendMessage " + std::string(method) + " has no receiver!", this);
    }
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg,
                                  SendMessageOptions options) {
    // The list grows while it is walked, giving breadth-first order: A with children B and C, and
    // D under B, yields A, B, C, D. It is complete before the first handler runs, so children
    // added by a handler are not reached.
    std::vector<GameObject*> targets{this};
    for (size_t i = 0; i < targets.size(); ++i) {
        for (const auto& c : targets[i]->children_) targets.push_back(c.get());
    }
    bool received = false;
    for (GameObject* g : targets) {
        // The call stands left of || so that it still runs once received is true.
        if (g->activeInHierarchy()) received = g->SendMessageHere(method, arg) || received;
    }
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::Error("BroadcastMessage " + std::string(method) + " has no receiver!", this);
    }
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

// With children A and B, index 1 puts the child between them; 2, 3 and -1 all put it last. No
// callbacks run here, so the caller follows with RefreshActiveState, as Host::Instantiate does.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    if (!child) return;
    child->parent_ = this;
    child->SetScene(scene_);
    if (index < 0 || index > static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

void GameObject::SetScene(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetScene(s);
}

namespace {

// For "a/b/c" the root has to be named a, and its Transform looks up "b/c".
GameObject* FindByPath(GameObject* root, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (root->name != first) return nullptr;
    if (slash == std::string_view::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

GameObject* FindDeep(GameObject* g, std::string_view name) {
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name == name) return g;
    for (const auto& c : g->children()) {
        if (auto* found = FindDeep(c.get(), name)) return found;
    }
    return nullptr;
}

GameObject* FindTagged(GameObject* g, std::string_view tag) {
    if (!g->activeInHierarchy()) return nullptr;
    if (g->tag == tag) return g;
    for (const auto& c : g->children()) {
        if (auto* found = FindTagged(c.get(), tag)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view objectName) {
    Host* host = Host::Current();
    if (!host) return nullptr;
    const bool isPath = objectName.find('/') != std::string_view::npos;
    for (Scene* s : host->scenes().LoadedScenes()) {
        for (const auto& root : s->roots()) {
            GameObject* found = isPath ? FindByPath(root.get(), objectName)
                                       : FindDeep(root.get(), objectName);
            // FindByPath does not look at the activity of what it finds, so that is tested here;
            // an inactive match lets the search go on with the next root.
            if (found && found->activeInHierarchy()) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    Host* host = Host::Current();
    if (!host) return nullptr;
    for (Scene* s : host->scenes().LoadedScenes()) {
        for (const auto& root : s->roots()) {
            if (auto* found = FindTagged(root.get(), t)) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
