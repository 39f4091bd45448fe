#pragma once
// An [MS-NRBF] stream parsed into its objects, before any record class gives it meaning.
// Every length, count and reference is checked against the input; nothing is allocated
// beyond what the remaining input can hold, and a malformed stream is an error.
// Parsing stops at the message-end record; whatever follows (the zero padding of a whole
// memory buffer) is ignored.
//
// A document refers into the bytes it was parsed from (string texts and primitive array data
// are views of them), so it must not outlive them. Member and element values of all objects
// lie in one list of the document, so parsing makes no allocation per object.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/formats/NrbfRecord.h"
#include "engine/formats/NrbfResult.h"

namespace engine {

struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference, Inline, NullRun };
    Kind kind = Kind::Null;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    std::uint64_t bits = 0;    // a primitive's little-endian bytes
    std::int32_t id = 0;       // Reference: the object referred to
    std::uint32_t index = 0;   // Inline: position in the document's objects
    std::uint32_t count = 0;   // NullRun: how many nulls
};

struct NrbfClassInfo {
    std::string name;
    bool system = false;
    std::string library;  // empty for system classes
    std::vector<NrbfMember> members;
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, String, BinaryArray, PrimitiveArray, StringArray };
    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::uint32_t classIndex = 0;   // Class
    std::uint32_t firstValue = 0;   // Class members; BinaryArray and StringArray elements:
    std::uint32_t valueCount = 0;   //   where they lie in the document's values
    std::string_view text;          // String
    std::int32_t length = 0;        // arrays
    std::uint32_t elementIndex = 0; // BinaryArray, PrimitiveArray: the element type's entry
    std::span<const std::uint8_t> raw;  // PrimitiveArray data
};

// The element type of an array (kept apart: few objects are arrays).
struct NrbfElementInfo {
    NrbfMemberType type;
    std::string library;  // BinaryArray of a class
};

// Values by stream ID for the parser. A stream has a few libraries and classes, so they are
// kept in a short list (no allocation once it has grown); past that, a hash map keeps long
// malformed streams linear.
template <class V>
class NrbfIdMap {
public:
    void Clear() {
        few_.clear();
        many_.clear();
    }
    // False (and nothing changed) when the ID is there already.
    bool Add(std::int32_t id, V value) {
        if (Find(id)) return false;
        if (few_.size() < kFew) few_.push_back({id, value});
        else many_.emplace(id, value);
        return true;
    }
    const V* Find(std::int32_t id) const {
        for (const auto& e : few_) {
            if (e.first == id) return &e.second;
        }
        if (many_.empty()) return nullptr;
        const auto it = many_.find(id);
        return it == many_.end() ? nullptr : &it->second;
    }

private:
    static constexpr std::size_t kFew = 16;
    std::vector<std::pair<std::int32_t, V>> few_;
    std::unordered_map<std::int32_t, V> many_;
};

class NrbfDocument {
public:
    static DecodeResult<NrbfDocument> Parse(std::span<const std::uint8_t> bytes);
    // Parses into this document, reusing its storage (a reader that parses stream after
    // stream allocates once); an empty text on success, else the error.
    std::string ParseFrom(std::span<const std::uint8_t> bytes);

    const NrbfObject* Root() const { return Find(rootId_); }
    const NrbfObject* Find(std::int32_t id) const;
    const NrbfObject& At(std::uint32_t index) const { return objects_[index]; }
    std::uint32_t IndexOf(const NrbfObject& o) const {
        return static_cast<std::uint32_t>(&o - objects_.data());
    }
    std::size_t objectCount() const { return objects_.size(); }
    std::size_t classCount() const { return classCount_; }
    const NrbfClassInfo& ClassOf(const NrbfObject& o) const { return classes_[o.classIndex]; }
    std::span<const NrbfValue> Values(const NrbfObject& o) const {
        return {values_.data() + o.firstValue, o.valueCount};
    }
    const NrbfElementInfo& ElementOf(const NrbfObject& o) const { return elements_[o.elementIndex]; }
    // The bytes up to and including the message-end record.
    std::size_t streamSize() const { return streamSize_; }

private:
    friend class NrbfParser;
    std::int32_t rootId_ = 0;
    std::size_t streamSize_ = 0;
    std::vector<NrbfObject> objects_;
    std::vector<NrbfValue> values_;
    // The first classCount_ are this stream's; those past it are storage from earlier ones.
    std::vector<NrbfClassInfo> classes_;
    std::size_t classCount_ = 0;
    std::vector<NrbfElementInfo> elements_;
    // Object indices by ID: IDs are drawn from a counter, so those up to a bound the input
    // sets are kept in a plain table (0 = none, else index + 1); others in the map.
    std::vector<std::uint32_t> byIdDense_;
    std::size_t denseBound_ = 0;
    std::unordered_map<std::int32_t, std::uint32_t> byId_;
    // What parsing needs on the way: libraries by ID (views of the input) and the class that
    // each metadata ID (the first object of a class) stands for.
    NrbfIdMap<std::string_view> libraries_;
    NrbfIdMap<std::uint32_t> metadata_;

    NrbfClassInfo& NextClass() {
        if (classCount_ == classes_.size()) classes_.emplace_back();
        return classes_[classCount_];
    }
};

}  // namespace engine
