/*
 * Decodes a binary record stream into a flat list of objects that refer to their values by index
 * range. ParseFrom clears the document and runs an NrbfParser over the bytes; Run checks the
 * header, then reads records until the end record. Record dispatches on the type byte and is
 * called again, through ClassRecord and Elements, for nested objects. Class layouts and library
 * names are kept by ID as they pass, because later records refer back to them. References stay as
 * plain IDs for Find to look up after the stream has been read.
 */
#include "engine/formats/NrbfDocument.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Bounds the recursion of Record through ClassRecord and Elements, so deep nesting ends in an
// error instead of exhausting the stack.
constexpr int kMaxInlineDepth = 64;

// Zero means unsupported, and the callers refuse it. The value may be a raw byte cast to the
// enumeration, so unknown numbers end in the default too.
std::size_t PrimitiveSize(NrbfPrimitive p) {
    switch (p) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte: return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16: return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single: return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime: return 8;
        default: return 0;  // Char and Decimal have no fixed size; the records never use them
    }
}

}  // namespace

// Reads records one by one; the first failure stops everything and becomes the error.
class NrbfParser {
public:
    NrbfParser(std::span<const std::uint8_t> bytes, NrbfDocument& doc) : in_(bytes), doc_(doc) {}

    std::string Run() {
        if (!Header()) return error_;
        while (error_.empty()) {
            std::uint8_t type = 0;
            if (!U8(type)) break;
            if (type == 0x0B) {
                // The size includes the end record just read; bytes after it are left unread. The
                // root is checked only here, since its record may come anywhere in the stream.
                doc_.streamSize_ = pos_;
                if (!doc_.Find(doc_.rootId_)) return "stream has no root object " + std::to_string(doc_.rootId_);
                return {};
            }
            NrbfValue ignored;
            if (!Record(type, ignored, 0, true)) break;
        }
        return error_.empty() ? "stream ends before its end record" : error_;
    }

private:
    // Keeps the first message, so callers can simply return false on the way out. The offset is
    // where reading stopped, which is past a value that was read and then refused.
    bool Fail(const std::string& message) {
        if (error_.empty()) error_ = message + " at offset " + std::to_string(pos_);
        return false;
    }
    std::size_t Remaining() const { return in_.size() - pos_; }

