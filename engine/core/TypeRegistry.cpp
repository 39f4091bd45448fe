#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Registration happens at start-up, before anything is loaded; lookups after that only read.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> entries;
    std::unordered_map<std::string, const TypeInfo*, StringHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<std::type_index, std::string> cppNames;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// "QV::Hotspot" -> "Hotspot"; template arguments keep their qualifiers.
std::string ShortName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

}  // namespace

void TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    auto& state = State();
    if (info->name.empty()) {
        Log::Error(
            fmt::format("Type registered without a name ({})", ShortName(info->type->name())));
        return;
    }
    if (state.byName.contains(info->name)) {
        Log::Error(fmt::format("Type '{}' is already registered", info->name));
        return;
    }
    const std::type_index index(*info->type);
    if (auto it = state.byType.find(index); it != state.byType.end()) {
        Log::Error(
            fmt::format("Type '{}' is already registered as '{}'", info->name, it->second->name));
        return;
    }
    state.byName.emplace(info->name, info.get());
    state.byType.emplace(index, info.get());
    state.entries.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = State().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    auto& byType = State().byType;
    auto it = byType.find(std::type_index(type));
    return it == byType.end() ? nullptr : it->second;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* info = Find(name);
    if (!info) {
        Log::Error(fmt::format("Unknown type '{}'", name));
        return nullptr;
    }
    return info->create();
}

void TypeRegistry::ReportNotA(std::string_view name, std::string_view expected) {
    Log::Error(fmt::format("Type '{}' is not a {}", name, expected));
}

const std::string& TypeRegistry::NameOf(const std::type_info& type) {
    if (const TypeInfo* info = Find(type)) return info->name;
    auto& names = State().cppNames;
    const std::type_index index(type);
    auto it = names.find(index);
    if (it == names.end()) it = names.emplace(index, ShortName(type.name())).first;
    return it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    out.reserve(State().entries.size());
    for (const auto& e : State().entries) out.push_back(e.get());
    return out;
}

}  // namespace engine
