#pragma once
// Copies the reflected fields of one object onto another of the same class, base fields
// included. Fields that cannot be copied (owned objects) are left for the caller.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

namespace detail {

// std::vector declares its copy whatever its elements are, so look inside.
template <class F>
struct Copyable : std::is_copy_assignable<F> {};
template <class E, class A>
struct Copyable<std::vector<E, A>> : Copyable<E> {};

struct ReflectCollect {
    std::vector<const void*>& fields;
    template <class F>
    void operator()(const char*, F& field) {
        fields.push_back(&field);
    }
    template <class B>
    void Base(B& base) {
        if constexpr (Reflected<B>) base.Reflect(*this);
    }
};

struct ReflectAssign {
    const std::vector<const void*>& fields;
    std::size_t next = 0;
    template <class F>
    void operator()(const char*, F& field) {
        const F& from = *static_cast<const F*>(fields[next++]);
        if constexpr (Copyable<F>::value) field = from;
    }
    template <class B>
    void Base(B& base) {
        if constexpr (Reflected<B>) base.Reflect(*this);
    }
};

}  // namespace detail

template <class T>
void CopyReflected(const T& from, T& to) {
    if (&from == &to) return;
    std::vector<const void*> fields;
    detail::ReflectCollect collect{fields};
    const_cast<T&>(from).Reflect(collect);
    detail::ReflectAssign assign{fields};
    to.Reflect(assign);
}

}  // namespace engine
