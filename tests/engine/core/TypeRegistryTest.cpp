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
struct Unregistered : Object {};

class TypeRegistryTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool registered = [] {
            TypeRegistry::Register<Animal>("RegAnimal");
            TypeRegistry::Register<Dog>("RegDog");
            TypeRegistry::Register<Puppy>("RegPuppy");
            TypeRegistry::Register<Rock>("RegRock");
            return true;
        }();
        (void)registered;
    }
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
    const Animal& asAnimal = puppy;
    EXPECT_EQ(TypeRegistry::Find(typeid(asAnimal)), TypeRegistry::Find("RegPuppy"));
    EXPECT_EQ(TypeRegistry::Find(typeid(Unregistered)), nullptr);
    EXPECT_EQ(TypeRegistry::Find("regdog"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(""), nullptr);

    Dog plainDog;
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

TEST_F(TypeRegistryTest, DuplicatesAreLoggedAndIgnored) {
    TypeRegistry::Register<Rock>("RegDog");
    EXPECT_TRUE(log.Contains(LogType::Error, "Type 'RegDog' is already registered"));
    EXPECT_EQ(*TypeRegistry::Find("RegDog")->type, typeid(Dog));

    log.Clear();
    TypeRegistry::Register<Dog>("RegHound");
    EXPECT_TRUE(log.Contains(LogType::Error, "Type 'RegHound' is already registered as 'RegDog'"));
    EXPECT_EQ(TypeRegistry::Find("RegHound"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(typeid(Dog))->name, "RegDog");
}

TEST_F(TypeRegistryTest, NameOfPrefersTheRegisteredName) {
    EXPECT_EQ(TypeRegistry::NameOf<Puppy>(), "RegPuppy");
    EXPECT_EQ(TypeRegistry::NameOf<Unregistered>(), "Unregistered");
    EXPECT_EQ(TypeRegistry::NameOf<std::string>().substr(0, 12), "basic_string");
}

}  // namespace
}  // namespace engine
