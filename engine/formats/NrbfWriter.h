#pragma once
// Writes record classes in [MS-NRBF] exactly as the reference serialiser does: the same
// records, the same member type information, the same object-ID numbering (the reference
// draws an ID for every object lookup, so a repeated string still uses up a number), the
// same breadth-first order of referenced objects, the same null runs, and the generic
// list's internals (_items at the capacity that adding one element at a time gives, _size,
// _version = number of additions).
//
// Strings are shared by content: equal texts are written once and referenced after.
//
// Lookups are what a save costs, so none copies a text: strings are hashed where they lie in
// the records being written (which outlive the write), objects by address and type, and
// each record type's names and member list are resolved once per writer.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/formats/NrbfRecord.h"

namespace engine {

class NrbfWriter {
public:
    explicit NrbfWriter(std::string_view libraryName = kNrbfLibraryName);

    // The stream of one root object: a class record or a generic list.
    template <class T>
    std::vector<std::uint8_t> Write(const T& root);

    // The stream followed by zero bytes up to the size the reference's growable memory
    // buffer has reached at the end (what a reader of that whole buffer sees).
    template <class T>
    std::vector<std::uint8_t> WritePadded(const T& root) {
        std::vector<std::uint8_t> bytes = Write(root);
        bytes.resize(capacity_, 0);
        return bytes;
    }

    // The list capacity that adding count elements one at a time reaches.
    static std::int32_t ListCapacity(std::size_t count);

private:
    // What the reference looks an object up by: a record or list (address and type), a
    // string (its text), or an object that only this lookup ever names.
    struct Key {
        enum class Kind : std::uint8_t { None, Object, String, Fresh, EmptyArray, Library };
        Kind kind = Kind::None;
        const void* address = nullptr;
        const std::type_info* type = nullptr;
        std::string_view text;
        bool operator==(const Key& other) const {
            return kind == other.kind && address == other.address && type == other.type &&
                   text == other.text;
        }
    };
    struct ObjectKeyHash {
        std::size_t operator()(const std::pair<const void*, const std::type_info*>& k) const {
            return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
        }
    };

    // A referenced object waiting its turn (breadth first): a class record, a list or an array.
    struct Pending {
        void (*write)(NrbfWriter&, const Pending&) = nullptr;
        const void* object = nullptr;
        std::size_t size = 0;
        std::int32_t length = 0;
        std::int32_t id = 0;
    };

    // What a record type needs in the stream, resolved once per writer: its member list and
    // the ID of the first object whose header described it (0 until one has).
    struct TypeEntry {
        const std::vector<NrbfMember>* members = nullptr;
        std::string name;  // for lists, whose names are built
    };

    void Reset();
    std::int32_t GetId(const Key& key, bool& isNew);
    std::int32_t ValueTypeId() { return -(counter_++); }
    std::int32_t LibraryId();
    static Key ObjectKey(const void* p, const std::type_info& type) {
        return {Key::Kind::Object, p, &type, {}};
    }
    static Key FreshKey() { return {Key::Kind::Fresh, nullptr, nullptr, {}}; }

    // Bytes, grown as the reference's memory stream grows on each write. The buffer is kept
    // at least as large as that stream's capacity, so that a write is a copy.
    void Put(const void* data, std::size_t n) {
        const std::size_t needed = size_ + n;
        if (needed > capacity_) Grow(needed);
        if (n != 0) std::memcpy(out_.data() + size_, data, n);
        size_ = needed;
    }
    void Grow(std::size_t needed);
    void Byte(std::uint8_t b) { Put(&b, 1); }
    void Int32(std::int32_t v);
    void Text(std::string_view s);  // length-prefixed UTF-8
    void PrimitiveBytes(const void* data, std::size_t n);  // written in the reference's chunks

