#pragma once
// A started framework with named inputs, and a pad that presses them frame by frame.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/HostModule.h"
#include "engine/input/InputSystem.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace qvtest {

// Input for the next frames: what is queued for a frame reaches the input system as that
// frame samples.
class TestPad : public engine::HostModule {
public:
    using Change = std::function<void(engine::InputSystem&)>;

    void SampleInput() override {
        engine::InputSystem* input = engine::InputSystem::Current();
        if (!input || frames_.empty()) return;
        for (const Change& change : frames_.front()) change(*input);
        frames_.erase(frames_.begin());
    }
    // Queued for the frame `ahead` frames from the next one (0: the next).
    void At(std::size_t ahead, Change change) {
        if (frames_.size() <= ahead) frames_.resize(ahead + 1);
        frames_[ahead].push_back(std::move(change));
    }
    void Button(const std::string& name, bool down, std::size_t ahead = 0) {
        At(ahead,
           [name, down](engine::InputSystem& in) { in.NamedButtonEvent(in.FindName(name), down); });
    }
    // Down on the next frame, up on the one after.
    void Tap(const std::string& name, std::size_t ahead = 0) {
        Button(name, true, ahead);
        Button(name, false, ahead + 1);
    }
    void Axis(const std::string& name, float value, std::size_t ahead = 0) {
        At(ahead,
           [name, value](engine::InputSystem& in) { in.NamedAxis(in.FindName(name), value); });
    }

private:
    std::vector<std::vector<Change>> frames_;
};

// An input-reader hook that gives the answer for one name and nothing for any other.
template <class T>
std::function<T(const std::string&)> AnswerFor(const std::string& wanted, T answer) {
    return [wanted, answer](const std::string& name) { return name == wanted ? answer : T{}; };
}

class ControlFixture : public FrameworkFixture {
protected:
    // Settings members (each starting with ", ") and extra scene objects.
    void Start(const std::string& settings = "", const std::string& objects = "") {
        WriteManagers(settings);
        game.Write("game.json", R"({"scenes": ["Main"], "inputs": [
            {"name": "Hint"}, {"name": "Other"}, {"name": "Push"}, {"name": "StickX"},
            {"name": "StickY"}]})");
        game.Write("Scenes/Main.json", SceneFile(objects));
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        game.Step(2);  // past the start process, into gameplay
        auto owned = std::make_unique<TestPad>();
        pad = owned.get();
        game.host().AddModule(std::move(owned));
    }

    // The input reader's button, axis and touch hooks, all cleared.
    static void ClearInputHooks() {
        QV::PlayerInput* input = QV::KickStarter::playerInput();
        input->InputGetButtonDownDelegate = nullptr;
        input->InputGetButtonUpDelegate = nullptr;
        input->InputGetButtonDelegate = nullptr;
        input->InputGetAxisDelegate = nullptr;
        input->InputTouchCountDelegate = nullptr;
    }

    TestPad* pad = nullptr;
};

}  // namespace qvtest
