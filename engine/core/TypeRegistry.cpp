/*
 * Keeps the table of classes that can be created by name, and answers lookups by name, by exact
 * C++ type and by ancestry. Add files each accepted entry under both its name and its type, after
 * walking the class's bases through the C++ ABI's type records to list its ancestors. Find reads
 * those two indexes, Create goes through Find to the entry's factory, and IsA scans the stored
 * ancestors without needing an object. All of it shares the one Registry that State returns.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Together with std::equal_to<>, is_transparent lets byName be searched with a string_view without
// building a std::string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Registration happens at start-up, before anything is loaded; lookups after that only read.
struct Registry {
    // Owns the entries; the maps hold plain pointers to them, which stay good when this vector
    // grows because each TypeInfo has its own heap allocation.
    std::vector<std::unique_ptr<TypeInfo>> entries;
    std::unordered_map<std::string, const TypeInfo*, StringHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<std::type_index, std::string> cppNames;
};

Registry& State() {
    // Built on the first call, so a registration made during static initialisation finds it ready
    // whatever the order of the source files.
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
    // Only a "::" outside brackets moves the start: "std::vector<QV::Hotspot>" gives
    // "vector<QV::Hotspot>", and "(anonymous namespace)::Foo" gives "Foo".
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

// A class met while walking a type's bases. A base is one subobject when every path to it
// passes a virtual edge; two plain paths make it ambiguous, which a pointer conversion
// refuses just as a private base.
struct BaseVisit {
    const std::type_info* type;
    int plainPaths = 0;
    bool shared = false;
};

void Visit(std::vector<BaseVisit>& seen, const abi::__class_type_info* type, bool viaVirtual);

// The ABI's class records list each class's direct bases (they are what dynamic_cast walks).
void VisitBases(std::vector<BaseVisit>& seen, const abi::__class_type_info* type, bool viaVirtual) {
    // The ABI uses this record for a lone public, non-virtual base, so there are no flags to
    // check.
    if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(type)) {
        Visit(seen, single->__base_type, viaVirtual);
        return;
    }
    auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(type);
    // A class without bases matches neither record, which ends the recursion.
    if (!multiple) return;
    for (unsigned i = 0; i < multiple->__base_count; ++i) {
        const abi::__base_class_type_info& base = multiple->__base_info[i];
        // Skipping a non-public base also skips everything reached through it.
        if (!base.__is_public_p()) continue;
        Visit(seen, base.__base_type, viaVirtual || base.__is_virtual_p());
    }
}

void Visit(std::vector<BaseVisit>& seen, const abi::__class_type_info* type, bool viaVirtual) {
    auto it = std::find_if(seen.begin(), seen.end(),
                           [type](const BaseVisit& v) { return *v.type == *type; });
    if (it == seen.end()) it = seen.insert(seen.end(), BaseVisit{type});
    if (viaVirtual) {
        if (it->shared) return;  // the one shared subobject is walked already
        it->shared = true;
    } else {
        ++it->plainPaths;
    }
    // This may grow the vector and invalidate the iterator, so the counts are updated first.
    VisitBases(seen, type, viaVirtual);
}

std::vector<const std::type_info*> AncestorsOf(const std::type_info& type) {
    std::vector<BaseVisit> seen;
    if (auto* cls = dynamic_cast<const abi::__class_type_info*>(&type)) Visit(seen, cls, false);
    std::vector<const std::type_info*> out;
    for (const BaseVisit& v : seen) {
        // If B and C both derive plainly from A, a class over both counts two plain paths and A is
        // dropped; if both derive virtually, A counts once and is kept.
        if (v.plainPaths + (v.shared ? 1 : 0) == 1) out.push_back(v.type);
    }
    return out;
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
    // Runs after the checks, so a rejected entry leaves the maps untouched and is freed on return.
    // The move into entries must come last, since the lines before it still read info.
    info->ancestors = AncestorsOf(*info->type);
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

bool TypeRegistry::IsA(const TypeInfo& info, const std::type_info& base) {
    return std::any_of(info.ancestors.begin(), info.ancestors.end(),
                       [&base](const std::type_info* t) { return *t == base; });
}

void TypeRegistry::ReportNotA(std::string_view name, std::string_view expected) {
    Log::Error(fmt::format("Type '{}' is not a {}", name, expected));
}

const std::string& TypeRegistry::NameOf(const std::type_info& type) {
    // The registered name wins, even if a short name was cached before the type was registered.
    if (const TypeInfo* info = Find(type)) return info->name;
    auto& names = State().cppNames;
    const std::type_index index(type);
    auto it = names.find(index);
    // Cached so that a reference can be returned; map elements stay in place when the table
    // rehashes.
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
