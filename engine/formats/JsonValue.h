#pragma once
// The JSON form of each kind of field value, in both directions. Reading checks every type
// and bound: a value that does not fit is a warning and the field keeps what it had.
//
//   bool, integers (range-checked), float, double, std::string
//   enumerations: the value's name, or its integer
//   Vector2/3/4: [x, y(, z(, w))]; Quaternion: Euler degrees [x, y, z] (or [x, y, z, w])
//   Color: [r, g, b(, a)] or "#RRGGBB(AA)"
//   reflected structs: an object; std::vector / std::array: an array
//   Ref<T>: null, {"object": id}, {"object": id, "component": "Type"}, {"asset": "Path"},
//           {"instance": instance id} (a live object of this run, as copies in memory write)
//   std::unique_ptr<T> (T an Object): null, or an object with "type" naming a registered T

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonFwd.h"
#include "engine/formats/ShownText.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

namespace json_detail {

template <class T>
struct VectorTraits : std::false_type {};
template <class T, class A>
struct VectorTraits<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
struct ArrayTraits : std::false_type {};
template <class T, size_t N>
struct ArrayTraits<std::array<T, N>> : std::true_type {
    using Element = T;
    static constexpr size_t size = N;
};

template <class T>
struct UniqueTraits : std::false_type {};
template <class T>
struct UniqueTraits<std::unique_ptr<T>> : std::true_type {
    using Element = T;
};

template <class T>
struct RefTraits : std::false_type {};
template <class T>
struct RefTraits<Ref<T>> : std::true_type {
    using Element = T;
};

template <class T>
struct GlmVecTraits : std::false_type {};
template <glm::length_t L, glm::qualifier Q>
struct GlmVecTraits<glm::vec<L, float, Q>> : std::true_type {
    static constexpr int length = L;
};

template <class T>
struct GlmQuatTraits : std::false_type {};
template <glm::qualifier Q>
struct GlmQuatTraits<glm::qua<float, Q>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

// A link as written in the file, before it is looked up.
struct Link {
    bool hasObject = false;
    int object = 0;
    bool hasInstance = false;
    int instance = 0;
    std::string component;
    std::string asset;
};

void WrongType(const nlohmann::json& j, std::string_view expected, const JsonField& f);
void OutOfRange(const nlohmann::json& j, std::string_view range, const JsonField& f);

// Reads exactly one of the counts in [minCount, maxCount] numbers; false (warned) otherwise.
bool ReadFloats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount,
                size_t& count, std::string_view expected, const JsonField& f);
void ReadColor(const nlohmann::json& j, Color& out, const JsonField& f);
void ReadQuaternion(const nlohmann::json& j, Quaternion& out, const JsonField& f);

bool ParseLink(const nlohmann::json& j, Link& out, const JsonField& f);
// The object the link names (for an object link, the object itself when match accepts it,
// else its first component that match accepts); warns and gives null when there is none.
Object* ResolveLink(const Link& link, const JsonField& f, bool (*match)(const Object*),
                    std::string_view targetName);
std::string DescribeLink(const Link& link);

// The registered type a polymorphic record names in "type" (the field's own type when the
// record has none); reports an error and gives null when there is no such type. isElement
// tells the types the field may hold, for naming the nearest one.
const TypeInfo* FindRecordType(const nlohmann::json& j, const std::type_info& fieldType,
                               bool (*isElement)(const TypeInfo&), const JsonField& f);

// What a list keeps in place of a record it cannot read: the stand-in the element's family
// provides (MakeStandIn(const Element*), found by argument-dependent lookup), which keeps the
// list's numbering and is passed over when the list runs; null for families without one.
template <class Element>
std::unique_ptr<Element> StandInFor() {
    if constexpr (requires(const Element* e) {
                      { MakeStandIn(e) } -> std::convertible_to<std::unique_ptr<Element>>;
                  }) {
        return MakeStandIn(static_cast<const Element*>(nullptr));
    } else {
        return nullptr;
    }
}

// The float's shortest decimal form as a double, so that 0.1f is written "0.1".
double ShortestDouble(float value);

void WritePolymorphic(const Object* obj, nlohmann::ordered_json& out, JsonWriteContext& ctx);

template <class T>
bool FitsIn(int64_t v) {
    using L = std::numeric_limits<T>;
    if constexpr (std::is_signed_v<T>) {
        return v >= static_cast<int64_t>(L::min()) && v <= static_cast<int64_t>(L::max());
    } else {
        return v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(L::max());
    }
}

template <class T>
bool FitsIn(uint64_t v) {
    return v <= static_cast<uint64_t>(std::numeric_limits<T>::max());
}

template <class T>
std::string RangeText() {
    using L = std::numeric_limits<T>;
    if constexpr (std::is_signed_v<T>) {
        return fmt::format("{} to {}", static_cast<int64_t>(L::min()),
                           static_cast<int64_t>(L::max()));
    } else {
        return fmt::format("0 to {}", static_cast<uint64_t>(L::max()));
    }
}

