#pragma once
// Writes any reflected class as a JSON object: every field, in the order Reflect lists
// them (a base's fields where its QV_BASE entry stands). The inverse of ReadJson.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/formats/JsonFwd.h"
#include "engine/formats/JsonValue.h"

namespace engine {

class JsonWriter {
public:
    JsonWriter(nlohmann::ordered_json& out, JsonWriteContext& ctx) : out_(out), ctx_(ctx) {}

    template <class T>
    void operator()(const char* name, T& field) {
        WriteJsonValue(static_cast<const T&>(field), out_[name], ctx_);
    }

    template <class B>
    void Base(B& base) {
        base.Reflect(*this);
    }

private:
    nlohmann::ordered_json& out_;
    JsonWriteContext& ctx_;
};

// Adds the fields to j (made an object if it is not one), after any keys it already has.
template <class T>
void WriteJson(const T& obj, nlohmann::ordered_json& j, JsonWriteContext& ctx) {
    static_assert(Reflected<T>, "WriteJson needs a class that lists its fields in Reflect");
    if (!j.is_object()) j = nlohmann::ordered_json::object();
    JsonWriter writer(j, ctx);
    // Reflect is one list for reading and writing, so it is not const; writing only reads.
    const_cast<T&>(obj).Reflect(writer);
}

template <class T>
void WriteJson(const T& obj, nlohmann::json& j, JsonWriteContext& ctx) {
    nlohmann::ordered_json ordered =
        j.is_object() ? nlohmann::ordered_json(j) : nlohmann::ordered_json::object();
    WriteJson(obj, ordered, ctx);
    j = nlohmann::json(ordered);
}

}  // namespace engine
