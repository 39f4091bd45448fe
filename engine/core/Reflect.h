#pragma once
// One list of fields per data class, visited by every format.
//
// A class lists its fields once, in declaration order:
//
//     template <class V> void Reflect(V& v) {
//         QV_BASE(Action);          // for a derived class: where the base's fields go
//         QV_FIELD(speed);
//         QV_FIELD(label);
//     }
//
// QV_FIELD(x) calls v("x", x); QV_BASE(B) calls v.template Base<B>(base part of *this).
// Each format decides where inherited members go (the binary record format writes a class's
// own members before its base's; XML writes the base's first), so a visitor's Base() is free
// to defer the base's fields.
//
// Enumerations carry a table of (value, name) beside their declaration:
//
//     enum class GameState { Normal, Cutscene };
//     QV_ENUM_TABLE(GameState, {GameState::Normal, "Normal"}, {GameState::Cutscene, "Cutscene"})
//
// A bit set says so beside its table, so that combinations of its values are accepted:
//
//     QV_ENUM_FLAGS(FlagsGameState)

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    const char* name;
};

// An enumeration with a table found by argument-dependent lookup.
template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumTable(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

// Stand-in visitor used only to detect Reflect(V&).
struct ReflectProbe {
    template <class T>
    void operator()(const char*, T&) {}
    template <class B>
    void Base(B&) {}
};

template <class T>
concept Reflected = requires(T& t, ReflectProbe& v) { t.Reflect(v); };

template <ReflectedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
    return EnumTable(E{});
}

// The name of a value, or empty when the value is not in the table.
template <ReflectedEnum E>
std::string_view EnumName(E value) {
    for (const auto& e : EnumEntries<E>()) {
        if (e.value == value) return e.name;
    }
    return {};
}

// An enumeration whose values are bits that combine (QV_ENUM_FLAGS).
template <class E>
concept FlagEnum = ReflectedEnum<E> && requires(E e) {
    { EnumIsFlagSet(e) } -> std::convertible_to<bool>;
};

// Whether the value is one the enumeration knows: a value of its table or, for a bit set,
// any combination of the bits its table names.
template <ReflectedEnum E>
bool EnumHasValue(E value) {
    using U = std::underlying_type_t<E>;
    if constexpr (FlagEnum<E>) {
        U known = 0;
        for (const auto& e : EnumEntries<E>()) known |= static_cast<U>(e.value);
        return (static_cast<U>(value) & ~known) == 0;
    } else {
        for (const auto& e : EnumEntries<E>()) {
            if (e.value == value) return true;
        }
        return false;
    }
}

template <ReflectedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : EnumEntries<E>()) {
        if (name == e.name) return e.value;
    }
    return std::nullopt;
}

}  // namespace engine

#define QV_FIELD(field) v(#field, field)
#define QV_BASE(B) v.template Base<B>(static_cast<B&>(*this))

#define QV_ENUM_TABLE(E, ...)                                                      \
    inline std::span<const ::engine::EnumEntry<E>> EnumTable(E) {                  \
        static constexpr ::engine::EnumEntry<E> kEntries[] = {__VA_ARGS__};        \
        return kEntries;                                                           \
    }

#define QV_ENUM_FLAGS(E) \
    inline constexpr bool EnumIsFlagSet(E) { return true; }
