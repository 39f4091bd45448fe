/*
 * Converts reflected records to and from XML, with one element per field. Write names the root
 * after the type, then WriteValue and the Writer visitor call each other down the record; Read
 * checks the root's name and goes back through ReadValue and Reader in the same way. The C++ type
 * of the target decides how an element is understood, since the elements carry no type
 * information. A single error text is shared by all levels of a read, and once it is filled the
 * remaining fields are skipped, so it must be empty at the start.
 */
#pragma once
// Save records as XML, for the XML save format: an element per record named after its class
// (without the namespace), an element per field (a base's fields first) holding its value as
// text, lists as elements holding one element per entry named after the entry's type, and
// null texts and lists left out. Numbers use "." and the round-trip float form; booleans
// "true"/"false"; enumerations their names.
//
// Reading never processes a document type declaration: a text with one is refused, so no
// entity can be declared or expanded, and only the five predefined entities and character
// references are understood.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/formats/FloatText.h"
#include "engine/formats/NrbfRecord.h"
#include "qv/save/SaveText.h"
#include "qv/save/XmlDocument.h"
#include "qv/save/XmlNode.h"

namespace QV {

class RecordXml {
public:
    RecordXml() = delete;

    // The whole document of one record, or of a list of records.
    template <class T>
    static std::string Write(const T& root) {
        XmlDocument doc;
        WriteValue(doc.AppendRecordRoot(RootName<T>().c_str()), root);
        return doc.Text();
    }

    template <class T>
    static bool Read(std::string_view text, T& root, std::string& error) {
        XmlDocument doc;
        if (!doc.Parse(text, error)) return false;
        const XmlNode node = doc.Root();
        // The root's name is the only check that the text holds the expected kind of record.
        // Further down, fields are found by name and unknown elements are ignored, so a different
        // record could otherwise be read as one made of defaults.
        if (RootName<T>() != node.Name()) {
            error =
                std::string("XML root <") + node.Name() + "> where <" + RootName<T>() + "> belongs";
            return false;
        }
        return ReadValue(node, root, error);
    }

private:
    // The element name for a type, used for the root and for list entries. Writing and reading
    // both take the root name from here, so a change to one of these names makes existing files
    // with that root unreadable.
    template <class T>
    static std::string TypeName() {
        using engine::nrbf::TargetOf;
        using E = TargetOf<T>;
        if constexpr (std::is_same_v<E, std::string>)
            return "string";
        else if constexpr (std::is_same_v<E, bool>)
            return "boolean";
        else if constexpr (std::is_same_v<E, std::int32_t>)
            return "int";
        else if constexpr (std::is_same_v<E, float>)
            return "float";
        else if constexpr (std::is_same_v<E, double>)
            return "double";
        else if constexpr (std::is_same_v<E, std::int64_t>)
            return "long";
        else {
            std::string name(engine::nrbf::RecordName<E>());
            // Only the part after the last dot is kept: "A.B.Item" gives "Item", and a name
            // without a dot stays whole.
            const std::size_t dot = name.rfind('.');
            return dot == std::string::npos ? name : name.substr(dot + 1);
        }
    }

    template <class T>
    static std::string RootName() {
        // A list at the root has no field name to take, so it is named after its entries: a list
        // of Item records gets the root "ArrayOfItem".
        if constexpr (engine::nrbf::IsVector<T>::value)
            return "ArrayOf" + TypeName<typename engine::nrbf::IsVector<T>::Element>();
        else
            return TypeName<T>();
    }

    struct Writer {
        XmlNode node;
        template <class M>
        void operator()(const char* name, M& m) {
            using engine::nrbf::IsOptional;
            using engine::nrbf::IsUniquePtr;
            // A null field gets no element at all. Reader turns the absence back into null, so the
            // two must change together.
            if constexpr (IsOptional<M>::value || IsUniquePtr<M>::value) {
                if (!m) return;
            }
            const XmlNode child = node.AppendChild(name);
            WriteValue(child, m);
        }
        template <class B>
        void Base(B& b) {
            // The base writes through the same node, so its fields become siblings of the derived
            // record's fields, without an element of their own.
            b.Reflect(*this);
        }
    };

    template <class M>
    static void WriteValue(XmlNode node, const M& m) {
        using engine::nrbf::IsArray;
        using engine::nrbf::IsOptional;
        using engine::nrbf::IsUniquePtr;
        using engine::nrbf::IsVector;
        // This test has to come before the integral one, as bool is an integral type too and would
        // be written as 1 or 0.
        if constexpr (std::is_same_v<M, bool>) {
            node.SetText(m ? "true" : "false");
        } else if constexpr (std::is_floating_point_v<M>) {
            node.SetText(engine::FloatText::Format(m).c_str());
        } else if constexpr (std::is_integral_v<M>) {
            node.SetText(std::to_string(m).c_str());
        } else if constexpr (std::is_same_v<M, std::string>) {
            node.SetText(m.c_str());
        } else if constexpr (std::is_enum_v<M>) {
            // Enumerations without reflected names are written as numbers; the reading side
            // accepts both forms.
            if constexpr (engine::ReflectedEnum<M>)
                node.SetText(std::string(engine::EnumName(m)).c_str());
            else
                node.SetText(std::to_string(static_cast<std::int32_t>(m)).c_str());
        } else if constexpr (IsOptional<M>::value || IsUniquePtr<M>::value) {
            if (m) WriteValue(node, *m);
        } else if constexpr (IsVector<M>::value || IsArray<M>::value) {
            using E = typename std::remove_cvref_t<decltype(*m.begin())>;
            for (const auto& e : m) {
                const XmlNode child = node.AppendChild(TypeName<E>().c_str());
                // Unlike a null field, a null entry keeps its element, marked xsi:nil, because
                // leaving it out would shift the entries after it. A list of a, null, b gives
                // three elements, and the middle one reads back as null.
                if constexpr (IsOptional<E>::value || IsUniquePtr<E>::value) {
                    if (!e) {
                        child.AppendAttribute("xsi:nil", "true");
                        continue;
                    }
                }
                WriteValue(child, e);
            }
        } else {
            static_assert(engine::Reflected<M>, "this field has no XML form");
            Writer w{node};
            // The cast is needed because Reflect takes a mutable record for both directions;
            // Writer only reads from it.
            const_cast<M&>(m).Reflect(w);
        }
    }

