#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Records which handlers ran, in order, and keeps their connections by name.
struct EventFixture : testing::Test {
    Event<void(int)> event;
    std::vector<std::string> calls;
    std::vector<EventConnection> connections;

    EventConnection& Add(std::string name, std::function<void(int)> extra = {}) {
        connections.push_back(event.Subscribe([this, name, extra](int value) {
            calls.push_back(name + std::to_string(value));
            if (extra) extra(value);
        }));
        return connections.back();
    }
};

TEST_F(EventFixture, HandlersRunInSubscriptionOrderAndDisconnectRemovesOne) {
    Add("a");
    Add("b");
    Add("c");
    EXPECT_EQ(event.HandlerCount(), 3);
    event.Raise(1);
    connections[1].Disconnect();
    EXPECT_FALSE(connections[1].Connected());
    EXPECT_TRUE(connections[0].Connected());
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(event.HandlerCount(), 2);
    event.Clear();
    EXPECT_FALSE(event.HasHandlers());
    EXPECT_FALSE(connections[0].Connected());
    event.Raise(3);
    EXPECT_EQ(calls.size(), 5u);
}

// Disconnections in any order, enough to compact the list, keep the order of the rest, keep
// their connections valid, and let go of what a disconnected handler captured.
TEST_F(EventFixture, ManyDisconnectionsKeepTheOrderOfTheRest) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) Add(name);
    auto captured = std::make_shared<int>(0);
    EventConnection extra = event.Subscribe([captured](int) {});
    extra.Disconnect();
    EXPECT_EQ(captured.use_count(), 1);
    for (int i : {1, 3, 4, 0}) connections[static_cast<size_t>(i)].Disconnect();
    event.Raise(1);
    Add("g");
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"c1", "f1", "c2", "f2", "g2"}));
    EXPECT_TRUE(connections[2].Connected());
    EXPECT_FALSE(connections[3].Connected());
    connections[5].Disconnect();
    EXPECT_EQ(event.HandlerCount(), 2);
}

TEST_F(EventFixture, DisconnectingSelfOrOthersDuringRaiseTakesEffectNextRaise) {
    connections.reserve(8);  // handlers refer to connections by index
    Add("a", [this](int) { connections[0].Disconnect(); });  // itself
    Add("b", [this](int) { connections[2].Disconnect(); });  // one still to come
    Add("c");
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));
    EXPECT_EQ(event.HandlerCount(), 1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "b2"}));
}

