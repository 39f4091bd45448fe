#pragma once
// Reads any reflected class from a JSON object: each field present in the object is
// converted into the field; missing fields keep their defaults; keys that no field (of the
// class or its bases) takes are warnings. "type" is always accepted: it names the record.

#include <span>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/formats/JsonFwd.h"
#include "engine/formats/JsonValue.h"

namespace engine {

class JsonReader {
public:
    JsonReader(const nlohmann::json& j, JsonReadContext& ctx, std::string_view typeName,
               const Object* root)
        : json_(j), ctx_(ctx), typeName_(typeName), root_(root) {}

    template <class T>
    void operator()(const char* name, T& field) {
        auto it = json_.find(name);
        if (it == json_.end()) return;
        consumed_.push_back(name);
        ReadJsonValue(*it, field, JsonField{ctx_, typeName_, name, root_, &*it});
    }

    // Bases are read with the same visitor, so their fields count as consumed.
    template <class B>
    void Base(B& base) {
        base.Reflect(*this);
    }

    // Whether the object has keys that no field took.
    bool HasUnknownFields();
    // "Unknown field 'NAME' on TYPE (FILE)" for every key no field took, with the nearest of
    // the known field names.
    void ReportUnknownFields(std::span<const std::string_view> known);

private:
    const nlohmann::json& json_;
    JsonReadContext& ctx_;
    std::string_view typeName_;
    const Object* root_;
    std::vector<std::string_view> consumed_;
};

// The names of every field of a class and its bases.
struct JsonFieldNames {
    std::vector<std::string_view> names;

    template <class T>
    void operator()(const char* name, T&) {
        names.push_back(name);
    }
    template <class B>
    void Base(B& base) {
        base.Reflect(*this);
    }
};

template <class T>
void ReadJsonFields(T& obj, const nlohmann::json& j, JsonReadContext& ctx,
                    std::string_view typeName, const Object* root) {
    JsonReader reader(j, ctx, typeName, root);
    obj.Reflect(reader);
    if (reader.HasUnknownFields()) {
        JsonFieldNames known;
        obj.Reflect(known);
        reader.ReportUnknownFields(known.names);
    }
}

// A record that can be kept from running when one of its values was refused: the class (or
// a base) has a KeepFromRunning(T&) beside it, found by argument-dependent lookup.
template <class T>
concept CanBeKeptFromRunning = requires(T& t) { KeepFromRunning(t); };

template <class T>
void ReadJson(T& obj, const nlohmann::json& j, JsonReadContext& ctx) {
    static_assert(Reflected<T>, "ReadJson needs a class that lists its fields in Reflect");
    const std::string& typeName = TypeRegistry::NameOf<T>();
    if (!j.is_object()) {
        ctx.Warn(fmt::format("{}: expected a JSON object, got {}{}", typeName, j.type_name(),
                             ctx.SuffixFor(&j)));
        return;
    }
    const Object* root = nullptr;
    if constexpr (std::derived_from<T, Object>) root = &obj;
    const int refusalMark = ctx.refusals();
    try {
        ReadJsonFields(obj, j, ctx, typeName, root);
    } catch (const std::exception& e) {
        // Every value is type-checked before use; this is the last guard for outside input.
        ctx.Error(fmt::format("{}: {}{}", typeName, e.what(), ctx.SuffixFor(&j)));
    }
    // Refusals inside a record that cannot be kept from running (a plain struct, an asset)
    // pass on to the record that holds it.
    if constexpr (CanBeKeptFromRunning<T>) {
        if (ctx.TakeRefusalsSince(refusalMark)) {
            KeepFromRunning(obj);
            ctx.Error(fmt::format("{} is not run: a value of it was refused{}", typeName,
                                  ctx.SuffixFor(&j)));
        }
    }
}

}  // namespace engine