    void TypeInfo(const NrbfMemberType& t);
    // A class record header: the full record the first time a type is written, then a
    // record that points back at that first object's metadata. typeName must outlive the
    // writer's current stream.
    void ObjectHeader(std::int32_t id, std::string_view typeName, bool system,
                      const std::vector<NrbfMember>& members);
    // As ObjectHeader for the record type T: its header is found without hashing its name
    // once the stream has written one.
    template <class T>
    void TypeHeader(std::int32_t id, std::string_view typeName, bool system,
                    const std::vector<NrbfMember>& members);
    void NullRun(std::int32_t& run);
    void StringValue(const std::string& s);
    void BinaryArrayHeader(std::int32_t id, std::int32_t length, std::string_view elementClass);

    template <class T>
    const std::vector<NrbfMember>& Members();
    template <class E>
    const TypeEntry& ListEntry();

    template <class M>
    void Value(const M& m);
    template <class T>
    void RecordBody(const T& record);
    template <class T>
    void ClassObject(const T& record, std::int32_t id);
    template <class E>
    void ListObject(const std::vector<E>& list, std::int32_t id);
    template <class E>
    void ArrayObject(std::span<const E> items, std::int32_t length, std::int32_t id);
    template <class E>
    void Element(const E& e, std::int32_t& nullRun);
    // A value as the reference runtime's zeroed memory holds it: nulls for every reference.
    template <class M>
    void DefaultValue();

