#pragma once
// The set of enabled scene objects of one kind that the frame driver walks. Kept in the order
// the objects registered, so runs repeat exactly; objects may register or unregister while a
// pass walks the set (a character disabling itself in its own update): additions join after the
// walk, removals leave a gap that is closed once no walk is running.

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace QV {

template <class T>
class RegistrationSet {
public:
    // False when the object was already in the set.
    bool Add(T* item) {
        if (!item || Contains(item)) return false;
        items_.emplace_back(item);
        return true;
    }

    // False when the object was not in the set.
    bool Remove(T* item) {
        if (!item) return false;
        for (auto& slot : items_) {
            if (slot.get() == item) {
                slot = nullptr;
                hasGaps_ = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    bool Contains(const T* item) const {
        return std::any_of(items_.begin(), items_.end(),
                           [item](const engine::Ref<T>& r) { return r.get() == item; });
    }

    // Calls f on every live member present when the walk began.
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (T* item = items_[i].get()) {
                f(item);
            } else {
                hasGaps_ = true;  // destroyed without unregistering
            }
        }
        --walking_;
        Compact();
    }

    // The live members, for callers that want a list.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (const auto& r : items_) {
            if (T* item = r.get()) out.push_back(item);
        }
        return out;
    }

    int Count() const {
        return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                              [](const engine::Ref<T>& r) { return r.get() != nullptr; }));
    }
    void Clear() {
        for (auto& slot : items_) slot = nullptr;
        hasGaps_ = true;
        Compact();
    }

private:
    void Compact() {
        if (walking_ > 0 || !hasGaps_) return;
        std::erase_if(items_, [](const engine::Ref<T>& r) { return !r; });
        hasGaps_ = false;
    }

    std::vector<engine::Ref<T>> items_;
    int walking_ = 0;
    bool hasGaps_ = false;
};

}  // namespace QV
