#pragma once
// Describes the authored form of a reflected class from its own field list: each field's
// name, its kind of value, its default (as JSON text) and, for the records and enumerations
// it uses, their fields and values. The data-format reference is made from this, so it
// cannot drift from what the readers accept.

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonFwd.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

// The JSON binding's kinds of value (engine/formats/JsonValue.h, which includes the type
// registry and so may be read before or after this).
namespace json_detail {
template <class T>
struct VectorTraits;
template <class T>
struct ArrayTraits;
template <class T>
struct UniqueTraits;
template <class T>
struct RefTraits;
template <class T>
struct GlmVecTraits;
template <class T>
struct GlmQuatTraits;
}  // namespace json_detail

struct FieldDescription {
    std::string name;
    std::string type;          // "float", "list of Button", "link to Marker", "GameState" ...
    std::string defaultValue;  // the default as it would be written in a file
    std::string declaredIn;    // the class that lists the field (a base, for inherited ones)
};

struct RecordDescription {
    std::string name;
    std::vector<FieldDescription> fields;
};

struct EnumDescription {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;  // in table order
};

struct TypeDescription {
    std::vector<FieldDescription> fields;
    // Every record and enumeration the fields use, nested ones too, once each in first-use order.
    std::vector<RecordDescription> records;
    std::vector<EnumDescription> enums;
};

class FieldDescriber {
public:
    FieldDescriber(TypeDescription& out, std::vector<FieldDescription>& fields,
                   std::string declaredIn)
        : out_(out), fields_(fields), declaredIn_(std::move(declaredIn)) {}

    template <class T>
    void operator()(const char* name, T& field) {
        FieldDescription d;
        d.name = name;
        d.type = TypeText<T>();
        d.defaultValue = DefaultText(field);
        d.declaredIn = declaredIn_;
        fields_.push_back(std::move(d));
    }

    template <class B>
    void Base(B& base) {
        std::string own = std::exchange(declaredIn_, TypeRegistry::NameOf<B>());
        base.Reflect(*this);
        declaredIn_ = std::move(own);
    }

private:
    template <class T>
    static std::string DefaultText(const T& value) {
        nlohmann::ordered_json j;
        JsonWriteContext ctx;
        WriteJsonValue(value, j, ctx);
        return j.dump();
    }

    template <class T>
    static std::string IntegerText() {
        const char* bits = sizeof(T) == 1 ? "8" : sizeof(T) == 2 ? "16" : sizeof(T) == 4 ? "" : "64";
        return std::string(std::is_signed_v<T> ? "int" : "uint") + bits;
    }

    template <class T>
    std::string TypeText() {
        using namespace json_detail;
        if constexpr (std::is_same_v<T, bool>) {
            return "bool";
        } else if constexpr (std::is_integral_v<T>) {
            return IntegerText<T>();
        } else if constexpr (std::is_same_v<T, float>) {
            return "float";
        } else if constexpr (std::is_floating_point_v<T>) {
            return "double";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "string";
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (ReflectedEnum<T>) {
                AddEnum<T>();
                return TypeRegistry::NameOf<T>();
            } else {
                return "integer (" + TypeRegistry::NameOf<T>() + ")";
            }
        } else if constexpr (GlmVecTraits<T>::value) {
            return "Vector" + std::to_string(GlmVecTraits<T>::length);
        } else if constexpr (GlmQuatTraits<T>::value) {
            return "rotation (Euler degrees)";
        } else if constexpr (std::is_same_v<T, Color>) {
            return "Color";
        } else if constexpr (RefTraits<T>::value) {
            return "link to " + TypeRegistry::NameOf<typename RefTraits<T>::Element>();
        } else if constexpr (UniqueTraits<T>::value) {
            return TypeRegistry::NameOf<typename UniqueTraits<T>::Element>() + " (\"type\" names which)";
        } else if constexpr (VectorTraits<T>::value) {
            return "list of " + TypeText<typename VectorTraits<T>::Element>();
        } else if constexpr (ArrayTraits<T>::value) {
            return TypeText<typename ArrayTraits<T>::Element>() + "[" +
                   std::to_string(ArrayTraits<T>::size) + "]";
        } else if constexpr (Reflected<T>) {
            AddRecord<T>();
            return TypeRegistry::NameOf<T>();
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this field type");
        }
    }

    template <class E>
    void AddEnum() {
        const std::string& name = TypeRegistry::NameOf<E>();
        for (const auto& e : out_.enums) {
            if (e.name == name) return;
        }
        EnumDescription d;
        d.name = name;
        for (const auto& entry : EnumEntries<E>()) {
            d.values.emplace_back(entry.name, static_cast<long long>(entry.value));
        }
        out_.enums.push_back(std::move(d));
    }

    template <class R>
    void AddRecord() {
        const std::string& name = TypeRegistry::NameOf<R>();
        for (const auto& r : out_.records) {
            if (r.name == name) return;
        }
        // Listed before its fields are visited, so that a record that holds itself stops here.
        const size_t index = out_.records.size();
        out_.records.push_back({name, {}});
        if constexpr (std::default_initializable<R>) {
            std::vector<FieldDescription> fields;
            R defaults{};
            FieldDescriber nested(out_, fields, name);
            defaults.Reflect(nested);
            out_.records[index].fields = std::move(fields);
        }
    }

    TypeDescription& out_;
    std::vector<FieldDescription>& fields_;
    std::string declaredIn_;
};

// The description of a registered class, from a default-made instance.
template <class T>
TypeDescription DescribeType() {
    TypeDescription d;
    auto defaults = MakeComponentObject<T>();
    FieldDescriber describer(d, d.fields, TypeRegistry::NameOf<T>());
    defaults->Reflect(describer);
    return d;
}

}  // namespace engine
