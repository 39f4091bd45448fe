/*
 * Plays two frames of a game holding one recording behaviour and one recording host module, then
 * compares the exact sequence of callbacks in the second frame. Both recorders append to the same
 * list, so their calls interleave in the order the host made them. The first frame only wakes the
 * behaviour and starts its routine, and its records are thrown away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/HostModule.h"
#include "engine/gui/GUIEvent.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

std::vector<std::string> order;

class Recorder : public Behaviour {
public:
    void Start() override { StartRoutine(Track()); }
    void FixedUpdate() override { order.push_back("FixedUpdate"); }
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
    void OnGUI() override {
        const GUIEvent* e = GUIEvent::current();
        order.push_back(e && e->type == GUIEventType::Repaint ? "OnGUI:Repaint" : "OnGUI:Key");
    }
    void OnDestroy() override { order.push_back("OnDestroy"); }

    Routine Track() {
        for (;;) {
            // Each wait is resumed in a different phase. Awaiting the next frame from inside the
            // fixed step means the routine does not run again in that same frame, so the expected
            // list has no "routine:frame".
            co_await WaitForFixedUpdate{};
            order.push_back("routine:fixed");
            co_await WaitForNextFrame{};
            order.push_back("routine:frame");
            co_await WaitForEndOfFrame{};
            order.push_back("routine:endOfFrame");
        }
    }
};

class RecordingModule : public HostModule {
public:
    void SampleInput() override { order.push_back("input"); }
    void PhysicsStep(float) override { order.push_back("physics"); }
    void Render() override { order.push_back("render"); }
    void Present() override { order.push_back("present"); }
};

// Frames of 1/30 s with 0.02 s fixed steps. The first frame is the start of the game (the clock
// reads 0), so the second frame owes one step, in which the routine started by Start wakes.
TEST(FrameOrder, EachPhaseRunsInItsPlace) {
    HostOptions options;
    options.frameTime = 1.0f / 30.0f;
    qvtest::TestGame game(options);
    game.host().AddModule(std::make_unique<RecordingModule>());
    GameObject* g = game.host().CreateGameObject("Recorder");
    g->AddComponent<Recorder>();
    game.Step();
    order.clear();

    GUIEvent key;
    key.type = GUIEventType::KeyDown;
    game.host().QueueGUIEvent(key);
    // Destruction is requested before the frame, yet the object still goes through all its phases;
    // OnDestroy comes only after the GUI passes and before present.
    game.host().Destroy(g);
    game.Step();
    EXPECT_EQ(order, (std::vector<std::string>{
                         "input", "FixedUpdate", "physics", "routine:fixed", "Update", "LateUpdate",
                         "render", "OnGUI:Key", "OnGUI:Repaint", "OnDestroy", "present"}));
    EXPECT_EQ(Time::frameCount(), 2);
}

}  // namespace
}  // namespace engine
