/*
 * Writes reflected objects to JSON and reads them back, checking that values, polymorphic types
 * and links survive. One Reflect method per type drives both WriteJson and ReadJson, and the
 * registry supplies the names that let an owned pointer be recreated as its real type. Links to
 * objects held elsewhere go through a context: LinkTo turns a pointer into an id on writing, and
 * FindObject turns the id back into a pointer on reading. A reader must call ResolveDeferred after
 * ReadJson, before the links are used.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonReader.h"
#include "engine/formats/JsonText.h"
#include "engine/formats/JsonWriter.h"

namespace engine {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

enum class Shade { Light, Dark };
// Values listed here are written by name; one that is missing has no name to write or to be read
// back from.
QV_ENUM_TABLE(Shade, {Shade::Light, "Light"}, {Shade::Dark, "Dark"})

struct Entry {
    std::string key;
    std::vector<float> weights;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(key);
        QV_FIELD(weights);
    }
};

struct Node : Object {
    int depth = 0;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(depth);
    }
};
struct Leaf : Node {
    std::string text;
    Ref<Node> peer;
    template <class V>
    void Reflect(V& v) {
        // Visiting the base first puts its fields ahead of this type's own, so depth is written
        // before text.
        QV_BASE(Node);
        QV_FIELD(text);
        QV_FIELD(peer);
    }
};
// Left out of the registration below, so the writer has no type name for it. It inherits Reflect
// from Node, so only the registration is lacking.
struct Unlisted : Node {};

struct RichBase : Object {
    int64_t id = 0;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(id);
    }
};

// Gathers the kinds of field the binding handles: scalars, enums, math types, nested records,
// containers, a link and owned polymorphic pointers. A field added here also needs a value in Fill
// and a place in the expected key list.
struct Rich : RichBase {
    bool on = false;
    uint16_t port = 0;
    float ratio = 0;
    double exact = 0;
    std::string title;
    Shade shade = Shade::Light;
    Shade odd = Shade::Light;
    Vector3 where{0, 0, 0};
    Quaternion turn{1, 0, 0, 0};
    Color colour = Color::black();
    Entry entry;
    std::vector<Entry> entries;
    std::array<int, 2> pair{0, 0};
    std::vector<bool> bits;
    Ref<Node> link;
    std::vector<std::unique_ptr<Node>> nodes;
    std::unique_ptr<Node> extra;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RichBase);
        QV_FIELD(on);
        QV_FIELD(port);
        QV_FIELD(ratio);
        QV_FIELD(exact);
        QV_FIELD(title);
        QV_FIELD(shade);
        QV_FIELD(odd);
        QV_FIELD(where);
        QV_FIELD(turn);
        QV_FIELD(colour);
        QV_FIELD(entry);
        QV_FIELD(entries);
        QV_FIELD(pair);
        QV_FIELD(bits);
        QV_FIELD(link);
        QV_FIELD(nodes);
        QV_FIELD(extra);
    }
};

// Names objects by id in both directions, as the scene writer and loader do.
struct Directory {
    std::map<int, Object*> objects;
};
class DirectoryWriter : public JsonWriteContext {
public:
    explicit DirectoryWriter(Directory& d) : dir(d) {}
    // Searches by address and yields an object such as {"object":4}. A target that is not in the
    // directory becomes JSON null.
    json LinkTo(const Object* target) override {
        for (const auto& [id, obj] : dir.objects) {
            if (obj == target) return {{"object", id}};
        }
        return nullptr;
    }
    Directory& dir;
};
class DirectoryReader : public JsonReadContext {
public:
    explicit DirectoryReader(Directory& d) : JsonReadContext("copy.json"), dir(d) {}
    Object* FindObject(int id) override {
        // The contains check keeps operator[] from inserting an empty entry for an unknown id,
        // which yields null instead.
        return dir.objects.contains(id) ? dir.objects[id] : nullptr;
    }
    Directory& dir;
};

class JsonWriterTest : public testing::Test {
protected:
    // The registered names are what appears under "type" in written records, for example WriteLeaf
    // for a Leaf.
    static void SetUpTestSuite() {
        static const bool registered = [] {
            TypeRegistry::Register<Rich>("WriteRich");
            TypeRegistry::Register<Leaf>("WriteLeaf");
            TypeRegistry::Register<Node>("WriteNode");
            return true;
        }();
        (void)registered;
    }
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }

    // Picks values that a careless conversion would damage. The target is only linked to, never
    // owned, so the caller must keep it alive while r's links are in use.
    static void Fill(Rich& r, Node* target) {
        // Too large in magnitude for 32 bits, so a narrowed integer would show.
        r.id = -9000000000;
        r.on = true;
        r.port = 65535;
        r.ratio = 0.1f;
        r.exact = 1.0 / 3.0;
        // Holds a two-byte UTF-8 character, quotes and a newline, so both encoding and escaping
        // are exercised.
        r.title = "Caf\xc3\xa9 \"quoted\"\n";
        r.shade = Shade::Dark;
        // No Shade has the value 5, which forces the path for enum values without a name.
        r.odd = static_cast<Shade>(5);
        r.where = {1.25f, -2, 1e-7f};
        r.turn = QuaternionFromEuler({30, 45, 60});
        r.colour = {0.2f, 0.4f, 0.6f, 0.8f};
        r.entry = {"k", {0.5f, 2}};
        r.entries = {{"a", {}}, {"b", {1, 2, 3}}};
        r.pair = {-1, 1};
        r.bits = {true, false, true};
        r.link = target;
        auto leaf = std::make_unique<Leaf>();
        leaf->depth = 3;
        leaf->text = "leaf";
        leaf->peer = target;
        r.nodes.push_back(std::move(leaf));
        // A null element must keep its slot, or the elements after it would shift.
        r.nodes.push_back(nullptr);
        r.nodes.push_back(std::make_unique<Node>());
        r.extra = std::make_unique<Leaf>();
    }

    LogCapture log;
};

TEST_F(JsonWriterTest, WriteThenReadReproducesTheObject) {
    Node target;
    Directory dir;
    dir.objects[4] = &target;
    DirectoryWriter writer(dir);

    Rich original;
    Fill(original, &target);
    ordered_json first;
    WriteJson(original, first, writer);

    // Through text, as a copy buffer keeps it.
    Rich copy;
    DirectoryReader reader(dir);
    // Plain json sorts its keys, so the reader gets the fields in alphabetical order and must find
    // them by name.
    ReadJson(copy, json::parse(first.dump()), reader);
    // The JSON holds just an id for link and peer, so they are checked after this call.
    reader.ResolveDeferred();
    // A value outside its enumeration's table is written as its integer, but reading refuses
    // it: one warning, and the copy keeps its default. Everything else comes back.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_NE(log.entries()[0].message.find("Field 'odd' on "), std::string::npos);
    EXPECT_NE(log.entries()[0].message.find("5 is not a Shade value"), std::string::npos);

    ordered_json second;
    WriteJson(copy, second, writer);
    // Rotations go through Euler angles, so they come back within rounding, not bit for bit.
    EXPECT_NEAR(std::abs(glm::dot(copy.turn, original.turn)), 1.0f, 1e-6f);
    first.erase("turn");
    second.erase("turn");
    // The copy kept its default, Light, where the original wrote 5, so this key is removed from
    // both sides before they are compared.
    EXPECT_EQ(second["odd"], "Light");
    first.erase("odd");
    second.erase("odd");
    EXPECT_EQ(second, first);

    EXPECT_EQ(copy.ratio, 0.1f);
    EXPECT_EQ(copy.title, original.title);
    EXPECT_EQ(copy.odd, Shade::Light);
    EXPECT_EQ(copy.link.get(), &target);
    ASSERT_EQ(copy.nodes.size(), 3u);
    auto* leaf = dynamic_cast<Leaf*>(copy.nodes[0].get());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->peer.get(), &target);
    EXPECT_EQ(copy.nodes[1], nullptr);
    // Compares the exact type, since a dynamic_cast to Node would also accept a Leaf.
    EXPECT_EQ(typeid(*copy.nodes[2]), typeid(Node));
    EXPECT_NE(dynamic_cast<Leaf*>(copy.extra.get()), nullptr);
}

TEST_F(JsonWriterTest, WritesInDeclarationOrderWithReadableValues) {
    Node target;
    Directory dir;
    dir.objects[4] = &target;
    DirectoryWriter writer(dir);
    Rich r;
    Fill(r, &target);
    // A single turn about Y makes the middle angle predictable.
    r.turn = QuaternionFromEuler({0, 90, 0});
    ordered_json j;
    WriteJson(r, j, writer);

    std::vector<std::string> keys;
    for (const auto& item : j.items()) keys.push_back(item.key());
    const std::vector<std::string> expected = {
        "id",   "on",     "port",  "ratio",   "exact", "title", "shade", "odd",   "where",
        "turn", "colour", "entry", "entries", "pair",  "bits",  "link",  "nodes", "extra"};
    EXPECT_EQ(keys, expected);
    // Widened to double, 0.1f is about 0.10000000149; the writer must emit the short form that
    // still reads back as the same float.
    EXPECT_EQ(j["ratio"].dump(), "0.1");
    EXPECT_EQ(j["shade"], "Dark");
    EXPECT_EQ(j["odd"], 5);
    EXPECT_EQ(j["colour"].dump(), "[0.2,0.4,0.6,0.8]");
    ASSERT_EQ(j["turn"].size(), 3u);
    EXPECT_NEAR(j["turn"][1].get<double>(), 90.0, 1e-3);
    EXPECT_EQ(j["link"].dump(), R"({"object":4})");
    // Comparing the dumped text also fixes the order: type first, then the base's field, then the
    // leaf's own.
    EXPECT_EQ(j["nodes"][0].dump(),
              R"({"type":"WriteLeaf","depth":3,"text":"leaf","peer":{"object":4}})");
    EXPECT_TRUE(j["nodes"][1].is_null());
    EXPECT_EQ(j["extra"]["peer"], nullptr);
}

TEST_F(JsonWriterTest, UnregisteredRecordsAndUnknownLinksWriteNull) {
    Node stranger;  // not in the directory
    Rich r;
    r.link = &stranger;
    r.nodes.push_back(std::make_unique<Unlisted>());
    // The base context is given no directory, so even a link to a live object is written as null.
    JsonWriteContext plain;
    json j;
    WriteJson(r, j, plain);
    EXPECT_TRUE(j["link"].is_null());
    // The element that cannot be written still takes its place in the array, as null, and the
    // failure is logged.
    ASSERT_EQ(j["nodes"].size(), 1u);
    EXPECT_TRUE(j["nodes"][0].is_null());
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Cannot write an object of unregistered type Unlisted"));
}

TEST_F(JsonWriterTest, TextCopiesRoundTripThroughTheRegistry) {
    Leaf leaf;
    leaf.depth = 2;
    leaf.text = "hello";
    const std::string text = ToJsonText(leaf);
    // The root record carries no "type" key, so the type name has to be handed to FromJsonText
    // separately.
    EXPECT_EQ(text, R"({"depth":2,"text":"hello","peer":null})");

    JsonReadContext ctx("clipboard");
    std::unique_ptr<Object> copy = FromJsonText("WriteLeaf", text, ctx);
    auto* copied = dynamic_cast<Leaf*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->depth, 2);
    EXPECT_EQ(copied->text, "hello");
    // A null peer is an ordinary empty link and must raise neither an error nor a warning.
    EXPECT_EQ(ctx.errors() + ctx.warnings(), 0);

    EXPECT_EQ(ToJsonText(Unlisted()), "");
    EXPECT_TRUE(log.Contains(LogType::Error, "unregistered type Unlisted"));
}

}  // namespace
}  // namespace engine
