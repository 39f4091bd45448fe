#pragma once
// Two colliders that touch or overlap, the lower address first, so that a pair reads the same
// whichever side found it.

#include <cstdint>
#include <functional>

namespace engine {

template <class C>
struct ColliderPair {
    const C* a = nullptr;
    const C* b = nullptr;
    bool operator==(const ColliderPair&) const = default;

    static ColliderPair Of(const C* x, const C* y) {
        return x < y ? ColliderPair{x, y} : ColliderPair{y, x};
    }
};

struct ColliderPairHash {
    template <class C>
    size_t operator()(const ColliderPair<C>& p) const {
        const auto a = reinterpret_cast<std::uintptr_t>(p.a);
        const auto b = reinterpret_cast<std::uintptr_t>(p.b);
        return std::hash<std::uintptr_t>()(a * 31u + b);
    }
};

}  // namespace engine
