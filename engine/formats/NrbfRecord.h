#pragma once
// What the binary record format needs to know about a record class, and how each member
// type of a record maps onto the reference serialiser's type information.
//
// A record class lists its members through Reflect (engine/core/Reflect.h) and names itself:
//
//     struct PlayerData {
//         static constexpr std::string_view kNrbfTypeName = "QV.PlayerData";
//         static constexpr bool kNrbfValueType = false;  // true for a C# struct (optional)
//         template <class V> void Reflect(V& v) { QV_FIELD(playerID); ... }
//     };
//
// An enumeration names itself beside its table: QV_NRBF_ENUM(Mood, "QV.Mood").
//
// Member types: int32_t, int64_t, float, double, bool, std::string (null reads as ""),
// enumerations (int-sized), value records (inline structs), class records (a plain member is
// never null; std::unique_ptr<T> or std::optional<T> may be), std::vector<T> (the generic
// list), NrbfArray<T> (a C# array), and std::optional<...> of a string, list or array for
// members that may be null.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

// The library every record class is written in: the framework assembly's full name.
inline constexpr std::string_view kNrbfLibraryName = "Quelvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The class library's own assembly, named inside generic list types of primitives and strings.
inline constexpr std::string_view kNrbfSystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A C# array member (std::vector stands for the generic list).
template <class T>
class NrbfArray : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// A member's type as the stream states it: the binary type, the primitive type of primitives
// and primitive arrays, and the class name of classes (in the record library) and system
// classes (full name).
struct NrbfMemberType {
    NrbfBinaryType binary = NrbfBinaryType::Primitive;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    std::string className;
    bool operator==(const NrbfMemberType&) const = default;
};

struct NrbfMember {
    std::string name;
    NrbfMemberType type;
};