    bool Bytes(void* out, std::size_t n) {
        if (Remaining() < n) return Fail("stream is truncated");
        if (n == 0) return true;
        std::memcpy(out, in_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    bool U8(std::uint8_t& v) { return Bytes(&v, 1); }
    bool I32(std::int32_t& v) {
        std::uint8_t b[4];
        if (!Bytes(b, 4)) return false;
        // Lowest byte first. The top byte is widened to unsigned because shifting 0x80 or more by
        // 24 would overflow an int; FF FF FF FF gives -1.
        v = static_cast<std::int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
        return true;
    }
    // Refuses an impossible count before anything is sized by it: with 150 bytes left and at least
    // 2 each, 100 fails because 150 / 2 is 75. Dividing avoids the overflow a multiplication could
    // have.
    bool Count(std::int32_t& v, std::size_t minBytesEach, const char* what) {
        if (!I32(v)) return false;
        if (v < 0) return Fail(std::string("negative ") + what);
        if (minBytesEach > 0 && static_cast<std::size_t>(v) > Remaining() / minBytesEach) {
            return Fail(std::string(what) + " " + std::to_string(v) + " exceeds the remaining input");
        }
        return true;
    }
    bool Text(std::string& s) {
        std::string_view view;
        if (!Text(view)) return false;
        s.assign(view);
        return true;
    }
    // The length comes first, seven bits per byte with the lowest group first, and a set high bit
    // means more follow: AC 02 is 44 + (2 << 7) = 300. The view points into the input, so text
    // that must outlive it has to be copied.
    bool Text(std::string_view& s) {
        std::uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            if (!U8(b)) return false;
            // The fifth byte has room for bits 28 to 31 only; its high bit must be clear too,
            // which ends the loop.
            if (shift == 28 && (b & 0xF0)) return Fail("bad string length");
            len |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (len > Remaining()) return Fail("string length " + std::to_string(len) + " exceeds the remaining input");
        s = std::string_view(reinterpret_cast<const char*>(in_.data() + pos_), len);
        pos_ += len;
        return true;
    }

    bool Header() {
        std::uint8_t type = 0;
        std::int32_t root = 0, header = 0, major = 0, minor = 0;
        if (!U8(type)) return false;
        if (type != 0x00) return Fail("not a binary record stream (no header record)");
        if (!I32(root) || !I32(header) || !I32(major) || !I32(minor)) return false;
        if (major != 1 || minor != 0) return Fail("unsupported stream version");
        if (root == 0) return Fail("stream has no root object");
        doc_.rootId_ = root;
        return true;
    }

    // Called once an object's content has been read, so nested objects get lower indexes than the
    // one that holds them. The caller puts the index in the inline value that stands for the
    // object.
    bool Register(std::int32_t id, NrbfObject&& object, std::uint32_t& index) {
        if (id == 0) return Fail("object ID 0");
        if (doc_.objects_.size() >= 0x7FFFFFFF) return Fail("too many objects");
        index = static_cast<std::uint32_t>(doc_.objects_.size());
        object.id = id;
        // Value types may repeat their (negative) IDs in some writers; only references need
        // unique ones.
        if (id > 0 && !Index(id, index)) return Fail("object ID " + std::to_string(id) + " defined twice");
        doc_.objects_.push_back(std::move(object));
        return true;
    }

    bool Library() {
        std::int32_t id = 0;
        std::string_view name;
        if (!I32(id) || !Text(name)) return false;
        if (!libraries_.Add(id, name)) return Fail("library " + std::to_string(id) + " defined twice");
        return true;
    }

    // Reads what follows the binary type: a primitive code, a class name, or a class name and
    // library ID; the remaining types have nothing more. The library name is handed over only when
    // the caller asks, as BinaryArray does.
    bool TypeInfo(NrbfMemberType& t, std::string* library) {
        switch (t.binary) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: {
                std::uint8_t p = 0;
                if (!U8(p)) return false;
                t.primitive = static_cast<NrbfPrimitive>(p);
                if (PrimitiveSize(t.primitive) == 0) return Fail("unsupported primitive type " + std::to_string(p));
                return true;
            }
            case NrbfBinaryType::SystemClass: return Text(t.className);
            case NrbfBinaryType::Class: {
                std::int32_t lib = 0;
                if (!Text(t.className) || !I32(lib)) return false;
                const std::string_view* name = libraries_.Find(lib);
                if (!name) return Fail("reference to unknown library " + std::to_string(lib));
                if (library) library->assign(*name);
                return true;
            }
            case NrbfBinaryType::String:
            case NrbfBinaryType::Object:
            case NrbfBinaryType::ObjectArray:
            case NrbfBinaryType::StringArray: return true;
        }
        return Fail("bad binary type " + std::to_string(static_cast<int>(t.binary)));
    }

    // Types 04 and 05 carry a class layout, which is filed under the object's own ID; type 01
    // names an earlier object and shares its layout. If object 5 brought a layout, a later 01
    // record naming 5 gets the same classIndex.
    bool ClassRecord(std::uint8_t type, NrbfValue& out, int depth) {
        std::int32_t id = 0;
        if (!I32(id)) return false;
        std::uint32_t classIndex = 0;
        if (type == 0x01) {
            std::int32_t metadata = 0;
            if (!I32(metadata)) return false;
            const std::uint32_t* known = metadata_.Find(metadata);
            if (!known) return Fail("class record refers to unknown metadata " + std::to_string(metadata));
            classIndex = *known;
        } else {
            // Read into a slot the last stream may have used: its texts keep their storage.
            // It counts as a class once it has been read whole.
            NrbfClassInfo& info = doc_.NextClass();
            info.system = type == 0x04;
            info.library.clear();
            std::int32_t count = 0;
            if (!Text(info.name) || !Count(count, 2, "member count")) return false;
            info.members.resize(static_cast<std::size_t>(count));
            for (auto& m : info.members) {
                if (!Text(m.name)) return false;
            }
            // The stream holds all names, then all binary types, then the extra type details,
            // hence separate passes. Primitive and class name are reset because the slot may be
            // reused and TypeInfo fills them only for some types.
            for (auto& m : info.members) {
                std::uint8_t b = 0;
                if (!U8(b)) return false;
                if (b > 7) return Fail("bad binary type " + std::to_string(b));
                m.type.binary = static_cast<NrbfBinaryType>(b);
                m.type.primitive = NrbfPrimitive::None;
                m.type.className.clear();
            }
            for (auto& m : info.members) {
                if (!TypeInfo(m.type, nullptr)) return false;
            }
            if (!info.system) {
                std::int32_t lib = 0;
                if (!I32(lib)) return false;
                const std::string_view* name = libraries_.Find(lib);
                if (!name) return Fail("class " + info.name + " in unknown library " + std::to_string(lib));
                info.library.assign(*name);
            }
            // Filed under the index the slot gets when classCount_ goes up just below, so the two
            // steps must stay in this order.
            if (!metadata_.Add(id, static_cast<std::uint32_t>(doc_.classCount_))) {
                return Fail("metadata " + std::to_string(id) + " defined twice");
            }
            classIndex = static_cast<std::uint32_t>(doc_.classCount_++);
        }
        NrbfObject object;
        object.kind = NrbfObject::Kind::Class;
        object.classIndex = classIndex;
        const std::size_t memberCount = doc_.classes_[classIndex].members.size();
        // A member takes at least one byte. For type 01, whose count comes from the earlier
        // layout, this is the only check before the values are resized.
        if (memberCount > Remaining()) return Fail("class members exceed the remaining input");
        // The members' slots first: inline objects among them put their own values after.
        object.firstValue = static_cast<std::uint32_t>(doc_.values_.size());
        object.valueCount = static_cast<std::uint32_t>(memberCount);
        doc_.values_.resize(doc_.values_.size() + memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) {
            // Looked up by index for each member and copied out, because a nested class record can
            // add to the class list and move it.
            const NrbfClassInfo& info = doc_.classes_[classIndex];
            const NrbfBinaryType binary = info.members[i].type.binary;
            const NrbfPrimitive primitive = info.members[i].type.primitive;
            if (binary == NrbfBinaryType::Primitive) {
                // Read in place: nothing is added to the values on the way.
                if (!Primitive(primitive, doc_.values_[object.firstValue + i])) return false;
                continue;
            }
            std::uint8_t rt = 0;
            if (!U8(rt)) return false;
            if (rt == 0x0D || rt == 0x0E) return Fail("null run outside an array");
            if (rt == 0x06 || rt == 0x09 || rt == 0x0A) {
                // A string, a reference or a null adds no values either.
                if (!Record(rt, doc_.values_[object.firstValue + i], depth + 1, false)) return false;
                continue;
            }
            // Read into a local first: a nested object or array can grow values_, which would
            // leave a reference to the slot dangling.
            NrbfValue v;
            if (!Record(rt, v, depth + 1, false)) return false;
            doc_.values_[object.firstValue + i] = v;
        }
        std::uint32_t index = 0;
        if (!Register(id, std::move(object), index)) return false;
        out.kind = NrbfValue::Kind::Inline;
        out.index = index;
        return true;
    }

    // The bits are the raw bytes, lowest first and zero-extended: an Int16 of -1 (FF FF) becomes
    // 0xFFFF, so a reader must narrow by the primitive type to get the sign back.
    bool Primitive(NrbfPrimitive p, NrbfValue& v) {
        const std::size_t n = PrimitiveSize(p);
        if (n == 0) return Fail("unsupported primitive type");
        std::uint8_t b[8] = {};
        if (!Bytes(b, n)) return false;
        v.kind = NrbfValue::Kind::Primitive;
        v.primitive = p;
        v.bits = 0;
        for (std::size_t i = 0; i < n; ++i) v.bits |= static_cast<std::uint64_t>(b[i]) << (8 * i);
        return true;
    }

    // The elements go to a list of their own while they are read (inline objects among them
    // add values of their own), then to the document's values in one piece.
    bool Elements(NrbfObject& array, int depth) {
        std::vector<NrbfValue> values;
        std::size_t filled = 0;
        const auto length = static_cast<std::size_t>(array.length);
        // Here filled counts elements while values holds entries, and a null run is one entry for
        // many: a length of 5 made of a string, a run of 3 and a string gives 3 values. Code that
        // walks the values must add up the run counts to find an element's position.
        while (filled < length) {
            std::uint8_t rt = 0;
            if (!U8(rt)) return false;
            NrbfValue v;
            if (rt == 0x0D || rt == 0x0E) {
                std::int32_t n = 0;
                if (rt == 0x0D) {
                    std::uint8_t b = 0;
                    if (!U8(b)) return false;
                    n = b;
                } else if (!I32(n)) {
                    return false;
                }
                // A run of zero is refused as well. With a length of 10 and 8 filled, a run of 3
                // exceeds the 2 left.
                if (n <= 0 || static_cast<std::size_t>(n) > length - filled) return Fail("null run overflows its array");
                v.kind = NrbfValue::Kind::NullRun;
                v.count = static_cast<std::uint32_t>(n);
                filled += static_cast<std::size_t>(n);
            } else {
                if (!Record(rt, v, depth + 1, false)) return false;
                ++filled;
            }
            values.push_back(v);
        }
        // Taken only now, after nested objects have appended their values, so the array's own
        // range is unbroken.
        array.firstValue = static_cast<std::uint32_t>(doc_.values_.size());
        array.valueCount = static_cast<std::uint32_t>(values.size());
        doc_.values_.insert(doc_.values_.end(), values.begin(), values.end());
        return true;
    }

    // One record in member or element position (or at the top level, when topLevel).
    bool Record(std::uint8_t type, NrbfValue& out, int depth, bool topLevel) {
        if (depth > kMaxInlineDepth) return Fail("objects nested too deeply");
        switch (type) {
            case 0x0C:
                // A library record may precede the record that first needs it.
                if (!Library()) return false;
                // At the top level Run goes on to the next record, but a member or element still
                // needs its value, so the record after the library is read for it.
                if (topLevel) return true;
                if (!U8(type)) return false;
                // Refusing a second library keeps this case from recursing more than once, and
                // null runs need the handling in Elements.
                if (type == 0x0C || type == 0x0D || type == 0x0E) return Fail("unexpected record after a library");
                return Record(type, out, depth, false);
            case 0x0A: out.kind = NrbfValue::Kind::Null; return !topLevel || Fail("null at the top level");
            // Only the ID is stored, because the object may be defined later in the stream;
            // whether it exists is not checked here.
            case 0x09: {
                if (topLevel) return Fail("reference at the top level");
                out.kind = NrbfValue::Kind::Reference;
                return I32(out.id);
            }
            case 0x01:
            case 0x04:
            case 0x05: return ClassRecord(type, out, depth);
            // Strings are registered like other objects, so references can name them by ID.
            case 0x06: {
                NrbfObject s;
                s.kind = NrbfObject::Kind::String;
                std::int32_t id = 0;
                std::uint32_t index = 0;
                if (!I32(id) || !Text(s.text) || !Register(id, std::move(s), index)) return false;
                out.kind = NrbfValue::Kind::Inline;
                out.index = index;
                return true;
            }
            case 0x07: return BinaryArray(out, depth);
            case 0x0F: {
                NrbfObject a;
                a.kind = NrbfObject::Kind::PrimitiveArray;
                std::int32_t id = 0;
                std::uint8_t p = 0;
                // The element size is not known yet, so one byte each is a first bound; the
                // division below applies the real size, by which 100 Int32 values need 400 bytes.
                if (!I32(id) || !Count(a.length, 1, "array length") || !U8(p)) return false;
                const NrbfPrimitive primitive = static_cast<NrbfPrimitive>(p);
                const std::size_t size = PrimitiveSize(primitive);
                if (size == 0) return Fail("unsupported primitive array type");
                if (static_cast<std::size_t>(a.length) > Remaining() / size) return Fail("primitive array exceeds the remaining input");
                a.elementIndex = Element({{NrbfBinaryType::PrimitiveArray, primitive, {}}, {}});
                // A view of the input, not a copy: the bytes given to ParseFrom must live as long
                // as this array is used.
                a.raw = in_.subspan(pos_, static_cast<std::size_t>(a.length) * size);
                pos_ += a.raw.size();
                std::uint32_t index = 0;
                if (!Register(id, std::move(a), index)) return false;
                out.kind = NrbfValue::Kind::Inline;
                out.index = index;
                return true;
            }
            case 0x10:
            case 0x11: {
                NrbfObject a;
                a.kind = type == 0x11 ? NrbfObject::Kind::StringArray : NrbfObject::Kind::BinaryArray;
                std::int32_t id = 0;
                if (!I32(id) || !I32(a.length)) return false;
                if (a.length < 0) return Fail("negative array length");
                a.elementIndex = Element({{type == 0x11 ? NrbfBinaryType::String : NrbfBinaryType::Object,
                                           NrbfPrimitive::None, {}}, {}});
                if (!Elements(a, depth)) return false;
                std::uint32_t index = 0;
                if (!Register(id, std::move(a), index)) return false;
                out.kind = NrbfValue::Kind::Inline;
                out.index = index;
                return true;
            }
            case 0x0B: return Fail("unexpected end record");
            default: return Fail("unsupported record type " + std::to_string(type));
        }
    }

    bool BinaryArray(NrbfValue& out, int depth) {
        NrbfObject a;
        a.kind = NrbfObject::Kind::BinaryArray;
        std::int32_t id = 0, rank = 0;
        std::uint8_t arrayType = 0, binary = 0;
        if (!I32(id) || !U8(arrayType) || !I32(rank)) return false;
        if (arrayType != 0 || rank != 1) return Fail("only single-dimensional arrays are supported");
        if (!I32(a.length) || !U8(binary)) return false;
        if (a.length < 0) return Fail("negative array length");
        if (binary > 7) return Fail("bad binary type " + std::to_string(binary));
        NrbfElementInfo element;
        element.type.binary = static_cast<NrbfBinaryType>(binary);
        if (!TypeInfo(element.type, &element.library)) return false;
        // Elements expects a record type byte before each item, which bare primitives do not have;
        // arrays of primitives come as record 0F.
        if (element.type.binary == NrbfBinaryType::Primitive) return Fail("primitive elements in an object array");
        a.elementIndex = Element(std::move(element));
        if (!Elements(a, depth)) return false;
        std::uint32_t index = 0;
        if (!Register(id, std::move(a), index)) return false;
        out.kind = NrbfValue::Kind::Inline;
        out.index = index;
        return true;
    }

    // Table entries are index + 1, so that 0 can mean a free ID. An ID below denseBound_ goes in
    // the table and others in byId_, so a duplicate is found in the one place it can be.
    bool Index(std::int32_t id, std::uint32_t index) {
        const auto at = static_cast<std::size_t>(id);
        auto& dense = doc_.byIdDense_;
        // With 4 entries and a bound of 22, ID 4 grows the table to max(5, 8) = 8. The bound is
        // above the ID, so its slot exists after the resize.
        if (at >= dense.size() && at < doc_.denseBound_) {
            // Grown as IDs arrive (they come from a counter), never past the bound.
            dense.resize(std::min(doc_.denseBound_, std::max(at + 1, dense.size() * 2)), 0);
        }
        if (at < dense.size()) {
            if (dense[at] != 0) return false;
            dense[at] = index + 1;
            return true;
        }
        return doc_.byId_.emplace(id, index).second;
    }

    std::uint32_t Element(NrbfElementInfo element) {
        doc_.elements_.push_back(std::move(element));
        return static_cast<std::uint32_t>(doc_.elements_.size() - 1);
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    // Must stay declared before libraries_ and metadata_, whose initialisers read it.
    NrbfDocument& doc_;
    std::string error_;
    // Kept by the document between parses for their storage; cleared for each.
    NrbfIdMap<std::string_view>& libraries_ = doc_.libraries_;
    NrbfIdMap<std::uint32_t>& metadata_ = doc_.metadata_;
};

DecodeResult<NrbfDocument> NrbfDocument::Parse(std::span<const std::uint8_t> bytes) {
    NrbfDocument doc;
    std::string error = doc.ParseFrom(bytes);
    if (!error.empty()) return DecodeResult<NrbfDocument>::Failure(std::move(error));
    return doc;
}

// Clears what the last parse left, so a document can be reused; pointers from an earlier Find are
// then invalid. After an error the parts read so far remain, so the contents count only when the
// result is empty.
std::string NrbfDocument::ParseFrom(std::span<const std::uint8_t> bytes) {
    rootId_ = 0;
    streamSize_ = 0;
    objects_.clear();
    values_.clear();
    classCount_ = 0;  // the slots stay for the next classes
    libraries_.Clear();
    metadata_.Clear();
    elements_.clear();
    byId_.clear();
    // Every object takes at least five bytes of input, so its ID (drawn from a counter) is
    // seldom above a fifth of the input size: that many IDs may go in the plain table.
    byIdDense_.clear();
    // For 100 bytes the bound is 22, so IDs 1 to 21 use the table and larger ones the map.
    denseBound_ = bytes.size() / 5 + 2;
    NrbfParser parser(bytes, *this);
    std::string error = parser.Run();
    if (!error.empty()) return "binary record stream: " + error;
    return {};
}

// Register does not index negative IDs, so they give null, as does an ID never defined. The
// pointer leads into the object list and lasts at most until the next parse.
const NrbfObject* NrbfDocument::Find(std::int32_t id) const {
    const auto at = static_cast<std::size_t>(id);
    if (id >= 0 && at < byIdDense_.size()) {
        return byIdDense_[at] == 0 ? nullptr : &objects_[byIdDense_[at] - 1];
    }
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &objects_[it->second];
}

}  // namespace engine