    std::string library_;
    std::vector<std::uint8_t> out_;
    std::size_t size_ = 0;          // bytes written to out_
    std::size_t capacity_ = 0;      // the reference's memory stream capacity
    std::size_t lastCapacity_ = 0;  // at the end of the last stream
    std::int32_t counter_ = 1;
    Key previousKey_;
    std::int32_t previousId_ = 0;
    std::unordered_map<std::pair<const void*, const std::type_info*>, std::int32_t, ObjectKeyHash> objectIds_;
    std::unordered_map<std::string_view, std::int32_t> stringIds_;
    std::unordered_map<std::string_view, std::int32_t> emptyArrayIds_;  // by element name
    std::unordered_map<std::string_view, std::int32_t> metadata_;  // type name -> ID of its first object
    std::unordered_map<const std::type_info*, TypeEntry> types_;
    std::unordered_map<const std::type_info*, std::vector<NrbfMember>> members_;
    std::unordered_map<const std::type_info*, std::string> elementNames_;
    std::vector<const std::vector<NrbfMember>*> membersBySlot_;  // kept: the library is fixed
    std::vector<std::int32_t> metadataBySlot_;  // per stream: the ID of the type's first object
    std::int32_t libraryId_ = 0;
    std::deque<Pending> pending_;
};

// ---- templates ----

namespace nrbf {
// A small number for each record type, for tables indexed by type.
std::size_t NewTypeSlot();
template <class T>
std::size_t TypeSlot() {
    static const std::size_t slot = NewTypeSlot();
    return slot;
}
}  // namespace nrbf

template <class T>
const std::vector<NrbfMember>& NrbfWriter::Members() {
    const std::size_t slot = nrbf::TypeSlot<T>();
    if (slot >= membersBySlot_.size()) membersBySlot_.resize(slot + 1, nullptr);
    if (const auto* known = membersBySlot_[slot]) return *known;
    auto it = members_.find(&typeid(T));
    if (it == members_.end()) it = members_.emplace(&typeid(T), nrbf::MembersOf<T>(library_)).first;
    membersBySlot_[slot] = &it->second;
    return it->second;
}

template <class T>
void NrbfWriter::TypeHeader(std::int32_t id, std::string_view typeName, bool system,
                            const std::vector<NrbfMember>& members) {
    const std::size_t slot = nrbf::TypeSlot<T>();
    if (slot >= metadataBySlot_.size()) metadataBySlot_.resize(slot + 1, 0);
    if (const std::int32_t first = metadataBySlot_[slot]) {
        Byte(0x01);
        Int32(id);
        Int32(first);
        return;
    }
    // The first of this C++ type: another type of the same name may have written it already.
    const auto known = metadata_.find(typeName);
    metadataBySlot_[slot] = known == metadata_.end() ? id : known->second;
    ObjectHeader(id, typeName, system, members);
}

template <class E>
const NrbfWriter::TypeEntry& NrbfWriter::ListEntry() {
    auto it = types_.find(&typeid(std::vector<E>));
    if (it == types_.end()) {
        const auto& members =
            members_.emplace(&typeid(std::vector<E>), nrbf::ListMembersOf<E>(library_)).first->second;
        it = types_.emplace(&typeid(std::vector<E>), TypeEntry{&members, nrbf::ListTypeName<E>(library_)}).first;
        elementNames_.emplace(&typeid(E), nrbf::QualifiedName<E>(library_));
    }
    return it->second;
}

template <class T>
std::vector<std::uint8_t> NrbfWriter::Write(const T& root) {
    Reset();
    static constexpr std::uint8_t kHeader[] = {0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0};
    Put(kHeader, sizeof kHeader);
    bool isNew = false;
    const std::int32_t rootId = GetId(ObjectKey(&root, typeid(T)), isNew);
    if constexpr (nrbf::IsVector<T>::value) {
        ListObject(root, rootId);
    } else {
        static_assert(nrbf::Class<T>, "the root must be a class record or a list");
        ClassObject(root, rootId);
    }
    while (!pending_.empty()) {
        const Pending next = pending_.front();
        pending_.pop_front();
        next.write(*this, next);
    }
    Byte(0x0B);
    out_.resize(size_);
    lastCapacity_ = capacity_;
    return std::move(out_);
}

template <class T>
void NrbfWriter::RecordBody(const T& record) {
    auto write = [this](const char*, const auto& member) { this->Value(member); };
    nrbf::ForEachMember(const_cast<T&>(record), write);
}

template <class T>
void NrbfWriter::ClassObject(const T& record, std::int32_t id) {
    TypeHeader<T>(id, T::kNrbfTypeName, false, Members<T>());
    RecordBody(record);
}

template <class E>
void NrbfWriter::ListObject(const std::vector<E>& list, std::int32_t id) {
    const TypeEntry& entry = ListEntry<E>();
    TypeHeader<std::vector<E>>(id, entry.name, true, *entry.members);
    // Every empty list of one element type shares the class library's single empty array.
    bool isNew = false;
    const std::int32_t itemsId =
        GetId(list.empty() ? Key{Key::Kind::EmptyArray, nullptr, nullptr, elementNames_.at(&typeid(E))}
                           : FreshKey(),
              isNew);
    Byte(0x09);
    Int32(itemsId);
    if (isNew) {
        Pending next;
        next.write = [](NrbfWriter& w, const Pending& p) {
            w.ArrayObject(std::span<const E>(static_cast<const E*>(p.object), p.size), p.length, p.id);
        };
        next.object = list.data();
        next.size = list.size();
        next.length = ListCapacity(list.size());
        next.id = itemsId;
        pending_.push_back(next);
    }
    Int32(static_cast<std::int32_t>(list.size()));
    Int32(static_cast<std::int32_t>(list.size()));
}

template <class E>
void NrbfWriter::ArrayObject(std::span<const E> items, std::int32_t length, std::int32_t id) {
    using T = nrbf::TargetOf<E>;
    if constexpr (nrbf::Primitive<T>) {
        Byte(0x0F);
        Int32(id);
        Int32(length);
        Byte(static_cast<std::uint8_t>(nrbf::PrimitiveOf<T>()));
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(length) * (std::is_same_v<T, bool> ? 1 : sizeof(T)), 0);
        std::uint8_t* p = raw.data();
        for (const E& e : items) {
            if constexpr (std::is_same_v<T, bool>) *p++ = e ? 1 : 0;
            else {
                std::memcpy(p, &e, sizeof(T));
                p += sizeof(T);
            }
        }
        PrimitiveBytes(raw.data(), raw.size());
        return;
    } else if constexpr (std::is_same_v<T, std::string>) {
        Byte(0x11);
        Int32(id);
        Int32(length);
    } else {
        BinaryArrayHeader(id, length, nrbf::RecordName<T>());
    }
    std::int32_t nullRun = 0;
    for (const E& e : items) Element(e, nullRun);
    // Slots past the list's size: nulls, or default values of a value type.
    for (std::size_t i = items.size(); i < static_cast<std::size_t>(length); ++i) {
        if constexpr (nrbf::Struct<T> || nrbf::Enum<T>) {
            NullRun(nullRun);
            DefaultValue<T>();
        } else {
            ++nullRun;
        }
    }
    NullRun(nullRun);
}

