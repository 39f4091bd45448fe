// The reader on its own: our streams read back, and malformed or hostile streams are
// reported as errors without crashing or reserving memory they cannot fill.

#include <gtest/gtest.h>

#include "engine/formats/Base64.h"
#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfText.h"
#include "engine/formats/NrbfWriter.h"
#include "tests/engine/formats/NrbfTestRecords.h"

namespace {

using namespace nrbftest;
using Bytes = std::vector<std::uint8_t>;

// A hand-made stream, for the shapes our writer never produces.
struct Stream {
    // Each method appends to this and returns the stream itself, so a record reads as one chain.
    // Nothing is checked, which is what allows broken streams to be built.
    Bytes b;
    Stream& U8(std::uint8_t v) { b.push_back(v); return *this; }
    // Writes the low byte first whatever the host's byte order. The cast to unsigned gives
    // negative values a defined pattern: -1 becomes four 0xFF bytes.
    Stream& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // The length goes first, seven bits at a time from the low end, with the top bit set while
    // more follow: 300 becomes 0xAC 0x02. The do loop makes an empty string still write its single
    // zero byte.
    Stream& Str(std::string_view s) {
        std::size_t n = s.size();
        do {
            U8(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Record type, root id 1, header id -1, then version 1 and 0, in 17 bytes. Since the root id
    // is 1, the object a test wants to have read must carry id 1.
    Stream& Header() { return U8(0).I32(1).I32(-1).I32(1).I32(0); }
    // The default id 2 is the one LeafClass refers to. A different id in one of the two gives a
    // class that names an unknown library.
    Stream& Library(std::int32_t id = 2) { return U8(0x0C).I32(id).Str(engine::kNrbfLibraryName); }
    // The class record of a Leaf, with its member types replaceable.
    Stream& LeafClass(std::int32_t id, std::uint8_t idType = 0, std::uint8_t idPrimitive = 8,
                      std::string_view idName = "id", std::int32_t library = 2) {
        // The order is fixed by the format: id, class name, member count, all names, all type
        // codes, then extra type data, then the library. A string member (code 1) has no extra
        // data, and the id has some only while it is a primitive. The member values are not
        // written here, so callers append them.
        U8(0x05).I32(id).Str("QV.Leaf").I32(2).Str(idName).Str("name").U8(idType).U8(1);
        if (idType == 0) U8(idPrimitive);
        return I32(library);
    }
    Stream& End() { return U8(0x0B); }
};

// The values follow in member order: 5 for the id, then a string record with object id 3 for the
// name.
Bytes ValidLeaf() {
    return Stream().Header().Library().LeafClass(1).I32(5).U8(0x06).I32(3).Str("n").End().b;
}

// A List<Leaf> root whose items array holds `length` slots of nulls, claiming `size`.
Bytes NullList(std::int32_t length, std::int32_t size) {
    Stream s;
    s.Header().Library();
    const std::string listName = engine::nrbf::ListTypeName<std::unique_ptr<Leaf>>(engine::kNrbfLibraryName);
    s.U8(0x04).I32(1).Str(listName).I32(3).Str("_items").Str("_size").Str("_version").U8(4).U8(0).U8(0).Str("QV.Leaf[]").I32(2).U8(8).U8(8);
    // The items are a reference to object 3, which is defined only by the next record, so the
    // reader has to resolve it forwards. The claimed size is written for _version too.
    s.U8(0x09).I32(3).I32(size).I32(size);
    s.U8(0x07).I32(3).U8(0).I32(1).I32(length).U8(4).Str("QV.Leaf").I32(2);
    // A null run with a 32-bit count fills the whole array, so a hundred million slots cost only
    // five bytes of input. That makes it a check on memory as well as on format.
    if (length > 0) s.U8(0x0E).I32(length);
    return s.End().b;
}

TEST(NrbfReader, ReadsEveryCaseWeWriteAndStopsAtTheEndRecord) {
    for (auto& [name, record] : RecordCases()) {
        SCOPED_TRACE(name);
        engine::NrbfWriter w;
        const std::string text = engine::NrbfText::Write(record);
        // The whole padded buffer: a long run of "A"s after the stream.
        auto read = engine::NrbfText::Read<Record>(text);
        ASSERT_TRUE(read) << read.error();
        engine::NrbfWriter a, b;
        // Equal streams stand for equal values, as the records have no comparison of their own.
        EXPECT_TRUE(a.Write(*read) == b.Write(record));
    }
    Bytes leaf = ValidLeaf();
    leaf.insert(leaf.end(), {0x05, 0xFF, 0x00, 0x17});  // anything may follow the end record
    engine::NrbfReader reader;
    auto read = reader.Read<Leaf>(leaf);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->id, 5);
    EXPECT_EQ(read->name, "n");
}

TEST(NrbfReader, EveryTruncationIsAnError) {
    engine::NrbfWriter w;
    const Bytes full = w.Write(RecordCases()["nested"]);
    engine::NrbfReader reader;
    // Stops before the full length, so each proper prefix is tried, the empty one included and the
    // one lacking only the end record.
    for (std::size_t n = 0; n < full.size(); ++n) {
        auto r = reader.Read<Record>(std::span(full).first(n));
        ASSERT_FALSE(r) << "prefix of " << n << " bytes";
    }
}

TEST(NrbfReader, RejectsMalformedAndHostileStreams) {
    const Bytes leaf = ValidLeaf();
    Bytes badVersion = leaf;
    // Offset 9 is the low byte of the major version, after one type byte and two 32-bit ids.
    badVersion[9] = 2;
    // The library id is valid and the class refers to it, so only the name is wrong.
    Bytes wrongLibrary = Stream().Header().U8(0x0C).I32(2).Str("Other, Version=1.0.0.0").LeafClass(1).I32(5).U8(0x0A).End().b;
    // A node whose child is itself.
    Stream cyclic;
    cyclic.Header().Library().U8(0x05).I32(1).Str("QV.Node").I32(5).Str("depth").Str("leaf").Str("child").Str("plainLeaves").Str("points");
    // Type codes for the five members come first, then the extra data in the same order: Int32 for
    // depth, class name and library for leaf and child, and a type name alone for each of the two
    // lists.
    cyclic.U8(0).U8(4).U8(4).U8(3).U8(3).U8(8).Str("QV.Leaf").I32(2).Str("QV.Node").I32(2);
    cyclic.Str(engine::nrbf::ListTypeName<Leaf>(engine::kNrbfLibraryName));
    cyclic.Str(engine::nrbf::ListTypeName<Point>(engine::kNrbfLibraryName)).I32(2);
    // Depth 0, a null leaf, a child that refers back to object 1, and two null lists. An owning
    // pointer cannot express that loop, so the reader must refuse it.
    cyclic.I32(0).U8(0x0A).U8(0x09).I32(1).U8(0x0A).U8(0x0A).End();
    // Inline records nested far deeper than any record class.
    Stream deep;
    deep.Header().Library().U8(0x05).I32(1).Str("QV.Leaf").I32(1).Str("x").U8(4).Str("QV.Leaf").I32(2).I32(2);
    // Each record reuses the class description of object 1 and is itself the value of x in the
    // record before it. The ids run from -2 to -201, so none is defined twice and depth is the
    // only limit reached. The expected error is the nesting one even though a Leaf has no member
    // x.
    for (int i = 0; i < 200; ++i) deep.U8(0x01).I32(-(i + 2)).I32(1);
    deep.U8(0x0A).End();

    // Read takes its type as a template argument, so a table row can only carry a tag that the
    // loop turns into the right call.
    enum Target { AsLeaf, AsNode, AsList };
    struct Case {
        Bytes bytes;
        const char* reason;
        Target target = AsLeaf;
    };
    // The reason is a part of the message that must appear, which shows that the stream was
    // refused for the intended fault and not for an earlier one. Most rows change one thing in a
    // good stream: the null run row, for instance, claims 5 nulls in an array of 2.
    const Case cases[] = {
        {{}, "truncated"},
        {{0x05, 1, 0, 0, 0}, "no header"},
        {badVersion, "version"},
        {Stream().Header().Library().U8(0x05).I32(1).Str("QV.Leaf").I32(0x7FFFFFFF).End().b, "member count"},
        {Stream().Header().Library().U8(0x05).I32(1).Str("QV.Leaf").I32(-1).End().b, "negative member count"},
        {Stream().Header().U8(0x0F).I32(1).I32(1000000000).U8(8).End().b, "exceeds the remaining input"},
        {Stream().Header().U8(0x11).I32(1).I32(2).U8(0x0D).U8(5).End().b, "null run overflows"},
        {Stream().Header().Library().LeafClass(1).I32(5).U8(0x09).I32(99).End().b, "missing object 99"},
        {Stream().Header().Library().LeafClass(1, 0, 8, "id", 7).I32(5).U8(0x0A).End().b, "unknown library"},
        {Stream().Header().Library().LeafClass(1, 0, 9).I32(5).I32(0).U8(0x0A).End().b, "member \"id\" is Primitive(9)"},
        {Stream().Header().Library().LeafClass(1, 0, 8, "ID").I32(5).U8(0x0A).End().b, "is \"ID\", expected \"id\""},
        {Stream().Header().Library().LeafClass(1).I32(5).U8(0x0D).U8(2).End().b, "null run outside an array"},
        {Stream().Header().Library().LeafClass(1).I32(5).U8(0x42).End().b, "unsupported record type 66"},
        {Stream().Header().Library().LeafClass(1).I32(5).U8(0x06).I32(1).Str("n").End().b, "defined twice"},
        {Stream().Header().Library().LeafClass(1).I32(5).U8(0x06).I32(3).U8(0x7F).End().b, "string length 127"},
        {Stream().Header().Library().LeafClass(1).I32(5).U8(0x0A).b, "truncated"},
        {Stream().Header().Library().LeafClass(1).I32(5).U8(0x0A).U8(0x05).b, "truncated"},
        {Stream().Header().Library().U8(0x01).I32(1).I32(7).End().b, "unknown metadata"},
        {wrongLibrary, "library"},
        {cyclic.b, "referenced more than once", AsNode},
        {deep.b, "nested too deeply"},
        {NullList(100000000, 100000000), "more memory than its size allows", AsList},
        {NullList(4, 5), "_size 5 beyond its 4 items", AsList},
        {NullList(4, -1), "_size -1", AsList},
    };
    engine::NrbfReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        if (c.target == AsNode) {
            auto r = reader.Read<Node>(c.bytes);
            ASSERT_FALSE(r);
            error = r.error();
        } else if (c.target == AsList) {
            auto r = reader.Read<LeafList>(c.bytes);
            ASSERT_FALSE(r);
            error = r.error();
        } else {
            auto r = reader.Read<Leaf>(c.bytes);
            ASSERT_FALSE(r);
            error = r.error();
        }
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A well-formed stream must still be refused when its root class is not the one asked for, or when
// its library is not the one the reader was constructed with. The same bytes serve all three
// reads, so only the expectation changes.
TEST(NrbfReader, AcceptsOnlyTheExpectedClassesAndLibrary) {
    engine::NrbfWriter w;
    const Bytes record = w.Write(RecordCases()["scalars"]);
    engine::NrbfReader reader;
    auto asLeaf = reader.Read<Leaf>(record);
    ASSERT_FALSE(asLeaf);
    EXPECT_NE(asLeaf.error().find("where a QV.Leaf belongs"), std::string::npos) << asLeaf.error();
    auto asList = reader.Read<LeafList>(record);
    EXPECT_FALSE(asList);
    engine::NrbfReader otherLibrary("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    auto foreign = otherLibrary.Read<Record>(record);
    ASSERT_FALSE(foreign);
    EXPECT_NE(foreign.error().find("comes from library"), std::string::npos) << foreign.error();
    // Bad Base64 in save text is an error too.
    EXPECT_FALSE(engine::NrbfText::Read<Record>("AAEAAAD/////AQAAAAAAAAA!"));
}

}  // namespace
