#pragma once
// Base of everything that can be destroyed: scene objects, components and assets.

#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed, so a Ref
// can tell without touching freed memory.
struct Anchor {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    // The live object with this instance ID; null once it is detached or gone.
    static Object* FindByInstanceID(int instanceID);

    // True once Destroy has been asked for (the object stays present until the end of frame).
    bool IsDestroyPending() const { return destroyPending_; }
    void MarkDestroyPending() { destroyPending_ = true; }

    // Called when the object is really going away: every Ref to it reads as empty from now.
    void Detach();

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
    int instanceId_;
    bool destroyPending_ = false;
};

}  // namespace engine
