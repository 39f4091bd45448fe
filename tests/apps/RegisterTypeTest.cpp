// A component registers itself with one line in its own file, before anything is loaded.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/RegisterType.h"
#include "engine/formats/JsonReadContext.h"

namespace qvtest {
namespace {

struct Lantern : engine::Behaviour {
    float brightness = 1.0f;
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(brightness);
    }
};

// Sits at namespace scope, so it takes effect before a test body runs; neither test calls anything
// to register Lantern.
QV_REGISTER_TYPE(Lantern);

TEST(RegisterType, OneLineInTheClassesFileRegistersItUnderItsName) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find("Lantern");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(*info->type, typeid(Lantern));
    std::unique_ptr<engine::Object> made = info->create();
    auto* lantern = dynamic_cast<Lantern*>(made.get());
    ASSERT_NE(lantern, nullptr);
    engine::JsonReadContext ctx("test");
    // 2.5 differs from the initial 1.0, so the value must have come through Reflect, and it has an
    // exact float form, so plain equality holds.
    info->readJson(*lantern, nlohmann::json{{"brightness", 2.5}}, ctx);
    EXPECT_EQ(lantern->brightness, 2.5f);
    EXPECT_EQ(ctx.warnings() + ctx.errors(), 0);
}

// This file neither includes nor names these classes, so each must be registered by code linked
// into the same test binary.
TEST(RegisterType, TheSamplesComponentsAreRegisteredWithNothingCalled) {
    for (const char* name : {"DemoSay", "DemoTicker", "DemoPuzzleLogger", "DemoMusic", "DemoArrowPrompt"}) {
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace qvtest
