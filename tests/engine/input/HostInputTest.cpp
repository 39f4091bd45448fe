// Input is sampled at the start of each host frame: the frame's fixed steps, Update and GUI
// pass all see the same presses, and the GUI pass gets the key events before its repaint.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/HostModule.h"
#include "engine/gui/GUIEvent.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

std::vector<std::string> seen;

class PressOnFrameTwo : public HostModule {
public:
    void SampleInput() override {
        InputSystem* input = InputSystem::Current();
        if (input->frameCount() == 2) input->KeyEvent(KeyCode::Space, true);
        if (input->frameCount() == 3) input->KeyEvent(KeyCode::Space, false);
    }
};

class Reader : public Behaviour {
public:
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void OnGUI() override {
        const GUIEvent* e = GUIEvent::current();
        if (e->type == GUIEventType::KeyDown)
            Note("OnGUI:KeyDown " + std::string(EnumName(e->keyCode)));
        if (e->type == GUIEventType::Repaint && Input::GetKey(KeyCode::Space))
            Note("OnGUI:Repaint");
    }

private:
    static void Note(const std::string& what) {
        if (Input::GetKeyDown(KeyCode::Space) || what.starts_with("OnGUI")) {
            seen.push_back(std::to_string(Time::frameCount()) + " " + what);
        }
    }
};

TEST(HostInput, EveryPassOfAFrameSeesTheInputSampledAtItsStart) {
    seen.clear();
    HostOptions options;
    options.frameTime = 0.05f;  // more than one fixed step a frame
    qvtest::TestGame game(options);
    ASSERT_TRUE(game.Load());
    game.host().AddModule(std::make_unique<PressOnFrameTwo>());
    game.host().CreateGameObject("Reader")->AddComponent<Reader>();
    game.Step(3);
    const std::vector<std::string> expected = {
        "2 FixedUpdate", "2 FixedUpdate", "2 Update", "2 OnGUI:KeyDown Space", "2 OnGUI:Repaint",
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace engine