    struct Reader {
        XmlNode node;
        std::string& error;
        template <class M>
        void operator()(const char* name, M& m) {
            // Reflect visits every field regardless, so this test is what stops the reading after
            // the first failure.
            if (!error.empty()) return;
            // The lookup is by name, so the order of the elements in the text does not matter.
            const XmlNode child = node.Child(name);
            if (!child) {
                // Absent: null for what may be null; else the default stays.
                if constexpr (engine::nrbf::IsOptional<M>::value ||
                              engine::nrbf::IsUniquePtr<M>::value)
                    m.reset();
                return;
            }
            // The result can be dropped, because a failure has already filled the shared error
            // text.
            ReadValue(child, m, error);
        }
        template <class B>
        void Base(B& b) {
            b.Reflect(*this);
        }
    };

    template <class M>
    static bool ReadValue(XmlNode node, M& out, std::string& error) {
        using engine::nrbf::IsArray;
        using engine::nrbf::IsOptional;
        using engine::nrbf::IsUniquePtr;
        using engine::nrbf::IsVector;
        const std::string_view text = node.Text();
        auto fail = [&](const char* what) {
            // An inner failure is reported first and kept, so the message names the element where
            // the reading went wrong and not one of its parents.
            if (error.empty()) error = std::string("XML <") + node.Name() + "> " + what;
            return false;
        };
        if constexpr (std::is_same_v<M, bool>) {
            // Besides the words that WriteValue produces, the digits 1 and 0 are accepted.
            if (text == "true" || text == "1")
                out = true;
            else if (text == "false" || text == "0")
                out = false;
            else
                return fail("is not a boolean");
        } else if constexpr (std::is_floating_point_v<M>) {
            // Every floating-point field is parsed as a double and then narrowed to its own type.
            auto v = engine::FloatText::ParseDouble(text);
            if (!v) return fail("is not a number");
            out = static_cast<M>(*v);
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            auto v = SaveText::ParseInt(text);
            if (!v) return fail("is not an integer");
            out = *v;
        } else if constexpr (std::is_integral_v<M>) {
            char* end = nullptr;
            // The view need not end in a zero character, which strtoll relies on, so the text is
            // copied first.
            const std::string copy(text);
            const long long v = std::strtoll(copy.c_str(), &end, 10);
            // The end test refuses trailing characters, as in "12x". An empty text needs its own
            // test, since strtoll stops at once on the terminator and would pass as 0.
            if (copy.empty() || *end != '\0') return fail("is not an integer");
            out = static_cast<M>(v);
        } else if constexpr (std::is_same_v<M, std::string>) {
            out.assign(text);
        } else if constexpr (std::is_enum_v<M>) {
            if constexpr (engine::ReflectedEnum<M>) {
                // Names are tried first and the numeric form second, so "2" still reads for an
                // enumeration that has names. The number is not checked against the known values.
                if (auto named = engine::EnumFromName<M>(text)) {
                    out = *named;
                    return true;
                }
            }
            auto v = SaveText::ParseInt(text);
            if (!v) return fail("is not a known value");
            out = static_cast<M>(*v);
        } else if constexpr (IsOptional<M>::value) {
            // This is the mark that WriteValue puts on null list entries. An element without it
            // always makes a value, even when the element is empty.
            if (node.AttributeIsTrue("xsi:nil")) {
                out.reset();
                return true;
            }
            out.emplace();
            return ReadValue(node, *out, error);
        } else if constexpr (IsUniquePtr<M>::value) {
            if (node.AttributeIsTrue("xsi:nil")) {
                out.reset();
                return true;
            }
            out = std::make_unique<typename IsUniquePtr<M>::Inner>();
            return ReadValue(node, *out, error);
        } else if constexpr (IsVector<M>::value || IsArray<M>::value) {
            // The list is replaced and not appended to, so entries from its defaults do not
            // survive when the element is present.
            out.clear();
            for (XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
                // Nodes that are not elements, such as comments between the entries, must not
                // count as entries. The names of the entry elements are not checked.
                if (!child.IsElement()) continue;
                // The entry is added with its defaults before it is read, so a failed read leaves
                // a last entry that is only partly filled.
                out.emplace_back();
                if (!ReadValue(child, out.back(), error)) return false;
            }
        } else {
            Reader r{node, error};
            out.Reflect(r);
            // Reader returns nothing per field, so the shared error text decides.
            return error.empty();
        }
        return true;
    }
};

}  // namespace QV
