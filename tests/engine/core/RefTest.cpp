/*
 * Checks that a Ref reads as empty once its target detaches, and that LogCapture records messages
 * together with the name of their context object.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Thing : Object {};
struct Special : Thing {};

TEST(Ref, ReadsEmptyOnceTargetIsGone) {
    Ref<Thing> ref;
    EXPECT_FALSE(ref);
    {
        auto thing = std::make_unique<Special>();
        ref = thing.get();
        Ref<Object> base = ref;
        EXPECT_TRUE(ref);
        EXPECT_EQ(base.get(), thing.get());
        // Detach empties both links while the object still exists, so neither ref nor the
        // Ref<Object> copied from it has to wait for the destructor.
        thing->Detach();
        EXPECT_FALSE(ref);
        EXPECT_FALSE(base);
    }
    EXPECT_FALSE(ref);
}

TEST(Log, CaptureSeesMessagesWithContext) {
    Log::SetStderr(false);
    LogCapture capture;
    Thing thing;
    thing.name = "Box";
    Log::Warning("careful", &thing);
    Log::Info("hello");
    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].contextName, "Box");
    EXPECT_EQ(Log::Format(capture.entries()[0]), "Warning: careful [Box]");
    EXPECT_EQ(capture.Count(LogType::Info), 1);
    Log::SetStderr(true);
}

}  // namespace
}  // namespace engine
