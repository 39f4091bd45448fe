/*
 * Defines record types that are described to the codecs through Reflect, and builds named sets of
 * values from them for the writer, reader and cross-check tests. Record gathers the member kinds
 * in one class, while Node, Point and Inner add recursion and nested value types. RecordCases
 * returns a fresh map on each call, so a test may change or move its copy freely. The values and
 * the order of the fields must stay in step with the C# fixture, because the cross-check compares
 * whole streams byte for byte.
 */
#pragma once
// Test records covering every member kind the save records use, mirrored member for member
// by tests/fixtures/nrbf/NrbfCrossCheck.cs, with the same cases built on both sides.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/formats/NrbfRecord.h"

namespace nrbftest {

using engine::NrbfArray;

// The jump from 1 to 5 catches code that would write an entry's position in the table instead of
// its value.
enum class Mood : std::int32_t { Calm = 0, Angry = 1, Sad = 5 };
QV_ENUM_TABLE(Mood, {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}, {Mood::Sad, "Sad"})
QV_NRBF_ENUM(Mood, "QV.Mood")

struct Inner {
    static constexpr std::string_view kNrbfTypeName = "QV.Inner";
    // Marks the type as a C# struct, which is held by value and has no null. Types without this
    // constant stand for classes.
    static constexpr bool kNrbfValueType = true;
    Mood mood = Mood::Calm;
    std::optional<std::string> tag;
    template <class V> void Reflect(V& v) { QV_FIELD(mood); QV_FIELD(tag); }
};

struct Point {
    static constexpr std::string_view kNrbfTypeName = "QV.Point";
    static constexpr bool kNrbfValueType = true;
    float x = 0;
    std::int32_t y = 0;
    // A value type inside a value type, so that Point in a list or array also brings an enum and a
    // string that may be null.
    Inner inner;
    template <class V> void Reflect(V& v) { QV_FIELD(x); QV_FIELD(y); QV_FIELD(inner); }
};

struct Leaf {
    static constexpr std::string_view kNrbfTypeName = "QV.Leaf";
    std::int32_t id = 0;
    std::string name;
    template <class V> void Reflect(V& v) { QV_FIELD(id); QV_FIELD(name); }
};

struct Node {
    static constexpr std::string_view kNrbfTypeName = "QV.Node";
    std::int32_t depth = 0;
    // An empty pointer stands for a null reference. The child below makes the type recursive,
    // which is why it has to be a pointer.
    std::unique_ptr<Leaf> leaf;
    std::unique_ptr<Node> child;
    // Holds the leaves by value, so unlike a list of pointers it has no way to express a null
    // element.
    std::vector<Leaf> plainLeaves;
    std::vector<Point> points;
    template <class V> void Reflect(V& v) {
        QV_FIELD(depth); QV_FIELD(leaf); QV_FIELD(child); QV_FIELD(plainLeaves); QV_FIELD(points);
    }
};

struct RecordBase {
    static constexpr std::string_view kNrbfTypeName = "QV.RecordBase";
    std::int32_t baseId = 0;
    std::optional<std::string> baseName;
    template <class V> void Reflect(V& v) { QV_FIELD(baseId); QV_FIELD(baseName); }
};

struct Record : RecordBase {
    // Hides the name inherited from RecordBase, which would otherwise be taken for this class as
    // well.
    static constexpr std::string_view kNrbfTypeName = "QV.Record";
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    float f32 = 0;
    double f64 = 0;
    bool flag = false;
    // An optional string keeps null apart from empty, a difference that plain below cannot
    // express.
    std::optional<std::string> text;
    std::optional<std::string> text2;
    std::string plain;
    Mood mood = Mood::Calm;
    Point point;
    std::unique_ptr<Leaf> leaf;
    std::unique_ptr<Node> node;
    std::vector<std::unique_ptr<Leaf>> leaves;
    std::vector<std::unique_ptr<Leaf>> moreLeaves;
    std::vector<Point> points;
    // The optional tells a null list from an empty one; the other lists here can only be empty.
    std::optional<std::vector<std::unique_ptr<Leaf>>> maybeLeaves;
    std::vector<std::int32_t> numbers;
    std::vector<std::string> words;
    NrbfArray<std::int32_t> ints;
    NrbfArray<float> floats;
    NrbfArray<std::optional<std::string>> strings;
    NrbfArray<std::unique_ptr<Leaf>> leafArray;
    NrbfArray<Point> pointArray;

