// The data-format reference comes from the classes' own field lists: the kinds and defaults
// it shows are the readers', and docs/data-format.md stays the code's output.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/qvplay/RunnerMain.h"
#include "apps/qvplay/RunnerTypes.h"
#include "apps/qvplay/TypeReference.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "qv/variables/VariableType.h"

namespace qvplay {
namespace {

// The gap between 0 and 4 shows that the described number is the enumerator's value and not its
// place in the table.
enum class Mood { Calm = 0, Cross = 4 };
QV_ENUM_TABLE(Mood, {Mood::Calm, "Calm"}, {Mood::Cross, "Cross"})

struct Leg {
    float length = 0.5f;
    std::vector<Leg> toes;  // a record that holds itself is described once
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(length);
        QV_FIELD(toes);
    }
};

// Serves both as Cow's base, to test inherited fields, and as the target of its link and its owned
// pointer.
struct Animal : engine::Object {
    std::string call = "moo";
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(call);
    }
};

// Holds the different kinds of field the describer has to name. Apart from the two pointers the
// initial values are not zero, so the defaults shown must be read from the object and not made up
// from the type.
struct Cow : Animal {
    bool spotted = true;
    // A uint8 is a character type in C++; its default has to come out as the number 2.
    std::uint8_t horns = 2;
    long long herd = -3;
    float weight = 0.1f;
    Mood mood = Mood::Cross;
    engine::Vector3 at{1, 2, 3};
    engine::Color coat{1, 0, 0, 1};
    engine::Ref<Animal> friendOf;
    std::unique_ptr<Animal> calf;
    std::vector<Leg> legs{Leg{}, Leg{}};
    std::array<int, 2> pair{7, 8};
    template <class V>
    void Reflect(V& v) {
        // Visiting the base first puts Animal's `call` ahead of Cow's own fields, and the expected
        // list below relies on that order.
        QV_BASE(Animal);
        QV_FIELD(spotted);
        QV_FIELD(horns);
        QV_FIELD(herd);
        QV_FIELD(weight);
        QV_FIELD(mood);
        QV_FIELD(at);
        QV_FIELD(coat);
        QV_FIELD(friendOf);
        QV_FIELD(calf);
        QV_FIELD(legs);
        QV_FIELD(pair);
    }
};

TEST(FieldDescriber, GivesEachFieldsKindDefaultAndOwner) {
    Cow cow;
    engine::TypeDescription d;
    // Appends each visited field to d.fields and collects the records and enumerations it meets in
    // `d`. The name given here is the owner recorded for fields that Cow lists itself; those
    // reached through QV_BASE get the base's name.
    engine::FieldDescriber describer(d, d.fields, "Cow");
    cow.Reflect(describer);
    struct Expected {
        const char* name;
        const char* type;
        const char* defaultValue;
        const char* declaredIn;
    };
    // In the order Reflect visits them. Defaults are written as JSON: the float 0.1f must read
    // "0.1", without the extra digits of its nearest double, and an enumeration shows its name.
    const std::vector<Expected> expected = {
        {"call", "string", "\"moo\"", "Animal"},
        {"spotted", "bool", "true", "Cow"},
        {"horns", "uint8", "2", "Cow"},
        {"herd", "int64", "-3", "Cow"},
        {"weight", "float", "0.1", "Cow"},
        {"mood", "Mood", "\"Cross\"", "Cow"},
        {"at", "Vector3", "[1.0,2.0,3.0]", "Cow"},
        {"coat", "Color", "[1.0,0.0,0.0,1.0]", "Cow"},
        {"friendOf", "link to Animal", "null", "Cow"},
        {"calf", "Animal (\"type\" names which)", "null", "Cow"},
        {"legs", "list of Leg", "[{\"length\":0.5,\"toes\":[]},{\"length\":0.5,\"toes\":[]}]", "Cow"},
        {"pair", "int[2]", "[7,8]", "Cow"},
    };
    // Stops the test on a mismatch, since the loop indexes both lists with the same counter.
    ASSERT_EQ(d.fields.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(d.fields[i].name, expected[i].name);
        EXPECT_EQ(d.fields[i].type, expected[i].type);
        EXPECT_EQ(d.fields[i].defaultValue, expected[i].defaultValue);
        EXPECT_EQ(d.fields[i].declaredIn, expected[i].declaredIn);
    }
    // Leg is met through `legs` and again through its own `toes`, yet it must be recorded once;
    // otherwise describing a record that holds itself would not end.
    ASSERT_EQ(d.records.size(), 1u);
    EXPECT_EQ(d.records[0].name, "Leg");
    ASSERT_EQ(d.records[0].fields.size(), 2u);
    EXPECT_EQ(d.records[0].fields[1].type, "list of Leg");
    ASSERT_EQ(d.enums.size(), 1u);
    const std::vector<std::pair<std::string, long long>> values = {{"Calm", 0}, {"Cross", 4}};
    EXPECT_EQ(d.enums[0].values, values);
}

