/*
 * Turns the descriptions that registered types give of themselves into text for a terminal or a
 * Markdown document. Sorted gives the listing and the document one order, by kind and then by
 * name, and TypeKind decides the kind. Each type's describe call yields its fields together with
 * the records and enumerations they use; DescribeType prints these for one name, while
 * ReferenceMarkdown gathers them over all types and writes each once, in sections at the end.
 */
#include "apps/qvplay/TypeReference.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/Action.h"
#include "qv/menus/elements/MenuElement.h"

namespace qvplay {

namespace {

using engine::EnumDescription;
using engine::FieldDescription;
using engine::RecordDescription;
using engine::TypeDescription;

// The position in this array is the kind's number: it picks the title in kKindTitles, sets the
// order of the groups and is used by index in TypeKind. A new kind has to be added to both arrays,
// to the loop bound in KindIndex and to TypeKind; the last place is the fallback for records.
const char* const kKinds[] = {"component", "asset", "action", "menu element", "record"};
const char* const kKindTitles[] = {"Components", "Assets", "Actions", "Menu elements",
                                   "Other registered records"};

int KindIndex(const std::string& kind) {
    for (int i = 0; i < 5; ++i) {
        if (kind == kKinds[i]) return i;
    }
    return 4;
}

struct Entry {
    const engine::TypeInfo* info;
    int kind;
};

// Drops null entries and works out each kind once, before sorting, so the comparison only looks at
// numbers and names.
std::vector<Entry> Sorted(const TypeList& types) {
    std::vector<Entry> out;
    for (const engine::TypeInfo* info : types) {
        if (info) out.push_back({info, KindIndex(TypeKind(*info))});
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.info->name < b.info->name;
    });
    return out;
}

// Long defaults (whole lists of records) are cut: the reference shows their shape.
std::string Shorten(const std::string& text) {
    constexpr size_t kMax = 72;
    // The three dots count towards the limit: a text of 73 characters keeps its first 69 and comes
    // out 72 long.
    return text.size() <= kMax ? text : text.substr(0, kMax - 3) + "...";
}

// Gives the values in their declared order, in the form "Off (0), On (1)".
std::string ValuesText(const EnumDescription& e) {
    std::string out;
    for (const auto& [name, value] : e.values) {
        if (!out.empty()) out += ", ";
        out += fmt::format("{} ({})", name, value);
    }
    return out;
}

// Needs two passes, since the columns can only be lined up once the longest name and type are
// known. The owner is the type or record being printed; a field declared elsewhere is marked with
// where it comes from.
void AppendFieldLines(std::string& out, const std::vector<FieldDescription>& fields,
                      const std::string& owner, const std::string& indent) {
    size_t nameWidth = 0;
    size_t typeWidth = 0;
    for (const auto& f : fields) {
        nameWidth = std::max(nameWidth, f.name.size());
        typeWidth = std::max(typeWidth, f.type.size());
    }
    if (fields.empty()) out += indent + "(no fields)\n";
    for (const auto& f : fields) {
        // Each nested pair of braces takes its width from the argument after the text, so the
        // arguments must stay in the order name, name width, type, type width.
        std::string line = fmt::format("{}{:<{}}  {:<{}}  = {}", indent, f.name, nameWidth, f.type,
                                       typeWidth, Shorten(f.defaultValue));
        if (f.declaredIn != owner) line += "  (from " + f.declaredIn + ")";
        out += line + "\n";
    }
}

// Leaves out the record named self, whose fields the caller has already printed. The heading waits
// for the first record that is really written, so a list holding only self adds nothing.
void AppendUsed(std::string& out, const TypeDescription& d, const std::string& self) {
    bool first = true;
    for (const auto& r : d.records) {
        if (r.name == self) continue;
        if (first) out += "\nRecords:\n";
        first = false;
        out += "  " + r.name + "\n";
        AppendFieldLines(out, r.fields, r.name, "    ");
    }
    if (!d.enums.empty()) out += "\nEnumerations:\n";
    for (const auto& e : d.enums) out += "  " + e.name + ": " + ValuesText(e) + "\n";
}

// A table cell holding code; pipes would end the cell.
std::string Code(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '|') escaped += '\\';
        escaped += c;
    }
    // Text that holds a backtick is fenced with two of them and a space on each side, as Markdown
    // requires; other text gets single ones. A type written a|b comes out as `a\|b`.
    const bool tick = escaped.find('`') != std::string::npos;
    return tick ? "`` " + escaped + " ``" : "`" + escaped + "`";
}

// The blank line at the end closes the table, so that the next heading or table is not read as
// part of it.
void AppendFieldTable(std::string& out, const std::vector<FieldDescription>& fields,
                      const std::string& owner) {
    if (fields.empty()) {
        out += "No fields.\n\n";
        return;
    }
    out += "| field | type | default | from |\n|---|---|---|---|\n";
    for (const auto& f : fields) {
        out += fmt::format("| {} | {} | {} | {} |\n", Code(f.name), Code(f.type),
                           Code(Shorten(f.defaultValue)), f.declaredIn == owner ? "" : f.declaredIn);
    }
    out += "\n";
}

