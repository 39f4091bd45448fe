#pragma once
// The closed set of classes that authored data and saves may name. A class is created from
// a name only through here, so a file can never make the program build something it did
// not list.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/formats/JsonFwd.h"

namespace engine {

struct TypeDescription;
// The fields of a registered class, as its authored form shows them
// (engine/formats/FieldDescriber.h).
template <class T>
TypeDescription DescribeType();

struct TypeInfo {
    std::string name;
    const std::type_info* type = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;
    void (*readJson)(Object&, const nlohmann::json&, JsonReadContext&) = nullptr;
    void (*writeJson)(const Object&, nlohmann::json&, JsonWriteContext&) = nullptr;
    // Keeps declaration order; action copies and templates are written this way.
    void (*writeOrderedJson)(const Object&, nlohmann::ordered_json&, JsonWriteContext&) = nullptr;
    // True when the object is of this type or derived from it.
    bool (*isInstance)(const Object*) = nullptr;
    // The type itself and every class it derives from publicly and unambiguously, recorded
    // when the type registers, so that IsA is a short scan.
    std::vector<const std::type_info*> ancestors;
    // Every field with its kind of value and default, and the records and enumerations used.
    TypeDescription (*describe)() = nullptr;
};

class TypeRegistry {
public:
    // Duplicate names (and a type registered twice) are logged and ignored.
    template <class T>
    static void Register(std::string name);

    static const TypeInfo* Find(std::string_view name);
    // The entry of exactly this type: Find(typeid(obj)) gives the object's own type.
    static const TypeInfo* Find(const std::type_info& type);

    // Null, with an error naming the type, when the name is not registered.
    static std::unique_ptr<Object> Create(std::string_view name);
    // Null, with an error, when the name is not registered or its type is not a T.
    template <class T>
    static std::unique_ptr<T> CreateAs(std::string_view name);

    // Whether the registered type is T or derives from it.
    template <class T>
    static bool IsA(const TypeInfo& info);
    static bool IsA(const TypeInfo& info, const std::type_info& base);

    // The registered name of a type, or its C++ name without namespaces when it has none.
    static const std::string& NameOf(const std::type_info& type);
    template <class T>
    static const std::string& NameOf() {
        return NameOf(typeid(T));
    }

    // Every entry, in registration order.
    static std::vector<const TypeInfo*> All();

private:
    static void Add(std::unique_ptr<TypeInfo> info);
    static void ReportNotA(std::string_view name, std::string_view expected);
};

template <class T>
void TypeRegistry::Register(std::string name) {
    static_assert(std::derived_from<T, Object>, "registered types derive from engine::Object");
    static_assert(std::default_initializable<T>, "registered types are default constructible");
    static_assert(Reflected<T>, "registered types list their fields in Reflect");

    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = &typeid(T);
    info->create = []() -> std::unique_ptr<Object> { return MakeComponentObject<T>(); };
    info->readJson = [](Object& obj, const nlohmann::json& j, JsonReadContext& ctx) {
        if (auto* t = dynamic_cast<T*>(&obj)) {
            ReadJson(*t, j, ctx);
        } else {
            ctx.Error("JSON read given an object of another type than " + NameOf<T>());
        }
    };
    info->writeJson = [](const Object& obj, nlohmann::json& j, JsonWriteContext& ctx) {
        if (auto* t = dynamic_cast<const T*>(&obj)) WriteJson(*t, j, ctx);
    };
    info->writeOrderedJson = [](const Object& obj, nlohmann::ordered_json& j,
                                JsonWriteContext& ctx) {
        if (auto* t = dynamic_cast<const T*>(&obj)) WriteJson(*t, j, ctx);
    };
    info->isInstance = [](const Object* obj) { return dynamic_cast<const T*>(obj) != nullptr; };
    info->describe = &DescribeType<T>;
    Add(std::move(info));
}

template <class T>
bool TypeRegistry::IsA(const TypeInfo& info) {
    return IsA(info, typeid(T));
}

template <class T>
std::unique_ptr<T> TypeRegistry::CreateAs(std::string_view name) {
    const TypeInfo* info = Find(name);
    if (!info) {
        Create(name);  // logs the unknown name
        return nullptr;
    }
    std::unique_ptr<Object> obj = info->create();
    if (auto* t = dynamic_cast<T*>(obj.get())) {
        obj.release();
        return std::unique_ptr<T>(t);
    }
    ReportNotA(name, NameOf<T>());
    return nullptr;
}

}  // namespace engine

// Register instantiates the binding for T, so its definitions come with this header.
#include "engine/formats/JsonReader.h"
#include "engine/formats/JsonWriter.h"
#include "engine/formats/FieldDescriber.h"
