/*
 * Converts reflected records to and from a JSON tree by letting each record's Reflect call a
 * visitor once per field. Write and Read start the visit for a whole record, while Value and
 * ReadValue choose the form of a single value from its static type and come back to the visitor
 * for nested records. Reading shares one error text through all levels: the first failure fills
 * it, and every later field is skipped once it is set. The caller must therefore pass an empty
 * error text.
 */
#pragma once
// Save records as JSON text, for the JSON save format: each record an object of its fields
// (a base's fields first), lists as arrays, null texts and lists as null, enumerations as
// their integer values. Reading checks every type; a value that does not fit is an error.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"
#include "engine/formats/NrbfRecord.h"

namespace QV {

class RecordJson {
public:
    RecordJson() = delete;

    template <class T>
    static nlohmann::ordered_json Write(const T& record) {
        // An ordered object keeps the fields in the order in which Reflect visits them.
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        Writer w{j};
        // Reflect serves reading and writing alike and so takes a mutable record. The cast is only
        // for that; Writer copies values out and changes nothing.
        const_cast<T&>(record).Reflect(w);
        return j;
    }

    // False, with the reason, when the text is not JSON or a field does not fit.
    template <class T>
    static bool Read(const nlohmann::json& j, T& record, std::string& error) {
        if (!j.is_object()) {
            error = "a record is not a JSON object";
            return false;
        }
        Reader r{j, error};
        record.Reflect(r);
        // The visitor returns nothing, so the error text is the only sign of failure. After one,
        // the record keeps the fields that were read before it.
        return error.empty();
    }

    template <class M>
    static nlohmann::ordered_json Value(const M& m) {
        using engine::nrbf::IsArray;
        using engine::nrbf::IsOptional;
        using engine::nrbf::IsUniquePtr;
        using engine::nrbf::IsVector;
        if constexpr (std::is_same_v<M, bool> || std::is_arithmetic_v<M> ||
                      std::is_same_v<M, std::string>) {
            return m;
        } else if constexpr (std::is_enum_v<M>) {
            return static_cast<std::int32_t>(m);
        } else if constexpr (IsOptional<M>::value || IsUniquePtr<M>::value) {
            if (!m) return nullptr;
            return Value(*m);
        } else if constexpr (IsVector<M>::value || IsArray<M>::value) {
            nlohmann::ordered_json a = nlohmann::ordered_json::array();
            // The recursion also handles lists of lists and lists of records; a null entry becomes
            // a JSON null, so the entry count is kept.
            for (const auto& e : m) a.push_back(Value(e));
            return a;
        } else {
            static_assert(engine::Reflected<M>, "this field has no JSON form");
            return Write(m);
        }
    }

    template <class M>
    static bool ReadValue(const nlohmann::json& j, M& out, std::string& error, const char* name) {
        using engine::nrbf::IsArray;
        using engine::nrbf::IsOptional;
        using engine::nrbf::IsUniquePtr;
        using engine::nrbf::IsVector;
        auto fail = [&](const char* what) {
            // Only the first reason is kept. Entries of a list carry the name of the list's field,
            // not their index.
            if (error.empty()) error = std::string("field '") + name + "' " + what;
            return false;
        };
        if constexpr (std::is_same_v<M, bool>) {
            if (!j.is_boolean()) return fail("is not a boolean");
            out = j.get<bool>();
        } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
            using I = std::conditional_t<std::is_enum_v<M>, std::int32_t, M>;
            // A number written with a fraction, such as 3.0, is refused here even though its value
            // is whole.
            if (!j.is_number_integer()) return fail("is not an integer");
            const std::int64_t v = j.get<std::int64_t>();
            // The value is checked while still 64 bits wide, because a narrowing cast would hide
            // the overflow: 3000000000 for a 32-bit field is refused instead of turning negative.
            // Enumerations are held to the 32-bit range, but not to their named values.
            if (v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                v > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
                return fail("is out of range");
            }
            out = static_cast<M>(v);
        } else if constexpr (std::is_floating_point_v<M>) {
            // Whole numbers are accepted too, so 2 is a valid value for a float field.
            if (!j.is_number()) return fail("is not a number");
            out = j.get<M>();
        } else if constexpr (std::is_same_v<M, std::string>) {
            // A std::string cannot be null, so a null text is read as an empty one.
            if (j.is_null()) {
                out.clear();
            } else if (!j.is_string()) {
                return fail("is not a text");
            } else {
                out = j.get<std::string>();
            }
        } else if constexpr (IsOptional<M>::value) {
            if (j.is_null()) {
                out.reset();
                return true;
            }
            // The inner value is made first, so that fields missing from the JSON have defaults to
            // keep.
            out.emplace();
            return ReadValue(j, *out, error, name);
        } else if constexpr (IsUniquePtr<M>::value) {
            if (j.is_null()) {
                out.reset();
                return true;
            }
            out = std::make_unique<typename IsUniquePtr<M>::Inner>();
            return ReadValue(j, *out, error, name);
        } else if constexpr (IsVector<M>::value || IsArray<M>::value) {
            if (!j.is_array()) return fail("is not a list");
            // Clearing before resizing makes every entry start from its defaults. With resize
            // alone, old entries would survive, and fields missing from the text would keep their
            // old values.
            out.clear();
            out.resize(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (!ReadValue(j[i], out[i], error, name)) return false;
            }
        } else {
            if (!j.is_object()) return fail("is not an object");
            Reader r{j, error};
            out.Reflect(r);
            // Reader drops the results of its single fields, so success is judged by the shared
            // error text.
            return error.empty();
        }
        return true;
    }

private:
    struct Writer {
        nlohmann::ordered_json& j;
        template <class M>
        void operator()(const char* name, M& m) {
            j[name] = Value(m);
        }
        template <class B>
        void Base(B& b) {
            // The same visitor goes on to the base, so its fields land in the same object rather
            // than in a nested one.
            b.Reflect(*this);
        }
    };

    struct Reader {
        const nlohmann::json& j;
        std::string& error;
        template <class M>
        void operator()(const char* name, M& m) {
            // Reflect cannot be stopped midway, so after a failure the remaining fields are
            // visited without effect.
            if (!error.empty()) return;
            auto it = j.find(name);
            // Fields missing from the text keep their defaults, as older saves lack newer fields.
            if (it == j.end()) return;
            ReadValue(*it, m, error, name);
        }
        template <class B>
        void Base(B& b) {
            b.Reflect(*this);
        }
    };
};

}  // namespace QV