namespace nrbf {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type { using Element = T; };
template <class T> struct IsArray : std::false_type {};
template <class T> struct IsArray<NrbfArray<T>> : std::true_type { using Element = T; };
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type { using Inner = T; };
template <class T> struct IsUniquePtr : std::false_type {};
template <class T> struct IsUniquePtr<std::unique_ptr<T>> : std::true_type { using Inner = T; };

template <class T>
concept Primitive = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, bool>;

template <class E>
concept Enum = std::is_enum_v<E> && requires(E e) {
    { NrbfEnumTypeName(e) } -> std::convertible_to<std::string_view>;
};

template <class T>
concept Record = Reflected<T> && requires {
    { T::kNrbfTypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
constexpr bool IsValueRecord() {
    if constexpr (requires { T::kNrbfValueType; }) return T::kNrbfValueType;
    return false;
}

template <class T>
concept Struct = Record<T> && IsValueRecord<T>();
template <class T>
concept Class = Record<T> && !IsValueRecord<T>();

template <Primitive T>
constexpr NrbfPrimitive PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>) return NrbfPrimitive::Boolean;
    else if constexpr (std::is_same_v<T, std::int32_t>) return NrbfPrimitive::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return NrbfPrimitive::Int64;
    else if constexpr (std::is_same_v<T, float>) return NrbfPrimitive::Single;
    else return NrbfPrimitive::Double;
}

template <Primitive T>
constexpr std::string_view SystemTypeName() {
    if constexpr (std::is_same_v<T, bool>) return "System.Boolean";
    else if constexpr (std::is_same_v<T, std::int32_t>) return "System.Int32";
    else if constexpr (std::is_same_v<T, std::int64_t>) return "System.Int64";
    else if constexpr (std::is_same_v<T, float>) return "System.Single";
    else return "System.Double";
}

// The class a member or element refers to once nullability is stripped away.
template <class T> struct Target { using Type = T; };
template <class T> struct Target<std::optional<T>> { using Type = typename Target<T>::Type; };
template <class T> struct Target<std::unique_ptr<T>> { using Type = T; };
template <class T> using TargetOf = typename Target<T>::Type;

template <class T>
std::string_view RecordName() {
    if constexpr (Enum<T>) return NrbfEnumTypeName(T{});
    else return T::kNrbfTypeName;
}

// The element's assembly-qualified name, as it appears inside a generic list's type name.
template <class E>
std::string QualifiedName(std::string_view library) {
    using T = TargetOf<E>;
    if constexpr (std::is_same_v<T, std::string>) return "System.String, " + std::string(kNrbfSystemLibraryName);
    else if constexpr (Primitive<T>) return std::string(SystemTypeName<T>()) + ", " + std::string(kNrbfSystemLibraryName);
    else return std::string(RecordName<T>()) + ", " + std::string(library);
}

template <class E>
std::string ListTypeName(std::string_view library) {
    return "System.Collections.Generic.List`1[[" + QualifiedName<E>(library) + "]]";
}

// How a member of C++ type M is described in its class record.
template <class M>
NrbfMemberType MemberTypeOf(std::string_view library) {
    using T = TargetOf<M>;
    if constexpr (Primitive<T>) {
        return {NrbfBinaryType::Primitive, PrimitiveOf<T>(), {}};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {NrbfBinaryType::String, NrbfPrimitive::None, {}};
    } else if constexpr (Enum<T> || Record<T>) {
        return {NrbfBinaryType::Class, NrbfPrimitive::None, std::string(RecordName<T>())};
    } else if constexpr (IsVector<T>::value) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitive::None, ListTypeName<typename IsVector<T>::Element>(library)};
    } else if constexpr (IsArray<T>::value) {
        using E = TargetOf<typename IsArray<T>::Element>;
        if constexpr (Primitive<E>) return {NrbfBinaryType::PrimitiveArray, PrimitiveOf<E>(), {}};
        else if constexpr (std::is_same_v<E, std::string>) return {NrbfBinaryType::StringArray, NrbfPrimitive::None, {}};
        else {
            static_assert(Record<E>, "array elements must be primitives, strings or records");
            return {NrbfBinaryType::Class, NrbfPrimitive::None, std::string(RecordName<E>()) + "[]"};
        }
    } else {
        static_assert(sizeof(M) == 0, "this member type has no binary record form");
        return {};
    }
}

template <class T, class F>
void ForEachMember(T& record, F& fn);

// Visits a record's members in stream order: a class's own members, then its base's.
template <class F>
struct MemberVisitor {
    F& fn;
    void* base = nullptr;
    void (*visitBase)(void*, F&) = nullptr;

    template <class M>
    void operator()(const char* name, M& member) { fn(name, member); }

    template <class B>
    void Base(B& b) {
        base = &b;
        visitBase = [](void* p, F& f) { ForEachMember(*static_cast<B*>(p), f); };
    }
};

template <class T, class F>
void ForEachMember(T& record, F& fn) {
    MemberVisitor<F> v{fn};
    record.Reflect(v);
    if (v.visitBase) v.visitBase(v.base, fn);
}

struct MemberCollector {
    std::vector<NrbfMember>* members;
    std::string_view library;
    template <class M>
    void operator()(const char* name, M&) { members->push_back({name, MemberTypeOf<M>(library)}); }
};

// The members of a generic list as the class library declares them.
template <class E>
std::vector<NrbfMember> ListMembersOf(std::string_view library) {
    return {{"_items", MemberTypeOf<NrbfArray<E>>(library)},
            {"_size", {NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}}},
            {"_version", {NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}}}};
}

template <Record T>
std::vector<NrbfMember> MembersOf(std::string_view library) {
    std::vector<NrbfMember> members;
    T probe{};
    MemberCollector c{&members, library};
    ForEachMember(probe, c);
    return members;
}

}  // namespace nrbf
}  // namespace engine

#define QV_NRBF_ENUM(E, name) \
    constexpr std::string_view NrbfEnumTypeName(E) { return name; }
