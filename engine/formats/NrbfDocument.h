#pragma once
// An [MS-NRBF] stream parsed into its objects, before any record class gives it meaning.
// Every length, count and reference is checked against the input; nothing is allocated
// beyond what the remaining input can hold, and a malformed stream is an error.
// Parsing stops at the message-end record; whatever follows (the zero padding of a whole
// memory buffer) is ignored.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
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
    std::vector<NrbfValue> values;  // Class members; BinaryArray and StringArray elements
    std::string text;               // String
    std::int32_t length = 0;        // arrays
    NrbfMemberType elementType;     // BinaryArray, PrimitiveArray (primitive)
    std::string elementLibrary;     // BinaryArray of a class
    std::vector<std::uint8_t> raw;  // PrimitiveArray data
};

class NrbfDocument {
public:
    static DecodeResult<NrbfDocument> Parse(std::span<const std::uint8_t> bytes);

    const NrbfObject* Root() const { return Find(rootId_); }
    const NrbfObject* Find(std::int32_t id) const;
    const NrbfObject& At(std::uint32_t index) const { return objects_[index]; }
    const NrbfClassInfo& ClassOf(const NrbfObject& o) const { return classes_[o.classIndex]; }
    // The bytes up to and including the message-end record.
    std::size_t streamSize() const { return streamSize_; }

private:
    friend class NrbfParser;
    std::int32_t rootId_ = 0;
    std::size_t streamSize_ = 0;
    std::vector<NrbfObject> objects_;
    std::vector<NrbfClassInfo> classes_;
    std::unordered_map<std::int32_t, std::uint32_t> byId_;
};

}  // namespace engine