template <class T>
std::optional<T> ReadInteger(const nlohmann::json& j, const JsonField& f) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (FitsIn<T>(v)) return static_cast<T>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (FitsIn<T>(v)) return static_cast<T>(v);
    } else if (j.is_number_float()) {
        // 3.0 is an integer; 3.5 is not.
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) {
            WrongType(j, "an integer", f);
            return std::nullopt;
        }
        if (std::abs(d) < 9.0e15 && FitsIn<T>(static_cast<int64_t>(d))) return static_cast<T>(d);
    } else {
        WrongType(j, "an integer", f);
        return std::nullopt;
    }
    OutOfRange(j, RangeText<T>(), f);
    return std::nullopt;
}

// The integer the value holds exactly (3.0 is 3), or none.
std::optional<int64_t> ExactInteger(const nlohmann::json& j);
// The value is no value of the enumeration `known` lists.
void RefuseEnum(const nlohmann::json& j, std::string_view enumName,
                std::span<const std::string_view> known, const JsonField& f);

template <ReflectedEnum E>
std::vector<std::string_view> EnumNames() {
    std::vector<std::string_view> names;
    for (const auto& e : EnumEntries<E>()) names.push_back(e.name);
    return names;
}

// A value the enumeration does not know is refused rather than kept or replaced by the
// default: the record that holds it would otherwise run on something nobody wrote. The value
// the field already holds is taken whatever it is, so that a default outside the table (an
// "unset" -1) reads back as it was written, as copies of records do.
template <class E>
void ReadEnum(const nlohmann::json& j, E& out, const JsonField& f) {
    using U = std::underlying_type_t<E>;
    if constexpr (ReflectedEnum<E>) {
        const std::string& enumName = TypeRegistry::NameOf<E>();
        if (j.is_string()) {
            if (auto value = EnumFromName<E>(j.get_ref<const std::string&>())) {
                out = *value;
                return;
            }
        } else if (const std::optional<int64_t> number = ExactInteger(j)) {
            if (FitsIn<U>(*number) && (EnumHasValue(static_cast<E>(*number)) ||
                                       static_cast<U>(*number) == static_cast<U>(out))) {
                out = static_cast<E>(*number);
                return;
            }
        }
        RefuseEnum(j, enumName, EnumNames<E>(), f);
    } else if (j.is_number()) {
        if (auto value = ReadInteger<U>(j, f)) out = static_cast<E>(*value);
    } else {
        WrongType(j, "an integer", f);
    }
}

template <class T>
bool IsInstanceOf(const Object* obj) {
    return dynamic_cast<const T*>(obj) != nullptr;
}

}  // namespace json_detail

