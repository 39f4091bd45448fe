#include "engine/formats/JsonText.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonReadContext.h"
#include "engine/formats/JsonWriteContext.h"

namespace engine {

namespace {

// nlohmann reports the count of bytes read when it failed; the fault is the last of them.
std::string DescribeParseError(std::string_view text, std::string_view fileName,
                               const nlohmann::json::parse_error& e) {
    size_t fault = e.byte > 0 ? e.byte - 1 : 0;
    if (fault > text.size()) fault = text.size();
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < fault; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    const size_t column = fault - lineStart + 1;

    // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
    std::string_view message = e.what();
    if (auto p = message.find("parse error"); p != std::string_view::npos) {
        message.remove_prefix(p);
        if (auto colon = message.find(": "); colon != std::string_view::npos)
            message.remove_prefix(colon + 2);
    }
    return fmt::format("{}:{}:{}: {}", fileName, line, column, message);
}

}  // namespace

std::string ToJsonText(const Object& obj) {
    JsonWriteContext ctx;
    return ToJsonText(obj, ctx);
}

std::string ToJsonText(const Object& obj, JsonWriteContext& ctx, int indent) {
    const TypeInfo* info = TypeRegistry::Find(typeid(obj));
    if (!info) {
        Log::Error(fmt::format("Cannot write an object of unregistered type {}",
                               TypeRegistry::NameOf(typeid(obj))),
                   &obj);
        return {};
    }
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    info->writeOrderedJson(obj, j, ctx);
    // Strings are not checked for UTF-8 on the way in; never let one stop the write.
    return j.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::unique_ptr<Object> FromJsonText(std::string_view typeName, std::string_view text,
                                     JsonReadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) {
        ctx.Error(fmt::format("Unknown type '{}'{}", typeName, ctx.FileSuffix()));
        return nullptr;
    }
    nlohmann::json j;
    std::string error;
    if (!ParseJsonText(text, ctx.fileName(), j, error)) {
        ctx.Error(error);
        return nullptr;
    }
    if (!j.is_object()) {
        ctx.Error(fmt::format("{}: expected a JSON object, got {}{}", info->name, j.type_name(),
                              ctx.FileSuffix()));
        return nullptr;
    }
    std::unique_ptr<Object> obj = info->create();
    info->readJson(*obj, j, ctx);
    return obj;
}

bool ParseJsonText(std::string_view text, std::string_view fileName, nlohmann::json& out,
                   std::string& error) {
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        error = DescribeParseError(text, fileName, e);
    } catch (const std::exception& e) {
        error = fmt::format("{}: {}", fileName, e.what());
    }
    out = nullptr;
    return false;
}

bool ParseJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(path, ec)) {
        error = path.string() + ": cannot open";
        out = nullptr;
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = path.string() + ": cannot open";
        out = nullptr;
        return false;
    }
    return ParseJsonText(buffer.str(), path.string(), out, error);
}

}  // namespace engine
