#include "engine/formats/NrbfWriter.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

// The reference's writer hands large primitive arrays to the stream in chunks of this size;
// everything else arrives in pieces of at most 256 bytes.
constexpr std::size_t kPrimitiveChunk = 4096;
constexpr std::size_t kSmallWrite = 256;

}  // namespace

std::size_t nrbf::NewTypeSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

NrbfWriter::NrbfWriter(std::string_view libraryName) : library_(libraryName) {}

std::int32_t NrbfWriter::ListCapacity(std::size_t count) {
    if (count == 0) return 0;
    std::size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

void NrbfWriter::Reset() {
    // The stream is handed over at the end; a writer used again starts with room for as much
    // as the last one took with its padding, so that growing the buffer costs nothing in the
    // common case.
    out_.clear();
    out_.reserve(lastCapacity_);
    size_ = 0;
    capacity_ = 0;
    counter_ = 1;
    previousKey_ = Key{};
    previousId_ = 0;
    objectIds_.clear();
    stringIds_.clear();
    emptyArrayIds_.clear();
    metadata_.clear();
    std::fill(metadataBySlot_.begin(), metadataBySlot_.end(), 0);
    libraryId_ = 0;
    pending_.clear();
}

std::int32_t NrbfWriter::GetId(const Key& key, bool& isNew) {
    // The reference remembers the last object it looked up and answers a repeat of it
    // without drawing a number; any other lookup draws one, found or not.
    if (previousKey_.kind != Key::Kind::None && previousKey_.kind != Key::Kind::Fresh &&
        key == previousKey_) {
        isNew = false;
        return previousId_;
    }
    const std::int32_t drawn = counter_++;
    std::int32_t id = drawn;
    isNew = true;
    switch (key.kind) {
        case Key::Kind::Object: {
            auto [it, inserted] = objectIds_.try_emplace({key.address, key.type}, drawn);
            isNew = inserted;
            id = it->second;
            break;
        }
        case Key::Kind::String: {
            auto [it, inserted] = stringIds_.try_emplace(key.text, drawn);
            isNew = inserted;
            id = it->second;
            break;
        }
        case Key::Kind::EmptyArray: {
            auto [it, inserted] = emptyArrayIds_.try_emplace(key.text, drawn);
            isNew = inserted;
            id = it->second;
            break;
        }
        default: break;  // fresh objects and the library are looked up once
    }
    previousKey_ = key;
    previousId_ = id;
    return id;
}

std::int32_t NrbfWriter::LibraryId() {
    if (libraryId_ == 0) {
        bool isNew = false;
        libraryId_ = GetId(Key{Key::Kind::Library, nullptr, nullptr, library_}, isNew);
        Byte(0x0C);
        Int32(libraryId_);
        Text(library_);
    }
    return libraryId_;
}

void NrbfWriter::Grow(std::size_t needed) {
    // The memory stream grows to the larger of what the write needs, 256 bytes and twice
    // its capacity.
    capacity_ = std::max({needed, std::size_t{256}, capacity_ * 2});
    if (out_.size() < capacity_) out_.resize(capacity_);
}

void NrbfWriter::Int32(std::int32_t v) {
    std::uint8_t b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    Put(b, 4);
}

void NrbfWriter::Text(std::string_view s) {
    std::uint8_t prefix[5];
    std::size_t n = 0;
    auto len = static_cast<std::uint32_t>(s.size());
    do {
        std::uint8_t b = len & 0x7F;
        len >>= 7;
        if (len) b |= 0x80;
        prefix[n++] = b;
    } while (len);
    Put(prefix, n);
    for (std::size_t i = 0; i < s.size(); i += kSmallWrite - 1) {
        Put(s.data() + i, std::min(kSmallWrite - 1, s.size() - i));
    }
}

void NrbfWriter::PrimitiveBytes(const void* data, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < n; i += kPrimitiveChunk) Put(b + i, std::min(kPrimitiveChunk, n - i));
}

void NrbfWriter::TypeInfo(const NrbfMemberType& t) {
    switch (t.binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(t.primitive)); break;
        case NrbfBinaryType::SystemClass: Text(t.className); break;
        case NrbfBinaryType::Class:
            Text(t.className);
            Int32(libraryId_);
            break;
        default: break;
    }
}

void NrbfWriter::ObjectHeader(std::int32_t id, std::string_view typeName, bool system,
                              const std::vector<NrbfMember>& members) {
    const auto [known, added] = metadata_.try_emplace(typeName, id);
    if (!added) {
        Byte(0x01);
        Int32(id);
        Int32(known->second);
        return;
    }
    bool needsLibrary = !system;
    for (const auto& m : members) needsLibrary |= m.type.binary == NrbfBinaryType::Class;
    if (needsLibrary) LibraryId();
    Byte(system ? 0x04 : 0x05);
    Int32(id);
    Text(typeName);
    Int32(static_cast<std::int32_t>(members.size()));
    for (const auto& m : members) Text(m.name);
    for (const auto& m : members) Byte(static_cast<std::uint8_t>(m.type.binary));
    for (const auto& m : members) TypeInfo(m.type);
    if (!system) Int32(libraryId_);
}

void NrbfWriter::NullRun(std::int32_t& run) {
    if (run == 1) {
        Byte(0x0A);
    } else if (run > 1 && run < 256) {
        Byte(0x0D);
        Byte(static_cast<std::uint8_t>(run));
    } else if (run >= 256) {
        Byte(0x0E);
        Int32(run);
    }
    run = 0;
}

void NrbfWriter::StringValue(const std::string& s) {
    bool isNew = false;
    const std::int32_t id = GetId(Key{Key::Kind::String, nullptr, nullptr, s}, isNew);
    if (isNew) {
        Byte(0x06);
        Int32(id);
        Text(s);
    } else {
        Byte(0x09);
        Int32(id);
    }
}

void NrbfWriter::BinaryArrayHeader(std::int32_t id, std::int32_t length, std::string_view elementClass) {
    LibraryId();
    Byte(0x07);
    Int32(id);
    Byte(0x00);  // single-dimensional
    Int32(1);
    Int32(length);
    Byte(static_cast<std::uint8_t>(NrbfBinaryType::Class));
    Text(elementClass);
    Int32(libraryId_);
}

}  // namespace engine