// The reference covers the runner's types; the tests' own are left out.
TypeList RunnerTypeList() {
    // Has to come before the registry is read. Several tests call this function in one process, so
    // registering again must do no harm.
    RegisterRunnerTypes();
    TypeList out;
    for (const engine::TypeInfo* info : engine::TypeRegistry::All()) {
        int status = 0;
        // The returned buffer comes from malloc and must be released with free. On failure it is
        // null and status is not 0, so testing status first keeps a null out of std::string, and
        // freeing null does nothing.
        char* name = abi::__cxa_demangle(info->type->name(), nullptr, nullptr, &status);
        // rfind from position 0 compares the start of the name only, so "qvtest::(anonymous
        // namespace)::Lantern" counts as a test type, while a name with "qvtest::" further in
        // would not.
        const bool test = status == 0 && std::string(name).rfind("qvtest::", 0) == 0;
        std::free(name);
        if (!test) out.push_back(info);
    }
    return out;
}

// Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value. An
// unknown name is reported here, and the caller goes on with whatever text there is.
std::string Describe(const std::string& name) {
    std::string text;
    EXPECT_TRUE(DescribeType(RunnerTypeList(), name, text)) << name;
    return text;
}

TEST(TypeReference, TheReferenceInDocsIsTheCodesOwn) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/docs/data-format.md");
    ASSERT_TRUE(in) << "docs/data-format.md is missing";
    std::stringstream kept;
    kept << in.rdbuf();
    const std::string made = ReferenceMarkdown(RunnerTypeList());
    // The texts must match byte for byte; the rest only finds a useful place to point at.
    if (kept.str() == made) return;
    // Name the first line that differs: the whole file is far too long for a message.
    std::istringstream a(kept.str());
    std::istringstream b(made);
    std::string lineA;
    std::string lineB;
    int line = 1;
    while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) ++line;
    ADD_FAILURE() << "docs/data-format.md is out of step with the code at line " << line << ":\n  kept: "
                  << lineA << "\n  code: " << lineB
                  << "\nWrite it again with: qvplay --reference > docs/data-format.md";
}

TEST(TypeReference, ListsEveryTypeOnceWithItsKind) {
    const TypeList types = RunnerTypeList();
    const std::string listing = TypesListing(types);
    for (const char* line : {"component     Hotspot\n", "component     AudioListener\n",
                             "asset         SettingsManager\n", "asset         References\n",
                             "action        ActionVarSet\n", "menu element  MenuButton\n",
                             "component     DemoTicker\n"}) {
        EXPECT_NE(listing.find(line), std::string::npos) << line;
    }
    for (const engine::TypeInfo* info : types) {
        // The two spaces before and the line end after make this match a whole name, so Action is
        // not found inside ActionVarSet.
        const std::string name = "  " + info->name + "\n";
        const size_t first = listing.find(name);
        EXPECT_NE(first, std::string::npos) << info->name;
        // Searches again from just past the first hit. If there was none, npos + 1 wraps to 0 and
        // the search simply fails again, so a missing name is reported once.
        EXPECT_EQ(listing.find(name, first + 1), std::string::npos) << info->name;
    }
}

TEST(TypeReference, DescribesFieldsDefaultsAndEveryEnumerationValue) {
    const std::string settings = Describe("SettingsManager");
    EXPECT_EQ(settings.rfind("SettingsManager (asset)\n", 0), 0u) << settings.substr(0, 80);
    EXPECT_NE(settings.find("hotspotLayer"), std::string::npos);
    EXPECT_NE(settings.find("= \"Default\""), std::string::npos);

    const std::string varSet = Describe("ActionVarSet");
    // Builds the expected list from the enumeration's own table in the form "Name (number), Name
    // (number)", so a new enumerator needs no change here. The line end added in the check makes
    // sure that nothing follows the last value.
    std::string values;
    for (const auto& e : engine::EnumEntries<QV::VariableLocation>()) {
        values += (values.empty() ? "" : ", ") + std::string(e.name) + " (" +
                  std::to_string(static_cast<int>(e.value)) + ")";
    }
    EXPECT_NE(varSet.find("VariableLocation: " + values + "\n"), std::string::npos) << varSet;
    EXPECT_NE(varSet.find("(from Action)"), std::string::npos) << "inherited fields name their class";

    // A record that some type holds is described too.
    const std::string gvar = Describe("GVar");
    EXPECT_EQ(gvar.rfind("GVar (record, used by ", 0), 0u) << gvar.substr(0, 80);
    EXPECT_NE(gvar.find("\n  id "), std::string::npos) << gvar;
}

TEST(TypeReference, TheRunnerAnswersTheToolOptions) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* out;
        const char* err;
    };
    // None of these names a game folder: the tool options print their answer and finish without
    // playing.
    const std::vector<Case> cases = {
        {{"--types"}, 0, "asset         SettingsManager\n", ""},
        {{"--describe", "Hotspot"}, 0, "Hotspot (component)\n", ""},
        {{"--describe", "NoSuchThing"}, 1, "", "no type or record is named 'NoSuchThing'"},
        {{"--reference"}, 0, "# The data format\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = Main(c.args);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code);
        EXPECT_NE(out.find(c.out), std::string::npos) << out.substr(0, 200);
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace qvplay