    template <class V> void Reflect(V& v) {
        // The base is visited before the class's own fields, and the fields follow in declaration
        // order. Reordering them changes the stream.
        QV_BASE(RecordBase);
        QV_FIELD(i32); QV_FIELD(i64); QV_FIELD(f32); QV_FIELD(f64); QV_FIELD(flag);
        QV_FIELD(text); QV_FIELD(text2); QV_FIELD(plain); QV_FIELD(mood); QV_FIELD(point);
        QV_FIELD(leaf); QV_FIELD(node); QV_FIELD(leaves); QV_FIELD(moreLeaves); QV_FIELD(points);
        QV_FIELD(maybeLeaves); QV_FIELD(numbers); QV_FIELD(words); QV_FIELD(ints); QV_FIELD(floats);
        QV_FIELD(strings); QV_FIELD(leafArray); QV_FIELD(pointArray);
    }
};

using LeafList = std::vector<std::unique_ptr<Leaf>>;

inline std::unique_ptr<Leaf> L(std::int32_t id, std::string name = "") {
    auto l = std::make_unique<Leaf>();
    l->id = id;
    l->name = std::move(name);
    return l;
}

inline Point P(float x, std::int32_t y, Mood mood, std::optional<std::string> tag) {
    Point p;
    p.x = x;
    p.y = y;
    p.inner.mood = mood;
    p.inner.tag = std::move(tag);
    return p;
}

// The Record cases, by name (listRoot, a list at the root, is built by ListRootCase).
inline std::map<std::string, Record> RecordCases() {
    std::map<std::string, Record> cases;
    // operator[] inserts a default Record, and that is the whole case: each member at its initial
    // value.
    cases["defaults"];

    {
        Record& r = cases["scalars"];
        // The 64-bit value is outside the 32-bit range, so a truncated write would show.
        r.i32 = -123456; r.i64 = -9000000000LL; r.f32 = 3.25f; r.f64 = 0.1; r.flag = true;
        // Seven characters but ten bytes in UTF-8, so a length counted in characters would be
        // wrong.
        r.text = "h\u00e9llo \u2713"; r.mood = Mood::Sad; r.baseId = 77; r.baseName = "base";
        r.point = P(1.5f, -2, Mood::Angry, "tag");
    }
    {
        Record& r = cases["emptyLists"];
        // Makes the list present but empty, where the default case leaves it null.
        r.maybeLeaves.emplace();
        r.node = std::make_unique<Node>();
    }
    {
        Record& r = cases["grownList"];
        // A .NET list grows its array from 4 to 8, so five items leave three spare slots, while
        // the four in moreLeaves fill theirs exactly. The points repeat this with a value type,
        // whose spare slots cannot be null.
        for (int i = 0; i < 5; ++i) r.leaves.push_back(L(i, "leaf" + std::to_string(i)));
        for (int i = 0; i < 4; ++i) r.moreLeaves.push_back(L(10 + i));
        for (int i = 0; i < 5; ++i) {
            r.points.push_back(P(i * 0.5f, i, Mood::Angry, i % 2 == 0 ? std::optional<std::string>("even") : std::nullopt));
        }
    }
    {
        Record& r = cases["nullRuns"];
        for (int i = 0; i < 600; ++i) {
            // Gives single nulls, a run of ten (20 to 29) and a run of 300 (100 to 399). The last
            // is more than a one-byte count can hold, so the short and the long form of the null
            // run are both needed.
            const bool isNull = i % 7 == 3 || (i >= 20 && i < 30) || (i >= 100 && i < 400);
            r.leaves.push_back(isNull ? nullptr : L(i));
        }
    }
    {
        Record& r = cases["sharedStrings"];
        // The same text in the base, in members, in a leaf, in an array and inside a value type
        // makes repeated strings meet across all these places.
        r.text = "same"; r.text2 = "same"; r.plain = "same"; r.baseName = "same";
        r.leaf = L(1, "same");
        r.strings = {std::string("same"), std::nullopt, std::string("other"), std::string("same")};
        r.words = {"same", "w", "w"};
        r.point = P(0, 0, Mood::Calm, "same");
    }
    {
        Record& r = cases["nested"];
        r.node = std::make_unique<Node>();
        r.node->depth = 1;
        r.node->leaf = L(5, "a");
        r.node->child = std::make_unique<Node>();
        r.node->child->depth = 2;
        r.node->child->child = std::make_unique<Node>();
        Node& n = *r.node->child->child;
        n.depth = 3;
        // Copies the Leaf out of the temporary pointer, since this list stores values.
        n.plainLeaves.push_back(*L(7, "b"));
        n.plainLeaves.push_back(*L(8, "c"));
        n.points.push_back(P(1, 1, Mood::Sad, "p"));
        n.points.push_back(P(2, 2, Mood::Calm, std::nullopt));
        r.leaf = L(9, "x");
    }
    {
        Record& r = cases["arrays"];
        r.ints = {1, -2, 3};
        r.floats = {0.5f, -0.25f};
        r.strings = {std::string("a"), std::nullopt, std::nullopt, std::string("b")};
        // Added one by one because an initialiser list copies its elements, and unique_ptr cannot
        // be copied.
        r.leafArray.push_back(L(1));
        r.leafArray.push_back(nullptr);
        r.leafArray.push_back(L(2));
        r.pointArray = {P(1, 2, Mood::Angry, "q"), Point{}};
        for (int i = 4; i <= 8; ++i) r.numbers.push_back(i);
    }
    {
        Record& r = cases["largeBuffer"];
        // The elements alone take 12000 bytes, which tests the padded size on a large stream. The
        // 1000-character text also needs a two-byte length prefix.
        r.ints.resize(3000);
        for (int i = 0; i < 3000; ++i) r.ints[i] = i * 7;
        r.text = std::string(1000, 'x');
    }
    return cases;
}

// A list as the root object has no Record around it, so it cannot go in the map. The repeated "r"
// and the null in the middle bring string sharing and null handling into it too.
inline LeafList ListRootCase() {
    LeafList root;
    root.push_back(L(1, "r"));
    root.push_back(nullptr);
    root.push_back(L(2, "r"));
    return root;
}

}  // namespace nrbftest
