/*
 * Exercises the type registry, which ties a name and a C++ type to an entry that can create
 * instances and answer questions of inheritance. Small class families are registered once for the
 * suite and stay registered from test to test. Create and Register report a refusal as a logged
 * error, so the fixture captures the log, while Find simply returns null.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

struct Animal : Object {
    int legs = 4;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(legs);
    }
};
struct Dog : Animal {};
struct Puppy : Dog {};
struct Rock : Object {
    template <class V>
    void Reflect(V&) {}
};
// Left out of registration, so a lookup by its type finds nothing and NameOf has to fall back to
// the C++ name.
struct Unregistered : Object {};

// Interfaces beside the Object line: shared through virtual bases, hidden behind a private
// base, or reached by two plain paths (ambiguous, so no pointer conversion reaches it).
struct Handler {
    virtual ~Handler() = default;
};
// Virtual inheritance gives Button a single shared Handler although two of its bases derive from
// it, so the conversion to Handler stays unambiguous.
struct ClickHandler : virtual Handler {};
struct DragHandler : virtual Handler {};
struct Hidden {
    virtual ~Hidden() = default;
};
struct Tag {
    virtual ~Tag() = default;
};
struct RedTag : Tag {};
struct BlueTag : Tag {};
struct Button : Animal, ClickHandler, DragHandler, private Hidden {};
struct Badge : Rock, RedTag, BlueTag {};

class TypeRegistryTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // A static local is initialised once per process, so setting the suite up again does not
        // register the names twice and log duplicates.
        static const bool registered = [] {
            TypeRegistry::Register<Animal>("RegAnimal");
            TypeRegistry::Register<Dog>("RegDog");
            TypeRegistry::Register<Puppy>("RegPuppy");
            TypeRegistry::Register<Rock>("RegRock");
            TypeRegistry::Register<Button>("RegButton");
            TypeRegistry::Register<Badge>("RegBadge");
            return true;
        }();
        (void)registered;
    }
    // The stderr switch is global, which is why TearDown has to turn it back on for the tests that
    // follow.
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }
    LogCapture log;
};

TEST_F(TypeRegistryTest, FindsByNameAndByDynamicType) {
    const TypeInfo* dog = TypeRegistry::Find("RegDog");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->name, "RegDog");
    EXPECT_EQ(*dog->type, typeid(Dog));

    Puppy puppy;
    // The static type is Animal, but typeid on a reference to a polymorphic object gives the
    // dynamic type, here Puppy.
    const Animal& asAnimal = puppy;
    EXPECT_EQ(TypeRegistry::Find(typeid(asAnimal)), TypeRegistry::Find("RegPuppy"));
    EXPECT_EQ(TypeRegistry::Find(typeid(Unregistered)), nullptr);
    // Names match by case. Neither this miss nor the empty name logs anything, as the last check
    // of the test confirms.
    EXPECT_EQ(TypeRegistry::Find("regdog"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(""), nullptr);

    Dog plainDog;
    // An instance of a derived class counts and one of a base class does not: a Puppy is a Dog, a
    // plain Dog is no Puppy.
    EXPECT_TRUE(dog->isInstance(&puppy));
    EXPECT_FALSE(TypeRegistry::Find("RegPuppy")->isInstance(&plainDog));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(TypeRegistryTest, CreatesByNameAndRefusesUnknownOrWrongTypes) {
    auto created = TypeRegistry::Create("RegPuppy");
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<Puppy*>(created.get()), nullptr);

    EXPECT_EQ(TypeRegistry::Create("Unicorn"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Unknown type 'Unicorn'"));

    std::unique_ptr<Animal> animal = TypeRegistry::CreateAs<Animal>("RegPuppy");
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->legs, 4);

    log.Clear();
    // Rock is registered but is no Animal. The message gives the wanted type by its registered
    // name, RegAnimal, rather than by its C++ name.
    EXPECT_EQ(TypeRegistry::CreateAs<Animal>("RegRock"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Type 'RegRock' is not a RegAnimal"));
    EXPECT_EQ(TypeRegistry::CreateAs<Dog>("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Unknown type 'Nothing'"));
}

TEST_F(TypeRegistryTest, IsAFollowsInheritance) {
    struct Case {
        const char* type;
        bool isObject, isAnimal, isDog, isPuppy;
    };
    const Case cases[] = {
        {"RegAnimal", true, true, false, false},
        {"RegDog", true, true, true, false},
        {"RegPuppy", true, true, true, true},
        {"RegRock", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const TypeInfo* info = TypeRegistry::Find(c.type);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(TypeRegistry::IsA<Object>(*info), c.isObject);
        EXPECT_EQ(TypeRegistry::IsA<Animal>(*info), c.isAnimal);
        EXPECT_EQ(TypeRegistry::IsA<Dog>(*info), c.isDog);
        EXPECT_EQ(TypeRegistry::IsA<Puppy>(*info), c.isPuppy);
    }
}

TEST_F(TypeRegistryTest, IsAAnswersAsAPointerConversionDoes) {
    struct Case {
        const char* type;
        bool isObject, isAnimal, isHandler, isClick, isHidden, isTag, isRedTag;
    };
    // Button converts to Handler through the one shared virtual base but not to its private base
    // Hidden. Badge holds two Tag subobjects, so Tag is false for it while RedTag, reached by one
    // path, is true.
    const Case cases[] = {
        {"RegButton", true, true, true, true, false, false, false},
        {"RegBadge", true, false, false, false, false, false, true},
        {"RegRock", true, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const TypeInfo* info = TypeRegistry::Find(c.type);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(TypeRegistry::IsA<Object>(*info), c.isObject);
        EXPECT_EQ(TypeRegistry::IsA<Animal>(*info), c.isAnimal);
        EXPECT_EQ(TypeRegistry::IsA<Handler>(*info), c.isHandler);
        EXPECT_EQ(TypeRegistry::IsA<ClickHandler>(*info), c.isClick);
        EXPECT_EQ(TypeRegistry::IsA<Hidden>(*info), c.isHidden);
        EXPECT_EQ(TypeRegistry::IsA<Tag>(*info), c.isTag);
        EXPECT_EQ(TypeRegistry::IsA<RedTag>(*info), c.isRedTag);
        // The same answers as a cast of a built instance.
        std::unique_ptr<Object> obj = info->create();
        // dynamic_cast searches from the complete object and gives null for a private or ambiguous
        // base, which is the behaviour IsA has to match.
        EXPECT_EQ(dynamic_cast<Handler*>(obj.get()) != nullptr, c.isHandler);
        EXPECT_EQ(dynamic_cast<Hidden*>(obj.get()) != nullptr, c.isHidden);
        EXPECT_EQ(dynamic_cast<Tag*>(obj.get()) != nullptr, c.isTag);
    }
}

TEST_F(TypeRegistryTest, DuplicatesAreLoggedAndIgnored) {
    // Both the name and the type are already taken here, and the message reports the name. RegDog
    // goes on meaning Dog.
    TypeRegistry::Register<Rock>("RegDog");
    EXPECT_TRUE(log.Contains(LogType::Error, "Type 'RegDog' is already registered"));
    EXPECT_EQ(*TypeRegistry::Find("RegDog")->type, typeid(Dog));

    log.Clear();
    // The name is free but the type is not. Refusing a second name keeps the lookup by type
    // unambiguous.
    TypeRegistry::Register<Dog>("RegHound");
    EXPECT_TRUE(log.Contains(LogType::Error, "Type 'RegHound' is already registered as 'RegDog'"));
    EXPECT_EQ(TypeRegistry::Find("RegHound"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(typeid(Dog))->name, "RegDog");
}

TEST_F(TypeRegistryTest, NameOfPrefersTheRegisteredName) {
    EXPECT_EQ(TypeRegistry::NameOf<Puppy>(), "RegPuppy");
    // The fallback is the class name without its enclosing namespaces.
    EXPECT_EQ(TypeRegistry::NameOf<Unregistered>(), "Unregistered");
    // Just the first 12 characters are compared, since what follows basic_string depends on the
    // standard library.
    EXPECT_EQ(TypeRegistry::NameOf<std::string>().substr(0, 12), "basic_string");
}

}  // namespace
}  // namespace engine
