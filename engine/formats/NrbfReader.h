#pragma once
// Reads record classes back from an [MS-NRBF] stream. Only the classes the target type
// names are accepted, each with exactly the member list (names and types, in stream order)
// that the writer produces; anything else is an error naming what did not match.
//
// Memory is bounded by the input: every element and string materialised is charged to a
// budget proportional to the input size, so a short stream cannot claim a huge list.
// A class object may be bound once only (the C++ records are trees), which also stops cycles.
// Where a C++ member cannot hold null (std::string, a plain class, a list or array that is
// not optional), null reads as the default value.

#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/formats/NrbfDocument.h"
#include "engine/formats/NrbfRecord.h"
#include "engine/formats/NrbfResult.h"

namespace engine {

class NrbfReader {
public:
    explicit NrbfReader(std::string_view libraryName = kNrbfLibraryName);

    // The root must be a T: a class record or a list (std::vector) of records.
    template <class T>
    DecodeResult<T> Read(std::span<const std::uint8_t> bytes);

private:
    void Begin(const NrbfDocument& doc, std::size_t inputSize);
    bool Fail(std::string message);
    bool Charge(std::size_t bytes);
    // The object a value stands for; nullptr with an error for a dangling reference.
    const NrbfObject* Resolve(const NrbfValue& v);
    bool CheckClass(const NrbfObject& o, std::string_view name, bool system, const std::vector<NrbfMember>& expected);
    bool CheckArray(const NrbfObject& o, const NrbfMemberType& expected);
    bool EnterClass(const NrbfObject& o);
    std::string Describe(const NrbfObject& o) const;

    template <class T>
    const std::vector<NrbfMember>& Members();
    template <class E>
    const std::vector<NrbfMember>& ListMembers();

    template <class M>
    bool Value(const NrbfValue& v, M& out);
    template <class T>
    bool RecordObject(const NrbfObject& o, T& out);
    template <class E>
    bool ListObject(const NrbfObject& o, std::vector<E>& out);
    template <class E, class C>
    bool Elements(const NrbfObject& array, std::size_t count, C& out);

    std::string library_;
    NrbfDocument document_;  // kept between reads for its storage
    const NrbfDocument* doc_ = nullptr;
    std::string error_;
    std::size_t budget_ = 0;
    int depth_ = 0;
    std::vector<char> bound_;  // by object index: class objects already bound
    // By class index: the member list the class was last found to match (checked once).
    std::vector<const std::vector<NrbfMember>*> checked_;
    std::map<const std::type_info*, std::vector<NrbfMember>> members_;
};

// ---- templates ----

template <class T>
const std::vector<NrbfMember>& NrbfReader::Members() {
    auto it = members_.find(&typeid(T));
    if (it == members_.end()) it = members_.emplace(&typeid(T), nrbf::MembersOf<T>(library_)).first;
    return it->second;
}

template <class E>
const std::vector<NrbfMember>& NrbfReader::ListMembers() {
    auto it = members_.find(&typeid(std::vector<E>));
    if (it == members_.end()) {
        it = members_.emplace(&typeid(std::vector<E>), nrbf::ListMembersOf<E>(library_)).first;
    }
    return it->second;
}

template <class T>
DecodeResult<T> NrbfReader::Read(std::span<const std::uint8_t> bytes) {
    std::string parseError = document_.ParseFrom(bytes);
    if (!parseError.empty()) return DecodeResult<T>::Failure(std::move(parseError));
    Begin(document_, bytes.size());
    T value{};
    const NrbfObject* root = document_.Root();
    bool ok = false;
    if constexpr (nrbf::IsVector<T>::value) {
        ok = EnterClass(*root) && ListObject(*root, value);
    } else {
        static_assert(nrbf::Class<T>, "the root must be a class record or a list");
        ok = EnterClass(*root) && RecordObject(*root, value);
    }
    doc_ = nullptr;
    if (!ok) return DecodeResult<T>::Failure("binary record stream: " + error_);
    return value;
}

template <class T>
bool NrbfReader::RecordObject(const NrbfObject& o, T& out) {
    if (!CheckClass(o, T::kNrbfTypeName, false, Members<T>())) return false;
    if (++depth_ > 256) return Fail("records nested too deeply");
    std::size_t i = 0;
    bool ok = true;
    const std::span<const NrbfValue> values = doc_->Values(o);
    auto read = [&](const char*, auto& member) {
        if (ok) ok = Value(values[i++], member);
    };
    nrbf::ForEachMember(out, read);
    --depth_;
    return ok;
}

template <class E>
bool NrbfReader::ListObject(const NrbfObject& o, std::vector<E>& out) {
    if (!CheckClass(o, nrbf::ListTypeName<E>(library_), true, ListMembers<E>())) return false;
    const std::span<const NrbfValue> values = doc_->Values(o);
    const NrbfObject* items = Resolve(values[0]);
    if (!items) return error_.empty() ? Fail(Describe(o) + " has no _items array") : false;
    if (!CheckArray(*items, ListMembers<E>()[0].type)) return false;
    std::int32_t size = 0;
    std::memcpy(&size, &values[1].bits, sizeof size);
    if (size < 0 || size > items->length) {
        return Fail(Describe(o) + " has _size " + std::to_string(size) + " beyond its " +
                    std::to_string(items->length) + " items");
    }
    return Elements<E>(*items, static_cast<std::size_t>(size), out);
}

template <class E, class C>
bool NrbfReader::Elements(const NrbfObject& array, std::size_t count, C& out) {
    if (!Charge(count * sizeof(E))) return false;
    out.clear();
    out.resize(count);
    using T = nrbf::TargetOf<E>;
    if constexpr (nrbf::Primitive<T>) {
        constexpr std::size_t size = std::is_same_v<T, bool> ? 1 : sizeof(T);
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<T, bool>) out[i] = array.raw[i] != 0;
            else std::memcpy(&out[i], array.raw.data() + i * size, size);
        }
        return true;
    } else {
        std::size_t i = 0;
        const NrbfValue null{};
        for (const NrbfValue& v : doc_->Values(array)) {
            if (i >= count) break;
            if (v.kind == NrbfValue::Kind::NullRun) {
                for (std::uint32_t k = 0; k < v.count && i < count; ++k) {
                    if (!Value(null, out[i++])) return false;
                }
            } else if (!Value(v, out[i++])) {
                return false;
            }
        }
        return true;
    }
}