TEST_F(EventFixture, ClearDuringRaiseFinishesTheRaise) {
    Add("a", [this](int) { event.Clear(); });
    Add("b");
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST_F(EventFixture, SubscribingDuringRaiseTakesEffectNextRaise) {
    connections.reserve(64);
    // Subscribing many handlers grows the entry list while handler "a" is running.
    Add("a", [this](int value) {
        if (value == 1) {
            for (int i = 0; i < 20; ++i) Add("n");
        }
    });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    EXPECT_EQ(event.HandlerCount(), 21);
    calls.clear();
    event.Raise(2);
    ASSERT_EQ(calls.size(), 21u);
    EXPECT_EQ(calls.front(), "a2");
    EXPECT_EQ(calls.back(), "n2");
}

// A handler small enough to live inside std::function's own buffer still reads its capture
// after it has grown the handler list (the sanitizer build catches a relocated handler).
TEST(Event, HandlerThatGrowsTheListKeepsItsCapture) {
    struct Context {
        Event<void()> event;
        std::vector<EventConnection> added;
        int finished = 0;
    } context;
    Context* ctx = &context;
    auto connection = context.event.Subscribe([ctx] {
        for (int i = 0; i < 32; ++i) ctx->added.push_back(ctx->event.Subscribe([] {}));
        ++ctx->finished;
    });
    context.event.Raise();
    EXPECT_EQ(context.finished, 1);
    EXPECT_EQ(context.event.HandlerCount(), 33);
}

TEST_F(EventFixture, NestedRaiseSeesChangesMadeBeforeItBegan) {
    connections.reserve(8);
    // Outer raise (1): a disconnects c and subscribes d, then raises again (2).
    Add("a", [this](int value) {
        if (value != 1) return;
        connections[2].Disconnect();
        Add("d");
        event.Raise(2);
    });
    Add("b");
    Add("c");
    event.Raise(1);
    // The nested raise runs a, b, d; the outer one carries on with b and c, but not d.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "d2", "b1", "c1"}));
    calls.clear();
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3", "d3"}));
}

TEST(Event, FilterGivesLastResultOrDefault) {
    Event<int(int)> filter;
    EXPECT_EQ(filter.Raise(7, 1), 7);
    std::vector<int> seen;
    auto first = filter.Subscribe([&](int x) {
        seen.push_back(x);
        return x + 100;
    });
    auto second = filter.Subscribe([&](int x) {
        seen.push_back(x);
        return x * 2;
    });
    EXPECT_EQ(filter.Raise(7, 5), 10);
    EXPECT_EQ(seen, (std::vector<int>{5, 5}));  // both got the raise's arguments
    second.Disconnect();
    EXPECT_EQ(filter.Raise(7, 5), 105);
    first.Disconnect();
    EXPECT_EQ(filter.Raise(7, 5), 7);

    // Arguments that could be moved from must still reach every handler intact.
    Event<std::string(std::string)> text;
    auto t1 = text.Subscribe([](std::string s) { return s + "!"; });
    auto t2 = text.Subscribe([](std::string s) { return s + "?"; });
    EXPECT_EQ(text.Raise("none", std::string("hello")), "hello?");
}

TEST(Event, ConnectionOutlivingTheEventIsHarmless) {
    EventConnection kept;
    {
        ScopedConnection scoped;
        {
            Event<void()> event;
            kept = event.Subscribe([] {});
            scoped = event.Subscribe([] {});
            EXPECT_TRUE(kept.Connected());
        }
        EXPECT_FALSE(kept.Connected());
        kept.Disconnect();
    }  // the scoped connection disconnects from a destroyed event
    EXPECT_FALSE(kept.Connected());
}

TEST(Event, EventDestroyedByItsOwnHandlerFinishesTheRaise) {
    auto event = std::make_unique<Event<void()>>();
    std::vector<int> calls;
    auto a = event->Subscribe([&] {
        calls.push_back(1);
        event.reset();
    });
    auto b = event->Subscribe([&] { calls.push_back(2); });
    event->Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(b.Connected());
}

TEST(Event, AConnectionEndsItsSubscriptionWhenDroppedOrReplaced) {
    Event<void()> event;
    int calls = 0;
    {
        EventConnection connection = event.Subscribe([&] { ++calls; });
        event.Raise();
        connection = event.Subscribe([&] { calls += 10; });  // replaces, ending the first
        EXPECT_EQ(event.HandlerCount(), 1);
        event.Raise();
        EventConnection moved = std::move(connection);  // the subscription moves with it
        EXPECT_FALSE(connection.Connected());
        EXPECT_TRUE(moved.Connected());
        EXPECT_EQ(event.HandlerCount(), 1);
    }
    EXPECT_FALSE(event.HasHandlers());
    event.Raise();
    EXPECT_EQ(calls, 11);

    // The older member name is the same owning handle.
    {
        ScopedConnection scoped = event.Subscribe([&] { ++calls; });
        EXPECT_TRUE(scoped.Connected());
    }
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, ADetachedSubscriptionLivesAsLongAsTheEvent) {
    Event<void()> event;
    int calls = 0;
    {
        EventConnection connection = event.Subscribe([&] { ++calls; });
        connection.Detach();
        EXPECT_FALSE(connection.Connected());  // the handle no longer refers to it
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    event.Clear();
}

TEST(Event, DroppingAConnectionDuringARaiseStillFinishesThatRaise) {
    Event<void()> event;
    std::vector<int> calls;
    auto first = std::make_unique<EventConnection>();
    *first = event.Subscribe([&] {
        calls.push_back(1);
        first.reset();  // the running handler's own connection goes
    });
    EventConnection second = event.Subscribe([&] { calls.push_back(2); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(event.HandlerCount(), 1);
}

TEST(Event, EmptyHandlerIsRefusedWithWarning) {
    Log::SetStderr(false);
    LogCapture capture;
    Event<void()> event;
    auto connection = event.Subscribe(nullptr);
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(event.HasHandlers());
    EXPECT_TRUE(capture.Contains(LogType::Warning, "empty handler"));
    Log::SetStderr(true);
}

}  // namespace
}  // namespace engine
