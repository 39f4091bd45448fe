/*
 * Drives ReadJson over sample records and checks what lands in the fields and what is logged about
 * values that do not fit. The Reflect methods name the fields to the reader, and polymorphic
 * records are created through the type registry from their "type" key. Well-formed links are noted
 * during a read and set by ResolveDeferred, which looks targets up in the maps of SceneContext.
 * Log and context last for one test, so messages and counts add up over several reads unless the
 * test clears the log.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonReader.h"
#include "engine/formats/JsonWriter.h"

namespace engine {
namespace {

using nlohmann::json;

enum class Mood { Calm, Angry, Sleepy };
// The reader takes a Mood by a name of this table or by its number, and draws its suggestions for
// misspelt names from here.
QV_ENUM_TABLE(Mood, {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}, {Mood::Sleepy, "Sleepy"})

struct Slot {
    // Slot is no Object and is not registered. It is read as a nested value, and messages call it
    // by its C++ name.
    int count = 0;
    std::string label;
    Vector2 offset{0, 0};
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(count);
        QV_FIELD(label);
        QV_FIELD(offset);
    }
};

struct SampleBase : Object {
    int baseValue = 7;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(baseValue);
    }
};

// Covers the kinds of value the reader handles. Several defaults differ from zero, such as count 5
// and numbers {1, 2}, so that a kept default can be told from a cleared field.
struct Sample : SampleBase {
    bool flag = false;
    int count = 5;
    uint8_t small = 1;
    int64_t big = 0;
    float speed = 1.5f;
    std::string label = "none";
    Mood mood = Mood::Calm;
    Vector2 v2{0, 0};
    Vector3 v3{0, 0, 0};
    Vector4 v4{0, 0, 0, 0};
    // The constructor takes w first, so this is the identity, while four numbers in JSON are read
    // as x, y, z, w.
    Quaternion rot{1, 0, 0, 0};
    Color tint = Color::white();
    Slot slot;
    std::vector<Slot> slots;
    std::vector<int> numbers{1, 2};
    std::array<float, 3> triple{0, 0, 0};
    // std::vector<bool> gives out proxies instead of references to bool, so code that fills
    // elements by reference does not cover it.
    std::vector<bool> switches;

    template <class V>
    void Reflect(V& v) {
        // Sends the base's fields through the same visitor, so baseValue sits in the same JSON
        // object and is reported as a field of JsonSample.
        QV_BASE(SampleBase);
        QV_FIELD(flag);
        QV_FIELD(count);
        QV_FIELD(small);
        QV_FIELD(big);
        QV_FIELD(speed);
        QV_FIELD(label);
        QV_FIELD(mood);
        QV_FIELD(v2);
        QV_FIELD(v3);
        QV_FIELD(v4);
        QV_FIELD(rot);
        QV_FIELD(tint);
        QV_FIELD(slot);
        QV_FIELD(slots);
        QV_FIELD(numbers);
        QV_FIELD(triple);
        QV_FIELD(switches);
    }
};

// Polymorphic records.
struct Step : Object {
    float delay = 0;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(delay);
    }
};
struct WaitStep : Step {
    float seconds = 1;
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Step);
        QV_FIELD(seconds);
    }
};
// Bits that combine.
enum class Senses { None = 0, Sight = 1, Hearing = 2, Smell = 8 };
// The bits are 1, 2 and 8, which leaves 4 free: 11 is a full set, while 4 is a number no
// combination can give.
QV_ENUM_TABLE(Senses, {Senses::None, "None"}, {Senses::Sight, "Sight"},
              {Senses::Hearing, "Hearing"}, {Senses::Smell, "Smell"})
QV_ENUM_FLAGS(Senses)

struct Post {
    // Post has no KeepFromRunning of its own, so a refused mood in here counts against the Guard
    // that holds it.
    Mood mood = Mood::Calm;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(mood);
    }
};

// A record that can be kept from running, as components and actions are.
struct Guard : Step {
    Mood mood = Mood::Calm;
    Senses senses = Senses::Sight;
    Post post;
    Mood unset = static_cast<Mood>(-1);  // "not chosen yet", outside the table
    // Left out of Reflect, so JSON cannot set it. A test reads it to see whether the record was
    // stopped.
    bool running = true;
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Step);
        QV_FIELD(mood);
        QV_FIELD(senses);
        QV_FIELD(post);
        QV_FIELD(unset);
    }
};
// No test calls this directly. It is the reader's hook for a Guard one of whose values was
// refused.
void KeepFromRunning(Guard& guard) {
    guard.running = false;
}

// Registered but related to neither Step nor Part, for the cases where a known type is the wrong
// one.
struct Stray : Object {
    template <class V>
    void Reflect(V&) {}
};
struct Script : Object {
    // The list owns its steps. An entry may be null, either because the JSON says so or because
    // its record could not be created.
    std::vector<std::unique_ptr<Step>> steps;
    std::unique_ptr<Step> onEnd;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(steps);
        QV_FIELD(onEnd);
    }
};

// Links.
struct Part : Object {
    template <class V>
    void Reflect(V&) {}
};
// Hotspot and Marker are both Parts, so a Ref<Part> can take either, whereas a Ref<Hotspot> has to
// refuse a Marker.
struct Hotspot : Part {};
struct Marker : Part {};
// Most fields stand for one form of link or one way it can fail. The order in Reflect shows in the
// log: links are resolved in that order, and the expected messages of the link test follow it.
struct Linker : Object {
    Ref<Object> anyObject;
    Ref<Hotspot> hotspot;
    Ref<Part> named;
    Ref<Part> asset;
    Ref<Hotspot> missingObject;
    Ref<Hotspot> noSuchComponent;
    Ref<Hotspot> notAHotspot;
    Ref<Part> notAPart;
    Ref<Part> noAsset;
    Ref<Part> badShape;
    Ref<Part> cleared;
    std::vector<Ref<Part>> parts;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(anyObject);
        QV_FIELD(hotspot);
        QV_FIELD(named);
        QV_FIELD(asset);
        QV_FIELD(missingObject);
        QV_FIELD(noSuchComponent);
        QV_FIELD(notAHotspot);
        QV_FIELD(notAPart);
        QV_FIELD(noAsset);
        QV_FIELD(badShape);
        QV_FIELD(cleared);
        QV_FIELD(parts);
    }
};

// Objects by id, their components, and assets by path, as a scene loader would give them.
class SceneContext : public JsonReadContext {
public:
    SceneContext() : JsonReadContext("scene.json") {}
    std::map<int, Object*> objects;
    std::map<int, std::vector<Object*>> components;
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, Object*, std::less<>> assets;

    // Null means there is no such object. The warning with the id comes from the reader, not from
    // here.
    Object* FindObject(int id) override {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : it->second;
    }
    Object* FindComponent(int id, std::string_view typeName,
                          bool (*match)(const Object*)) override {
        // Indexing the map creates an empty list for an unknown id, so the loop has nothing to
        // visit and the result is null.
        for (Object* c : components[id]) {
            // Without a type name the first component that match accepts wins, so the order of the
            // list counts. With a name, the registered name of the dynamic type must be equal and
            // match is not asked; whether that component suits the link is then judged by the
            // reader.
            if (typeName.empty() ? match(c) : TypeRegistry::NameOf(typeid(*c)) == typeName)
                return c;
        }
        return nullptr;
    }
    Object* LoadAsset(std::string_view path) override {
        auto it = assets.find(path);
        return it == assets.end() ? nullptr : it->second;
    }
};

class JsonReaderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The registry outlives the suite, and the static local keeps a repeated set-up from
        // registering the same names again.
        static const bool registered = [] {
            TypeRegistry::Register<Sample>("JsonSample");
            TypeRegistry::Register<WaitStep>("JsonWaitStep");
            TypeRegistry::Register<Guard>("JsonGuard");
            TypeRegistry::Register<Stray>("JsonStray");
            TypeRegistry::Register<Script>("JsonScript");
            TypeRegistry::Register<Hotspot>("JsonHotspot");
            TypeRegistry::Register<Marker>("JsonMarker");
            TypeRegistry::Register<Linker>("JsonLinker");
            return true;
        }();
        (void)registered;
    }
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }

    // Messages of one type in the order they were logged, so that tests can compare whole lists
    // and thereby catch extra messages too.
    std::vector<std::string> Messages(LogType type) const {
        std::vector<std::string> out;
        for (const auto& e : log.entries()) {
            if (e.type == type) out.push_back(e.message);
        }
        return out;
    }

    LogCapture log;
    SceneContext ctx;
};

TEST_F(JsonReaderTest, MissingFieldsKeepDefaultsAndPresentOnesAreRead) {
    Sample s;
    // The "type" key belongs to the record and is not reported as an unknown field.
    ReadJson(s, json::parse(R"({"type": "JsonSample", "count": 9, "baseValue": 3, "label": "hi",
                                "flag": true, "speed": 2, "big": -5000000000})"),
             ctx);
    EXPECT_EQ(s.count, 9);
    EXPECT_EQ(s.baseValue, 3);
    EXPECT_EQ(s.label, "hi");
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.speed, 2.0f);
    // This number needs more than 32 bits, so it shows that the field is read at its full width.
    EXPECT_EQ(s.big, -5000000000);
    EXPECT_EQ(s.small, 1);
    EXPECT_EQ(s.mood, Mood::Calm);
    EXPECT_EQ(s.numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.tint, Color::white());
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(ctx.warnings() + ctx.errors(), 0);
}

TEST_F(JsonReaderTest, UnknownFieldsAreWarnedByNameTypeAndFile) {
    Sample s;
    ReadJson(
        s, json::parse(R"({"type": "x", "count": 2, "bogus": 1, "slot": {"cnt": 4, "count": 3}})"),
        ctx);
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.slot.count, 3);
    // The Slot's message comes first because the nested object is finished while Sample's fields
    // are still being read. Keys left over on Sample are reported after its fields.
    const std::vector<std::string> expected = {"Unknown field 'cnt' on Slot (scene.json)",
                                               "Unknown field 'bogus' on JsonSample (scene.json)"};
    EXPECT_EQ(Messages(LogType::Warning), expected);
    EXPECT_EQ(ctx.warnings(), 2);
}

// Each value that does not fit its field: one warning naming the field, the class and the
// file, and the field keeps its default.
TEST_F(JsonReaderTest, WrongValuesAreWarnedAndLeaveTheDefault) {
    struct Case {
        const char* field;
        const char* value;
    };
    // Range counts as well as type: 4000000000 is above the int limit of 2147483647, 300 is above
    // the 255 of a uint8_t, and 1e300 does not fit a float.
    const Case cases[] = {
        {"count", R"("many")"},   {"count", "3.5"},   {"count", "4000000000"},
        {"small", "300"},         {"small", "-1"},    {"flag", "1"},
        {"speed", R"("fast")"},   {"speed", "1e300"}, {"label", "5"},
        {"mood", R"("Furious")"}, {"mood", "true"},   {"v2", "[1]"},
        {"v3", R"([1, "a", 3])"}, {"v4", "{}"},       {"rot", "[1, 2]"},
        {"tint", R"("#GG0000")"}, {"tint", "[1, 2]"}, {"slot", "[]"},
        {"slots", "{}"},          {"numbers", "7"},   {"baseValue", "null"},
    };
    const Sample defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        log.Clear();
        Sample s;
        json j = json::object();
        // The object holds just the field under test, so the single warning expected below must
        // come from it.
        j[c.field] = json::parse(c.value);
        ReadJson(s, j, ctx);
        const auto warnings = Messages(LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // Searching backwards from position 0 can match at the start alone, so a result of 0 means
        // the message begins with this text.
        EXPECT_EQ(warnings[0].rfind(std::string("Field '") + c.field + "' on JsonSample: ", 0), 0u)
            << warnings[0];
        EXPECT_NE(warnings[0].find("(scene.json)"), std::string::npos) << warnings[0];
        EXPECT_EQ(s.count, defaults.count);
        EXPECT_EQ(s.small, defaults.small);
        EXPECT_EQ(s.flag, defaults.flag);
        EXPECT_EQ(s.speed, defaults.speed);
        EXPECT_EQ(s.label, defaults.label);
        EXPECT_EQ(s.mood, defaults.mood);
        EXPECT_EQ(s.v2, defaults.v2);
        EXPECT_EQ(s.v3, defaults.v3);
        EXPECT_EQ(s.v4, defaults.v4);
        EXPECT_EQ(s.rot, defaults.rot);
        EXPECT_EQ(s.tint, defaults.tint);
        EXPECT_TRUE(s.slots.empty());
        EXPECT_EQ(s.numbers, defaults.numbers);
        EXPECT_EQ(s.baseValue, defaults.baseValue);
    }
}

TEST_F(JsonReaderTest, BadElementsAreNamedByIndexAndKeepTheirDefault) {
    Sample s;
    ReadJson(s, json::parse(R"({"numbers": [4, "x", 6], "slots": [{"count": 1}, {"count": false}],
                                "triple": [1, 2, 3, 4], "switches": [true, 0, false]})"),
             ctx);
    // The bad element becomes 0, the default of an int, and not the 2 that stood at index 1
    // before: the list is rebuilt rather than overwritten in place.
    EXPECT_EQ(s.numbers, (std::vector<int>{4, 0, 6}));
    ASSERT_EQ(s.slots.size(), 2u);
    EXPECT_EQ(s.slots[1].count, 0);
    // A wrong count is warned about, but the first three elements are still read and the surplus
    // fourth is dropped.
    EXPECT_EQ(s.triple, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(s.switches, (std::vector<bool>{true, false, false}));
    const auto warnings = Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 4u);
    // Warnings follow the order of Reflect and not that of the JSON text, so slots come before
    // numbers. A bad field inside an element is reported on Slot, without the element's index.
    EXPECT_EQ(warnings[0].rfind("Field 'count' on Slot: ", 0), 0u);
    EXPECT_EQ(
        warnings[1].rfind("Field 'numbers[1]' on JsonSample: expected an integer, got string", 0),
        0u);
    EXPECT_EQ(warnings[2].rfind("Field 'triple' on JsonSample: expected 3 elements, got 4", 0), 0u);
    EXPECT_EQ(warnings[3].rfind("Field 'switches[1]' on JsonSample: ", 0), 0u);
}

TEST_F(JsonReaderTest, EnumsReadByNameOrNumber) {
    struct Case {
        const char* value;
        Mood expected;
        const char* warning;  // null: none
    };
    // A number is taken when it equals a value of the table, so 1.0 reads as Angry while 1.5 and 7
    // are refused. Names match by case: "angry" is refused but near enough to earn a suggestion,
    // and "Furious" is not.
    const Case cases[] = {
        {R"("Angry")", Mood::Angry, nullptr},
        {"2", Mood::Sleepy, nullptr},
        {"1.0", Mood::Angry, nullptr},
        {"7", Mood::Calm, "Field 'mood' on JsonSample: 7 is not a Mood value (scene.json)"},
        {"-1", Mood::Calm, "Field 'mood' on JsonSample: -1 is not a Mood value (scene.json)"},
        {"1.5", Mood::Calm, "Field 'mood' on JsonSample: 1.5 is not a Mood value (scene.json)"},
        {R"("angry")", Mood::Calm,
         "Field 'mood' on JsonSample: unknown Mood 'angry'; did you mean 'Angry'? (scene.json)"},
        {R"("Furious")", Mood::Calm,
         "Field 'mood' on JsonSample: unknown Mood 'Furious' (scene.json)"},
        {"-3000000000", Mood::Calm,
         "Field 'mood' on JsonSample: -3000000000 is not a Mood value (scene.json)"},
        {"true", Mood::Calm,
         "Field 'mood' on JsonSample: expected a Mood name or an integer, got boolean true "
         "(scene.json)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        log.Clear();
        Sample s;
        json j;
        j["mood"] = json::parse(c.value);
        ReadJson(s, j, ctx);
        EXPECT_EQ(s.mood, c.expected);
        const auto warnings = Messages(LogType::Warning);
        if (c.warning)
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
        else
            EXPECT_TRUE(warnings.empty());
    }
}

TEST_F(JsonReaderTest, FlagSetsTakeAnyCombinationOfTheirBits) {
    struct Case {
        const char* value;
        Senses expected;
        bool refused;
    };
    // 11 is 1 + 2 + 8 and needs no entry of its own in the table. 4 is a bit without a name, and
    // -1 has such bits set as well, so both are refused and the default Sight stays.
    const Case cases[] = {
        {R"("Hearing")", Senses::Hearing, false},
        {"11", static_cast<Senses>(11), false},
        {"0", Senses::None, false},
        {"4", Senses::Sight, true},
        {"-1", Senses::Sight, true},
        {R"("Taste")", Senses::Sight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        log.Clear();
        Guard g;
        json j;
        j["senses"] = json::parse(c.value);
        ReadJson(g, j, ctx);
        EXPECT_EQ(g.senses, c.expected);
        // A refused value stops the Guard even when it is the outermost record, and an accepted
        // one leaves it running.
        EXPECT_EQ(!g.running, c.refused);
        EXPECT_EQ(Messages(LogType::Warning).size(), c.refused ? 1u : 0u);
    }
}

// A default outside the table reads back as it was written (as copies of records are read);
// any other value outside it is still refused.
TEST_F(JsonReaderTest, AFieldsOwnValueOutsideTheTableReadsBack) {
    Guard original;
    // Differs from the default, so finding it in the copy proves the value was read and not merely
    // left alone.
    original.mood = Mood::Sleepy;
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    JsonWriteContext links;
    WriteJson(original, written, links);
    // No name in the table stands for -1, so the writer puts down the number.
    ASSERT_EQ(written["unset"], -1);
    Guard copy;
    // Going through text turns the writer's ordered_json into the plain json that the reader takes
    // here.
    ReadJson(copy, json::parse(written.dump()), ctx);
    EXPECT_TRUE(copy.running);
    EXPECT_EQ(copy.mood, Mood::Sleepy);
    EXPECT_EQ(copy.unset, static_cast<Mood>(-1));
    EXPECT_TRUE(log.entries().empty());

    Guard other;
    // -2 is neither in the table nor equal to the -1 the field already holds, so it is refused and
    // the field keeps -1.
    ReadJson(other, json::parse(R"({"unset": -2})"), ctx);
    EXPECT_FALSE(other.running);
    EXPECT_EQ(other.unset, static_cast<Mood>(-1));
}

// A refused value keeps the nearest record that can be kept from running from running (here
// a step of a list: the list itself and the other steps are untouched), wherever in it the
// value sits.
TEST_F(JsonReaderTest, ARefusedValueKeepsItsRecordFromRunning) {
    Script script;
    // Step 1 has a refused value of its own and step 2 one inside its nested Post. The numbers in
    // step 3 are legal: senses 3 is Sight with Hearing, and mood 2 is Sleepy.
    ReadJson(script, json::parse(R"({"steps": [{"type": "JsonGuard", "mood": "Angry"},
                                               {"type": "JsonGuard", "mood": 9},
                                               {"type": "JsonGuard", "post": {"mood": "Furious"}},
                                               {"type": "JsonGuard", "senses": 3, "mood": 2}]})"),
             ctx);
    ASSERT_EQ(script.steps.size(), 4u);
    const bool expected[] = {true, false, false, true};
    for (size_t i = 0; i < 4; ++i) {
        auto* guard = dynamic_cast<Guard*>(script.steps[i].get());
        ASSERT_NE(guard, nullptr) << i;
        EXPECT_EQ(guard->running, expected[i]) << i;
    }
    EXPECT_EQ(dynamic_cast<Guard*>(script.steps[0].get())->mood, Mood::Angry);
    EXPECT_EQ(dynamic_cast<Guard*>(script.steps[1].get())->mood, Mood::Calm);
    EXPECT_EQ(Messages(LogType::Warning),
              (std::vector<std::string>{
                  "Field 'mood' on JsonGuard: 9 is not a Mood value (scene.json)",
                  "Field 'mood' on Post: unknown Mood 'Furious' (scene.json)"}));
    EXPECT_EQ(Messages(LogType::Error),
              (std::vector<std::string>(2, "JsonGuard is not run: a value of it was refused "
                                           "(scene.json)")));
    // Each refusal was settled by stopping the Guard it belongs to, so none is left over on the
    // context.
    EXPECT_EQ(ctx.refusals(), 0);

    // A record that cannot be kept from running leaves the refusal to whatever holds it.
    Sample s;
    // Sample has no KeepFromRunning, so nothing settles the refusal and it stays counted on the
    // context for the caller to act on.
    ReadJson(s, json::parse(R"({"mood": 9})"), ctx);
    EXPECT_EQ(ctx.refusals(), 1);
}

// Unknown names come with the nearest known one of their kind: fields of the class and its
// bases, values of the enumeration, types the list may hold.
TEST_F(JsonReaderTest, UnknownNamesSuggestTheNearestKnownOne) {
    Sample s;
    ReadJson(s, json::parse(R"({"cuont": 1, "baseVaule": 2, "mood": "Angyr", "zzz": 3})"), ctx);
    Script script;
    ReadJson(script, json::parse(R"({"steps": [{"type": "JsonWaitSetp"}, {"type": "JsonStary"}]})"),
             ctx);
    // The warning about a value comes while its field is read, and the unknown keys follow.
    // nlohmann::json keeps its keys sorted, which puts baseVaule before cuont and zzz, whatever
    // their order in the text.
    EXPECT_EQ(Messages(LogType::Warning),
              (std::vector<std::string>{
                  "Field 'mood' on JsonSample: unknown Mood 'Angyr'; did you mean 'Angry'? "
                  "(scene.json)",
                  "Unknown field 'baseVaule' on JsonSample; did you mean 'baseValue'? (scene.json)",
                  "Unknown field 'cuont' on JsonSample; did you mean 'count'? (scene.json)",
                  "Unknown field 'zzz' on JsonSample (scene.json)"}));
    // JsonStray is registered, but is no Step.
    EXPECT_EQ(Messages(LogType::Error),
              (std::vector<std::string>{
                  "Field 'steps[0]' on JsonScript: unknown type 'JsonWaitSetp'; did you mean "
                  "'JsonWaitStep'? (scene.json)",
                  "Field 'steps[1]' on JsonScript: unknown type 'JsonStary' (scene.json)"}));
}

TEST_F(JsonReaderTest, ReadsVectorsColoursAndRotations) {
    Sample s;
    ReadJson(
        s, json::parse(R"({"v2": [1, 2], "v3": [1, 2.5, -3], "v4": [1, 2, 3, 4], "rot": [0, 90, 0],
                                "tint": "#FF000080", "slot": {"offset": [0.5, -1]}})"),
        ctx);
    EXPECT_EQ(s.v2, Vector2(1, 2));
    EXPECT_EQ(s.v3, Vector3(1, 2.5f, -3));
    EXPECT_EQ(s.v4, Vector4(1, 2, 3, 4));
    EXPECT_EQ(s.slot.offset, Vector2(0.5f, -1));
    // Three numbers for a rotation are angles in degrees about x, y and z, so [0, 90, 0] turns
    // about Y. Floating-point sines and cosines leave small errors, hence the tolerance.
    const Vector3 turned =
        s.rot * Vector3(0, 0, 1);  // a quarter turn about Y takes forward to right
    EXPECT_NEAR(turned.x, 1, 1e-6);
    EXPECT_NEAR(turned.z, 0, 1e-6);
    // The last pair of hex digits is alpha: 80 is 128, so alpha is 128 / 255, about 0.502.
    EXPECT_EQ(s.tint, Color(1, 0, 0, 128 / 255.0f));

    ReadJson(s, json::parse(R"({"tint": [0.5, 0.25, 1], "rot": [0, 0, 0, 2]})"), ctx);
    // Three numbers give an alpha of 1, not the 0.502 left in the field by the read before.
    EXPECT_EQ(s.tint, Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(s.rot, Quaternion(1, 0, 0, 0));  // [x, y, z, w], normalised
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(JsonReaderTest, ReadsNestedStructsAndListsOfThem) {
    Sample s;
    // Starts longer than the list in the JSON, to show that old elements do not survive at the
    // end.
    s.slots.resize(5);
    ReadJson(s, json::parse(R"({"slot": {"count": 2, "label": "a"},
                                "slots": [{"count": 1}, {"label": "b", "offset": [1, 2]}]})"),
             ctx);
    EXPECT_EQ(s.slot.count, 2);
    EXPECT_EQ(s.slot.label, "a");
    ASSERT_EQ(s.slots.size(), 2u);  // the file's list replaces the old one
    EXPECT_EQ(s.slots[0].count, 1);
    // The element has no label in the JSON, so it keeps the default of a new Slot.
    EXPECT_EQ(s.slots[0].label, "");
    EXPECT_EQ(s.slots[1].label, "b");
    EXPECT_EQ(s.slots[1].offset, Vector2(1, 2));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(JsonReaderTest, PolymorphicListsCreateThroughTheRegistry) {
    Script script;
    // Entry 1 has an unknown type, 3 a known type that is no Step, 4 no type and 5 a type that is
    // not a string, and these four log errors. The null at 2 gives an empty slot without a
    // message. Entry 6 has nothing worse than an unknown field, so it is created and merely warned
    // about.
    ReadJson(script, json::parse(R"({"steps": [{"type": "JsonWaitStep", "seconds": 2, "delay": 0.5},
                                               {"type": "NoSuchStep", "seconds": 1},
                                               null,
                                               {"type": "JsonStray"},
                                               {"seconds": 4},
                                               {"type": 3},
                                               {"type": "JsonWaitStep", "secs": 9}],
                                     "onEnd": {"type": "JsonWaitStep"}})"),
             ctx);
    ASSERT_EQ(script.steps.size(),
              7u);  // failed records stay as empty slots: indices keep their meaning
    auto* wait = dynamic_cast<WaitStep*>(script.steps[0].get());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->seconds, 2.0f);
    EXPECT_EQ(wait->delay, 0.5f);
    for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(script.steps[i], nullptr) << i;
    ASSERT_NE(script.steps[6], nullptr);
    EXPECT_NE(dynamic_cast<WaitStep*>(script.onEnd.get()), nullptr);

    const std::vector<std::string> errors = {
        "Field 'steps[1]' on JsonScript: unknown type 'NoSuchStep' (scene.json)",
        "Field 'steps[3]' on JsonScript: type 'JsonStray' is not a Step (scene.json)",
        "Field 'steps[4]' on JsonScript: the record has no \"type\" (scene.json)",
        "Field 'steps[5]' on JsonScript: \"type\" must be a string, got 3 (scene.json)",
    };
    EXPECT_EQ(Messages(LogType::Error), errors);
    EXPECT_EQ(Messages(LogType::Warning),
              std::vector<std::string>{"Unknown field 'secs' on JsonWaitStep (scene.json)"});
    EXPECT_EQ(ctx.errors(), 4);

    // A null replaces the owned record with an empty pointer, and an empty list drops the old
    // steps along with their seven slots.
    ReadJson(script, json::parse(R"({"onEnd": null, "steps": []})"), ctx);
    EXPECT_EQ(script.onEnd, nullptr);
    EXPECT_TRUE(script.steps.empty());
}

// Gives the context two objects and two assets to link to: object 17 has a Marker and a Hotspot,
// object 18 just a Marker, and one of the assets is no Part.
class JsonLinkTest : public JsonReaderTest {
protected:
    void SetUp() override {
        // The base version silences stderr, which this override would otherwise lose.
        JsonReaderTest::SetUp();
        ctx.objects = {{17, &door}, {18, &lamp}};
        // The Marker comes first so that a search for a Hotspot without a type name has to pass
        // over it instead of taking the first entry.
        ctx.components[17] = {&marker, &hotspot};
        ctx.components[18] = {&lampMarker};
        ctx.assets = {{"Parts/Thing", &assetPart}, {"Sounds/Beep", &stray}};
    }
    // The maps in ctx hold plain pointers to these members and do not own them.
    Object door, lamp;
    Marker marker, lampMarker;
    Hotspot hotspot;
    Part assetPart;
    Stray stray;
};

TEST_F(JsonLinkTest, LinksResolveAfterTheFileIsBuilt) {
    Linker linker;
    // Set beforehand, so that the null in the JSON is seen to clear the link and not just to leave
    // it as it was.
    linker.cleared = &assetPart;
    ReadJson(linker, json::parse(R"({
        "anyObject": {"object": 17},
        "hotspot": {"object": 17},
        "named": {"object": 17, "component": "JsonMarker"},
        "asset": {"asset": "Parts/Thing"},
        "missingObject": {"object": 99},
        "noSuchComponent": {"object": 18},
        "notAHotspot": {"object": 17, "component": "JsonMarker"},
        "notAPart": {"object": 18, "component": "JsonLinker"},
        "noAsset": {"asset": "Sounds/Beep"},
        "badShape": {"id": 3},
        "cleared": null,
        "parts": [{"object": 17, "component": "JsonHotspot"}, null, {"asset": "Parts/Thing"}]})"),
             ctx);
    EXPECT_FALSE(linker.hotspot);  // nothing is looked up before the file is built
    EXPECT_FALSE(linker.cleared);
    EXPECT_EQ(Messages(LogType::Warning).size(), 1u);  // badShape, at once

    ctx.ResolveDeferred();
    EXPECT_EQ(linker.anyObject.get(), &door);
    EXPECT_EQ(linker.hotspot.get(), &hotspot);  // the first component that is a Hotspot
    EXPECT_EQ(linker.named.get(), &marker);
    EXPECT_EQ(linker.asset.get(), &assetPart);
    ASSERT_EQ(linker.parts.size(), 3u);
    EXPECT_EQ(linker.parts[0].get(), &hotspot);
    EXPECT_FALSE(linker.parts[1]);
    EXPECT_EQ(linker.parts[2].get(), &assetPart);
    for (auto* empty : {&linker.missingObject, &linker.noSuchComponent, &linker.notAHotspot})
        EXPECT_FALSE(*empty);
    // Object 18 has no component named JsonLinker, so the search itself fails. That differs from
    // notAHotspot, where the Marker is found on object 17 but has the wrong type, and the two get
    // different messages.
    EXPECT_FALSE(linker.notAPart);
    EXPECT_FALSE(linker.noAsset);
    EXPECT_FALSE(linker.badShape);

    // badShape is reported during the read and therefore comes first. The other five come from
    // ResolveDeferred, in the order in which Reflect lists their fields.
    const std::vector<std::string> expected = {
        "Field 'badShape' on JsonLinker: expected a link: null, {\"object\": id}, {\"object\": id, "
        "\"component\": "
        "\"Type\"} or {\"asset\": \"Path\"}, got object {\"id\":3} (scene.json)",
        "Field 'missingObject' on JsonLinker: no object 99 (scene.json)",
        "Field 'noSuchComponent' on JsonLinker: no JsonHotspot on object 18 (scene.json)",
        "Field 'notAHotspot' on JsonLinker: component JsonMarker on object 17 is not a JsonHotspot "
        "(scene.json)",
        "Field 'notAPart' on JsonLinker: no component JsonLinker on object 18 (scene.json)",
        "Field 'noAsset' on JsonLinker: asset 'Sounds/Beep' is not a Part (scene.json)",
    };
    EXPECT_EQ(Messages(LogType::Warning), expected);
    EXPECT_EQ(ctx.warnings(), 6);
    // Resolving empties the queue, including the links that could not be set.
    EXPECT_EQ(ctx.deferredCount(), 0u);
}

TEST_F(JsonLinkTest, FixUpsOfADestroyedObjectAreDropped) {
    auto linker = std::make_unique<Linker>();
    // Two links are left waiting: one that would resolve, and one to object 99 that would log a
    // warning if it were still looked up.
    ReadJson(*linker, json::parse(R"({"hotspot": {"object": 17}, "parts": [{"object": 99}]})"),
             ctx);
    linker.reset();
    ctx.ResolveDeferred();  // must not touch the freed links
    // An empty log shows that the link to object 99 was dropped with its owner and not tried.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(JsonReaderTest, NonObjectInputIsWarnedNotRead) {
    Sample s;
    // No field is involved at this level, so the message opens with the registered name of the
    // record type.
    ReadJson(s, json::parse("[1, 2]"), ctx);
    EXPECT_EQ(
        Messages(LogType::Warning),
        std::vector<std::string>{"JsonSample: expected a JSON object, got array (scene.json)"});
}

}  // namespace
}  // namespace engine
