/*
 * Holds the type-independent half of the reader: per-read state, the memory budget, and the checks
 * that a stream object has the shape the C++ target wants. Read calls Begin once the document is
 * parsed; its templates then resolve each value to an object, check that object's class or array
 * type, and only then copy data out. A check that fails records a message through Fail and returns
 * false, which unwinds the whole read. The bound flags and the cache of checked classes are
 * indexed by positions in the current document, so they hold for one read only.
 */
#include "engine/formats/NrbfReader.h"

namespace engine {

namespace {

// What a stream may make us hold, per byte of input (plus a floor for tiny streams): generous
// for real saves (a list cleared after growing), far too little for a run of nulls that
// claims a billion elements.
constexpr std::size_t kBudgetPerInputByte = 64;
// A 100-byte stream gets 100 * 64 + 1048576 = 1054976 bytes.
constexpr std::size_t kBudgetFloor = std::size_t{1} << 20;

// Used in error messages only; an Int32 array reads "PrimitiveArray(8)", a class "Class QV.Leaf".
// The mask keeps the index inside the eight names.
std::string TypeText(const NrbfMemberType& t) {
    static const char* const kBinary[] = {"Primitive", "String", "Object", "SystemClass",
                                          "Class", "ObjectArray", "StringArray", "PrimitiveArray"};
    std::string s = kBinary[static_cast<int>(t.binary) & 7];
    if (t.primitive != NrbfPrimitive::None) s += "(" + std::to_string(static_cast<int>(t.primitive)) + ")";
    if (!t.className.empty()) s += " " + t.className;
    return s;
}

}  // namespace

NrbfReader::NrbfReader(std::string_view libraryName) : library_(libraryName) {}

// The member lists in members_ survive from read to read, but checked_ must be reset because a
// class index means another class in the next stream.
void NrbfReader::Begin(const NrbfDocument& doc, std::size_t inputSize) {
    doc_ = &doc;
    error_.clear();
    budget_ = inputSize * kBudgetPerInputByte + kBudgetFloor;
    depth_ = 0;
    bound_.assign(doc.objectCount(), 0);
    checked_.assign(doc.classCount(), nullptr);
}

bool NrbfReader::Fail(std::string message) {
    // The first message wins, being the one closest to the cause.
    if (error_.empty()) error_ = std::move(message);
    return false;
}

bool NrbfReader::Charge(std::size_t bytes) {
    // Comparing before subtracting keeps the unsigned budget from wrapping. Nothing is given back
    // during a read.
    if (bytes > budget_) return Fail("stream asks for more memory than its size allows");
    budget_ -= bytes;
    return true;
}

const NrbfObject* NrbfReader::Resolve(const NrbfValue& v) {
    if (v.kind == NrbfValue::Kind::Inline) return &doc_->At(v.index);
    if (v.kind == NrbfValue::Kind::Reference) {
        const NrbfObject* o = doc_->Find(v.id);
        if (!o) Fail("reference to missing object " + std::to_string(v.id));
        return o;
    }
    Fail("a number where an object belongs");
    return nullptr;
}

std::string NrbfReader::Describe(const NrbfObject& o) const {
    switch (o.kind) {
        case NrbfObject::Kind::Class: return "object " + std::to_string(o.id) + " (" + doc_->ClassOf(o).name + ")";
        case NrbfObject::Kind::String: return "string " + std::to_string(o.id);
        default: return "array " + std::to_string(o.id);
    }
}

bool NrbfReader::EnterClass(const NrbfObject& o) {
    char& bound = bound_[doc_->IndexOf(o)];
    if (bound) return Fail(Describe(o) + " is referenced more than once");
    // Set before the members are read, so a reference back to this object from inside it already
    // finds the flag.
    bound = 1;
    return true;
}

bool NrbfReader::CheckClass(const NrbfObject& o, std::string_view name, bool system,
                            const std::vector<NrbfMember>& expected) {
    // The kind comes first: other objects leave classIndex at its default, which would pick an
    // unrelated class.
    if (o.kind != NrbfObject::Kind::Class) return Fail(Describe(o) + " where a " + std::string(name) + " belongs");
    // Each class of the stream is compared with a record type's member list once.
    if (checked_[o.classIndex] == &expected) return true;
    const NrbfClassInfo& info = doc_->ClassOf(o);
    if (info.name != name || info.system != system) {
        return Fail(Describe(o) + " where a " + std::string(name) + " belongs");
    }
    // A system class is told apart by name alone; a list's name already contains its element's
    // assembly.
    if (!system && info.library != library_) {
        return Fail(Describe(o) + " comes from library \"" + info.library + "\", not \"" + library_ + "\"");
    }
    if (info.members.size() != expected.size()) {
        return Fail(Describe(o) + " has " + std::to_string(info.members.size()) + " members, expected " +
                    std::to_string(expected.size()));
    }
    // Order counts as well as content, since RecordObject takes values by position.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const NrbfMember& got = info.members[i];
        if (got.name != expected[i].name) {
            return Fail(Describe(o) + " member " + std::to_string(i) + " is \"" + got.name + "\", expected \"" +
                        expected[i].name + "\"");
        }
        if (!(got.type == expected[i].type)) {
            return Fail(Describe(o) + " member \"" + got.name + "\" is " + TypeText(got.type) + ", expected " +
                        TypeText(expected[i].type));
        }
    }
    // Stored only after a full match. The list's address is its identity, which works because map
    // nodes in members_ never move.
    checked_[o.classIndex] = &expected;
    return true;
}

bool NrbfReader::CheckArray(const NrbfObject& o, const NrbfMemberType& expected) {
    bool ok = false;
    const NrbfElementInfo* element = o.kind == NrbfObject::Kind::Class || o.kind == NrbfObject::Kind::String
                                         ? nullptr
                                         : &doc_->ElementOf(o);
    switch (expected.binary) {
        case NrbfBinaryType::PrimitiveArray:
            // Elements copies raw bytes at the width of the C++ type, so the primitive must be
            // equal: three Int32 take 12 bytes, three doubles would read 24.
            ok = o.kind == NrbfObject::Kind::PrimitiveArray && element->type.primitive == expected.primitive;
            break;
        case NrbfBinaryType::StringArray: ok = o.kind == NrbfObject::Kind::StringArray; break;
        case NrbfBinaryType::Class:
            // "QV.Leaf[]" names an array of QV.Leaf.
            ok = o.kind == NrbfObject::Kind::BinaryArray && element->type.binary == NrbfBinaryType::Class &&
                 element->type.className + "[]" == expected.className && element->library == library_;
            break;
        default: break;
    }
    if (!ok) return Fail(Describe(o) + " where an array of " + TypeText(expected) + " belongs");
    return true;
}

}  // namespace engine
