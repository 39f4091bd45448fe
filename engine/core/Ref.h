/*
 * Pairs a raw pointer with the target's shared anchor and goes through get() for each read, so the
 * pointer is handed out only while the anchor still has a target.
 */
#pragma once
// A non-owning link to an Object. It reads as empty from the moment its target is destroyed
// and never dangles. "Present" means a non-empty Ref.

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        // Going through get() makes a Ref to a destroyed target convert to an empty one.
        Reset(other.get());
    }

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* get() const { return (anchor_ && anchor_->target) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        // Two Refs whose targets are gone both give null here and so compare equal.
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    void Reset(T* target) {
        ptr_ = target;
        if (target) {
            // The cast needs T to be complete and derived from Object wherever a Ref is set from a
            // pointer.
            anchor_ = static_cast<const Object*>(target)->anchor();
        } else {
            anchor_.reset();
        }
    }

    T* ptr_ = nullptr;
    std::shared_ptr<detail::Anchor> anchor_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
