#pragma once
// JSON text in and out: action copies ("class name and JSON text") and authored files.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Object;
class JsonPositions;
class JsonReadContext;
class JsonWriteContext;

// The object's fields as JSON text, through the registry entry of its own type; empty, with
// an error, when that type is not registered. Links are written through ctx (by default null).
std::string ToJsonText(const Object& obj);
std::string ToJsonText(const Object& obj, JsonWriteContext& ctx, int indent = -1);

// A new object of the registered type, read from the text. Null, with an error counted in
// ctx, when the type is unknown or the text is not a JSON object ("FILE:LINE:COLUMN: ...").
// Links are left for ctx.ResolveDeferred().
std::unique_ptr<Object> FromJsonText(std::string_view typeName, std::string_view text,
                                     JsonReadContext& ctx);

// Documents nested deeper than this are refused: everything that walks a document (copies,
// dumps, the builders of objects and their children) may then recurse without running out of
// stack.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Parses text; on malformed JSON (or nesting past kMaxJsonDepth, or a number past the range
// of a double) error is "FILE:LINE:COLUMN: MESSAGE" (1-based, in bytes). With positions, where
// each value starts is noted there too.
bool ParseJsonText(std::string_view text, std::string_view fileName, nlohmann::json& out,
                   std::string& error, JsonPositions* positions = nullptr);

// As ParseJsonText on the file's contents; a missing or unreadable file is "FILE: cannot open".
bool ParseJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                   JsonPositions* positions = nullptr);

}  // namespace engine
