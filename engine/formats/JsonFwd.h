#pragma once
// Declarations shared by the type registry and the JSON binding, which use each other:
// every header of the binding includes this first, so each can be included alone. Only the
// names of the JSON types are needed here: a header that reads or writes values includes the
// library itself.

#include <nlohmann/json_fwd.hpp>

#include "engine/formats/JsonReadContext.h"
#include "engine/formats/JsonWriteContext.h"

namespace engine {

// Reads the reflected fields of obj from a JSON object (engine/formats/JsonReader.h).
template <class T>
void ReadJson(T& obj, const nlohmann::json& j, JsonReadContext& ctx);

// Writes the reflected fields of obj into a JSON object (engine/formats/JsonWriter.h).
template <class T>
void WriteJson(const T& obj, nlohmann::ordered_json& j, JsonWriteContext& ctx);
template <class T>
void WriteJson(const T& obj, nlohmann::json& j, JsonWriteContext& ctx);

// One value of a field (engine/formats/JsonValue.h).
template <class T>
void ReadJsonValue(const nlohmann::json& j, T& out, const JsonField& field);
template <class T>
void WriteJsonValue(const T& value, nlohmann::ordered_json& out, JsonWriteContext& ctx);

// The fields of a reflected class or struct, reported under the given type name.
template <class T>
void ReadJsonFields(T& obj, const nlohmann::json& j, JsonReadContext& ctx,
                    std::string_view typeName, const Object* root);

}  // namespace engine