template <class T>
void ReadJsonValue(const nlohmann::json& j, T& out, const JsonField& f) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            WrongType(j, "true or false", f);
    } else if constexpr (std::is_integral_v<T>) {
        if (auto value = ReadInteger<T>(j, f)) out = *value;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) {
            WrongType(j, "a number", f);
            return;
        }
        const double d = j.get<double>();
        if (std::isfinite(d) && !std::isfinite(static_cast<T>(d))) {
            OutOfRange(j, "a float", f);
            return;
        }
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string())
            out = j.get_ref<const std::string&>();
        else
            WrongType(j, "a string", f);
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(j, out, f);
    } else if constexpr (GlmVecTraits<T>::value) {
        constexpr int n = GlmVecTraits<T>::length;
        static constexpr const char* kShapes[] = {"", "[x]", "[x, y]", "[x, y, z]", "[x, y, z, w]"};
        float v[n];
        size_t count = 0;
        if (ReadFloats(j, v, n, n, count, kShapes[n], f)) {
            for (int i = 0; i < n; ++i) out[i] = v[i];
        }
    } else if constexpr (GlmQuatTraits<T>::value) {
        Quaternion q = out;
        ReadQuaternion(j, q, f);
        out = q;
    } else if constexpr (std::is_same_v<T, Color>) {
        ReadColor(j, out, f);
    } else if constexpr (RefTraits<T>::value) {
        using Target = typename RefTraits<T>::Element;
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        Link link;
        if (!ParseLink(j, link, f)) return;
        out = nullptr;
        // The fix-up runs after the file is built; it is dropped if the object that holds
        // the link is destroyed first.
        std::shared_ptr<detail::Anchor> guard = f.root ? f.root->anchor() : nullptr;
        f.ctx.Defer([ctx = &f.ctx, ref = &out, link = std::move(link), owner = std::string(f.owner),
                     path = std::string(f.path), root = f.root, guard = std::move(guard),
                     suffix = f.Suffix()]() {
            if (guard && !guard->target) return;
            const JsonField field{*ctx, owner, path, root, nullptr, suffix};
            const std::string& targetName = TypeRegistry::NameOf<Target>();
            Object* found = ResolveLink(link, field, &IsInstanceOf<Target>, targetName);
            if (!found) return;
            if (auto* target = dynamic_cast<Target*>(found)) {
                *ref = target;
            } else {
                field.Warn(fmt::format("{} is not a {}", DescribeLink(link), targetName));
            }
        });
    } else if constexpr (UniqueTraits<T>::value) {
        using Element = typename UniqueTraits<T>::Element;
        static_assert(std::derived_from<Element, Object>,
                      "owned polymorphic fields hold engine::Object types created by the registry");
        if (j.is_null()) {
            out.reset();
            return;
        }
        const TypeInfo* info = FindRecordType(j, typeid(Element), &TypeRegistry::IsA<Element>, f);
        if (!info) {
            out = StandInFor<Element>();
            return;
        }
        std::unique_ptr<Object> obj = info->create();
        auto* typed = dynamic_cast<Element*>(obj.get());
        if (!typed) {
            f.Error(
                fmt::format("type '{}' is not a {}", info->name, TypeRegistry::NameOf<Element>()));
            out = StandInFor<Element>();
            return;
        }
        info->readJson(*obj, j, f.ctx);
        obj.release();
        out.reset(typed);
    } else if constexpr (VectorTraits<T>::value) {
        using Element = typename VectorTraits<T>::Element;
        if (!j.is_array()) {
            WrongType(j, "an array", f);
            return;
        }
        // Sized once: links inside elements are fixed up in place later, so no element moves.
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            const std::string path = fmt::format("{}[{}]", f.path, i);
            const JsonField element{f.ctx, f.owner, path, f.root, &j[i]};
            if constexpr (std::is_same_v<Element, bool>) {
                bool value = false;
                ReadJsonValue(j[i], value, element);
                out[i] = value;
            } else {
                ReadJsonValue(j[i], out[i], element);
            }
        }
    } else if constexpr (ArrayTraits<T>::value) {
        constexpr size_t n = ArrayTraits<T>::size;
        if (!j.is_array()) {
            WrongType(j, "an array", f);
            return;
        }
        if (j.size() != n) f.Warn(fmt::format("expected {} elements, got {}", n, j.size()));
        for (size_t i = 0; i < n && i < j.size(); ++i) {
            const std::string path = fmt::format("{}[{}]", f.path, i);
            ReadJsonValue(j[i], out[i], JsonField{f.ctx, f.owner, path, f.root, &j[i]});
        }
    } else if constexpr (Reflected<T>) {
        if (!j.is_object()) {
            WrongType(j, "an object", f);
            return;
        }
        const Object* root = f.root;
        if constexpr (std::derived_from<T, Object>) root = &out;
        ReadJsonFields(out, j, f.ctx, TypeRegistry::NameOf<T>(), root);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this field type");
    }
}

template <class T>
void WriteJsonValue(const T& value, nlohmann::ordered_json& out, JsonWriteContext& ctx) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = ShortestDouble(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (ReflectedEnum<T>) {
            const std::string_view name = EnumName(value);
            if (!name.empty()) {
                out = std::string(name);
                return;
            }
        }
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (GlmVecTraits<T>::value) {
        out = nlohmann::ordered_json::array();
        for (int i = 0; i < GlmVecTraits<T>::length; ++i) out.push_back(ShortestDouble(value[i]));
    } else if constexpr (GlmQuatTraits<T>::value) {
        const Vector3 euler = EulerFromQuaternion(value);
        out = nlohmann::ordered_json::array(
            {ShortestDouble(euler.x), ShortestDouble(euler.y), ShortestDouble(euler.z)});
    } else if constexpr (std::is_same_v<T, Color>) {
        out = nlohmann::ordered_json::array({ShortestDouble(value.r), ShortestDouble(value.g),
                                             ShortestDouble(value.b), ShortestDouble(value.a)});
    } else if constexpr (RefTraits<T>::value) {
        if (value)
            out = nlohmann::ordered_json(ctx.LinkTo(value.get()));
        else
            out = nullptr;
    } else if constexpr (UniqueTraits<T>::value) {
        WritePolymorphic(value.get(), out, ctx);
    } else if constexpr (VectorTraits<T>::value || ArrayTraits<T>::value) {
        out = nlohmann::ordered_json::array();
        for (const auto& element : value) {
            nlohmann::ordered_json e;
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                e = static_cast<bool>(element);
            } else {
                WriteJsonValue(element, e, ctx);
            }
            out.push_back(std::move(e));
        }
    } else if constexpr (Reflected<T>) {
        out = nlohmann::ordered_json::object();
        WriteJson(value, out, ctx);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this field type");
    }
}

}  // namespace engine