template <class E>
void NrbfWriter::Element(const E& e, std::int32_t& nullRun) {
    if constexpr (nrbf::IsOptional<E>::value || nrbf::IsUniquePtr<E>::value) {
        if (!e) {
            ++nullRun;
            return;
        }
        Element(*e, nullRun);
    } else {
        NullRun(nullRun);
        Value(e);
    }
}

template <class M>
void NrbfWriter::DefaultValue() {
    if constexpr (nrbf::Primitive<M>) {
        const M zero{};
        Value(zero);
    } else if constexpr (nrbf::Enum<M>) {
        Value(M{});
    } else if constexpr (nrbf::Struct<M>) {
        TypeHeader<M>(ValueTypeId(), M::kNrbfTypeName, false, Members<M>());
        static M probe{};
        auto write = [this](const char*, auto& member) { this->template DefaultValue<std::remove_cvref_t<decltype(member)>>(); };
        nrbf::ForEachMember(probe, write);
    } else {
        Byte(0x0A);
    }
}

template <class M>
void NrbfWriter::Value(const M& m) {
    if constexpr (nrbf::Primitive<M>) {
        if constexpr (std::is_same_v<M, bool>) Byte(m ? 1 : 0);
        else Put(&m, sizeof m);
    } else if constexpr (nrbf::IsOptional<M>::value || nrbf::IsUniquePtr<M>::value) {
        if (!m) Byte(0x0A);
        else Value(*m);
    } else if constexpr (std::is_same_v<M, std::string>) {
        StringValue(m);
    } else if constexpr (nrbf::Enum<M>) {
        static_assert(sizeof(M) == 4, "enumerations are written as Int32");
        static const std::vector<NrbfMember> members{{"value__", {NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}}}};
        TypeHeader<M>(ValueTypeId(), NrbfEnumTypeName(M{}), false, members);
        Int32(static_cast<std::int32_t>(m));
    } else if constexpr (nrbf::Struct<M>) {
        TypeHeader<M>(ValueTypeId(), M::kNrbfTypeName, false, Members<M>());
        RecordBody(m);
    } else if constexpr (nrbf::Class<M> || nrbf::IsArray<M>::value || nrbf::IsVector<M>::value) {
        bool isNew = false;
        const std::int32_t id = GetId(ObjectKey(&m, typeid(M)), isNew);
        Byte(0x09);
        Int32(id);
        if (!isNew) return;
        Pending next;
        next.object = &m;
        next.id = id;
        if constexpr (nrbf::Class<M>) {
            next.write = [](NrbfWriter& w, const Pending& p) { w.ClassObject(*static_cast<const M*>(p.object), p.id); };
        } else if constexpr (nrbf::IsArray<M>::value) {
            next.write = [](NrbfWriter& w, const Pending& p) {
                using E = typename nrbf::IsArray<M>::Element;
                const M& array = *static_cast<const M*>(p.object);
                w.ArrayObject(std::span<const E>(array.data(), array.size()), static_cast<std::int32_t>(array.size()), p.id);
            };
        } else {
            next.write = [](NrbfWriter& w, const Pending& p) { w.ListObject(*static_cast<const M*>(p.object), p.id); };
        }
        pending_.push_back(next);
    } else {
        static_assert(sizeof(M) == 0, "this member type has no binary record form");
    }
}

}  // namespace engine