// The pointer leads into d, so it may be used only while that description lives; null means no
// record has the name.
const RecordDescription* FindRecord(const TypeDescription& d, std::string_view name) {
    for (const auto& r : d.records) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace

// The first base that matches wins, so the order of the tests settles the kind of a type that
// would pass more than one. Whatever derives from none of the four is a record.
std::string TypeKind(const engine::TypeInfo& info) {
    using engine::TypeRegistry;
    if (TypeRegistry::IsA<engine::Component>(info)) return kKinds[0];
    if (TypeRegistry::IsA<QV::Action>(info)) return kKinds[2];
    if (TypeRegistry::IsA<QV::MenuElement>(info)) return kKinds[3];
    if (TypeRegistry::IsA<engine::ScriptableObject>(info)) return kKinds[1];
    return kKinds[4];
}

std::string TypesListing(const TypeList& types) {
    std::string out;
    // Twelve is the length of "menu element", the longest kind, so the names start in one column.
    for (const Entry& e : Sorted(types)) out += fmt::format("{:<12}  {}\n", kKinds[e.kind], e.info->name);
    return out;
}

// Looks among the types first and then among the records they use, so a type hides a record of the
// same name. A type that cannot describe itself is passed over. When the result is false, out is
// left untouched.
bool DescribeType(const TypeList& types, std::string_view name, std::string& out) {
    for (const engine::TypeInfo* info : types) {
        if (!info || info->name != name || !info->describe) continue;
        const TypeDescription d = info->describe();
        out = info->name + " (" + TypeKind(*info) + ")\n";
        AppendFieldLines(out, d.fields, info->name, "  ");
        AppendUsed(out, d, info->name);
        return true;
    }
    // Not a type: a record that some type's fields use.
    for (const Entry& e : Sorted(types)) {
        // The search goes in sorted order, so a record shared by several types is reported with
        // the first of them by kind and name, whatever the order of the list given.
        if (!e.info->describe) continue;
        const TypeDescription d = e.info->describe();
        const RecordDescription* record = FindRecord(d, name);
        if (!record) continue;
        out = record->name + " (record, used by " + e.info->name + ")\n";
        AppendFieldLines(out, record->fields, record->name, "  ");
        AppendUsed(out, d, record->name);
        return true;
    }
    return false;
}

std::string ReferenceMarkdown(const TypeList& types) {
    const std::vector<Entry> sorted = Sorted(types);
    std::string out =
        "# The data format\n\n"
        "Every type a game folder may name, with its fields as the readers take them. This file\n"
        "is made from the code's own field lists by `qvplay --reference > docs/data-format.md`\n"
        "and a test keeps it in step; `qvplay --types` and `qvplay --describe TYPE` show the\n"
        "same in a terminal.\n\n"
        "A field a file leaves out keeps its default. An enumeration is written as a value's\n"
        "name or its integer; a link as `{\"object\": id}`, `{\"object\": id, \"component\":\n"
        "\"Type\"}` or `{\"asset\": \"Path\"}`. A field whose kind ends in `(\"type\" names which)`\n"
        "holds an object whose `\"type\"` names a registered type of that kind. Long defaults\n"
        "are cut short with `...`.\n\n";
    std::vector<RecordDescription> records;
    std::vector<EnumDescription> enums;
    std::set<std::string> seenRecords;
    std::set<std::string> seenEnums;
    // No entry has kind -1, so the first one writes its heading; a kind without types gets none.
    int kind = -1;
    for (const Entry& e : sorted) {
        if (e.kind != kind) {
            kind = e.kind;
            out += fmt::format("## {}\n\n", kKindTitles[kind]);
        }
        out += fmt::format("### {}\n\n", e.info->name);
        // A type without a describe function keeps its heading but has no table.
        if (!e.info->describe) continue;
        TypeDescription d = e.info->describe();
        AppendFieldTable(out, d.fields, e.info->name);
        for (auto& r : d.records) {
            // The second part of insert's result is true only for a new name, so a record used by
            // many types is kept once, as first described. The description is a local, non-const
            // value, which lets its parts be moved out.
            if (seenRecords.insert(r.name).second) records.push_back(std::move(r));
        }
        for (auto& en : d.enums) {
            if (seenEnums.insert(en.name).second) enums.push_back(std::move(en));
        }
    }
    // Records and enumerations were gathered in the order the types mention them; sorting by name
    // makes them easy to find and independent of that order.
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    std::sort(enums.begin(), enums.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    out += "## Records\n\nThe records that fields above hold, written as JSON objects.\n\n";
    for (const auto& r : records) {
        out += fmt::format("### {} (record)\n\n", r.name);
        AppendFieldTable(out, r.fields, r.name);
    }
    out += "## Enumerations\n\n| enumeration | values |\n|---|---|\n";
    for (const auto& en : enums) out += fmt::format("| `{}` | {} |\n", en.name, ValuesText(en));
    return out;
}

}  // namespace qvplay