template <class M>
bool NrbfReader::Value(const NrbfValue& v, M& out) {
    const bool isNull = v.kind == NrbfValue::Kind::Null || v.kind == NrbfValue::Kind::NullRun;
    if constexpr (nrbf::Primitive<M>) {
        if (v.kind != NrbfValue::Kind::Primitive || v.primitive != nrbf::PrimitiveOf<M>()) return Fail("a number is not a number");
        if constexpr (std::is_same_v<M, bool>) out = v.bits != 0;
        else std::memcpy(&out, &v.bits, sizeof out);
        return true;
    } else if constexpr (nrbf::IsOptional<M>::value) {
        if (isNull) {
            out.reset();
            return true;
        }
        out.emplace();
        return Value(v, *out);
    } else if constexpr (nrbf::IsUniquePtr<M>::value) {
        if (isNull) {
            out.reset();
            return true;
        }
        out = std::make_unique<typename nrbf::IsUniquePtr<M>::Inner>();
        return Value(v, *out);
    } else {
        if (isNull) {
            if constexpr (nrbf::Enum<M> || nrbf::Struct<M>) {
                return Fail(std::string("null where a value of ") + std::string(nrbf::RecordName<M>()) + " belongs");
            } else {
                out = M{};
                return true;
            }
        }
        const NrbfObject* o = Resolve(v);
        if (!o) return false;
        if constexpr (std::is_same_v<M, std::string>) {
            if (o->kind != NrbfObject::Kind::String) return Fail(Describe(*o) + " where a string belongs");
            if (!Charge(o->text.size())) return false;
            out.assign(o->text);
            return true;
        } else if constexpr (nrbf::Enum<M>) {
            static const std::vector<NrbfMember> members{{"value__", {NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}}}};
            if (!CheckClass(*o, NrbfEnumTypeName(M{}), false, members)) return false;
            std::int32_t raw = 0;
            std::memcpy(&raw, &doc_->Values(*o)[0].bits, sizeof raw);
            out = static_cast<M>(raw);
            return true;
        } else if constexpr (nrbf::Struct<M>) {
            // Value records may be referenced any number of times; the charge bounds the work.
            if (!Charge(sizeof(M))) return false;
            return RecordObject(*o, out);
        } else if constexpr (nrbf::Class<M>) {
            if (!Charge(sizeof(M))) return false;
            return EnterClass(*o) && RecordObject(*o, out);
        } else if constexpr (nrbf::IsVector<M>::value) {
            return EnterClass(*o) && ListObject(*o, out);
        } else if constexpr (nrbf::IsArray<M>::value) {
            if (!CheckArray(*o, nrbf::MemberTypeOf<M>(library_))) return false;
            return Elements<typename nrbf::IsArray<M>::Element>(*o, static_cast<std::size_t>(o->length), out);
        } else {
            static_assert(sizeof(M) == 0, "this member type has no binary record form");
            return false;
        }
    }
}

}  // namespace engine
