#pragma once
// The data-format reference, made from the registered types' own field lists: the list of
// types (--types), one type's fields (--describe) and the whole as Markdown (--reference,
// kept as docs/data-format.md).

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct TypeInfo;
}

namespace qvplay {

using TypeList = std::vector<const engine::TypeInfo*>;

// "component", "asset", "action", "menu element" or "record".
std::string TypeKind(const engine::TypeInfo& info);

// One line per type, "KIND  NAME", grouped by kind and sorted by name.
std::string TypesListing(const TypeList& types);

// The fields of a type (or of a record that a type uses) with their kinds and defaults, then
// the records and enumerations they use, with every value. False when no type or record has
// that name.
bool DescribeType(const TypeList& types, std::string_view name, std::string& out);

// The whole reference as a Markdown document.
std::string ReferenceMarkdown(const TypeList& types);

}  // namespace qvplay
