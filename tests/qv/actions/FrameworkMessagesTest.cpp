// The built-in messages of the send-message action (TurnOn, TurnOff, Interact, Kill) reach the
// framework's own components through their message tables, and a message or event call that
// no component answers is reported once, naming the object and the method.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actions/object/ActionEvent.h"
#include "qv/actions/object/ActionSendMessage.h"
#include "qv/control/ArrowPrompt.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/Container.h"
#include "qv/moveables/Moveable.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Sound.h"
#include "tests/qv/variables/FrameworkFixture.h"
#include "tests/support/TraceBehaviour.h"
#include "tests/support/WavFile.h"

namespace QV {
namespace {

// Sends messages and event calls to objects in a loaded scene and checks the effect on the
// component that should answer. The fixture writes a scene with one named object for each kind of
// component, opens it and clears the log, so warnings counted later come from the tests. One test
// walks a table of object, message and expected result through a fresh send action per row. The
// other aims at objects that cannot answer and counts the warnings. Rows of the table share the
// scene, so their order matters.
constexpr int kDeactivatedLayer = 2;  // the settings' default "Ignore Raycast"

// Gives null when the object is missing or has no such component. The table's checks use the
// result without testing it, so the names there must match the scene written in SetUp.
template <class T>
T* On(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// Looks the object up without a null check, so the name must exist in the scene.
int LayerOf(const char* name) {
    return engine::GameObject::Find(name)->layer;
}

// Asks the list manager, not the component, so it reports whether the list is being run at this
// moment.
bool Running(const char* name) {
    return KickStarter::actionListManager()->IsListRunning(On<Cutscene>(name));
}

class FrameworkMessages : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Resources/Audio/Hum.wav", qvtest::LevelWav(2.0f, 0.5f));
        // The scene is written before Load and Open, which read it. The cutscene's pause of 5
        // seconds keeps it running across the single step between rows, so that Kill has a running
        // list to end.
        game.Write("Scenes/Main.json", SceneFile(R"(
            {"name": "Door", "components": [{"type": "Hotspot"}]},
            {"name": "Scene", "components": [{"type": "Cutscene", "actionListType": "RunInBackground",
                "actions": [{"type": "ActionPause", "timeToPause": 5}]}]},
            {"name": "Talk", "components": [{"type": "Conversation", "options": [
                {"ID": 0, "label": "Hello"}, {"ID": 1, "label": "Goodbye"}]}]},
            {"name": "Chest", "components": [{"type": "Container"}]},
            {"name": "Guard", "components": [{"type": "NPC"}]},
            {"name": "Floor", "components": [{"type": "NavigationMesh"}]},
            {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "QV_Trigger"}]},
            {"name": "Hum", "components": [{"type": "AudioSource", "playOnAwake": false,
                "clip": {"asset": "Audio/Hum"}}, {"type": "Sound"}]},
            {"name": "Lift", "components": [{"type": "Moveable"}]},
            {"name": "Drawer", "components": [{"type": "BoxCollider"}, {"type": "Moveable_Drag"}]},
            {"name": "Backdrop", "components": [{"type": "BackgroundImage"}]},
            {"name": "Arrows", "components": [{"type": "ArrowPrompt", "upArrow": {"isPresent": true}}]})"));
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        // One step lets the components start up, and the log is cleared after it so that start-up
        // messages stay out of the warning counts.
        game.Step();
        game.log().Clear();
    }
    // Joins the logged warnings, one to a line, to be printed when a check on the log fails.
    std::string Warnings() {
        std::string all;
        for (const engine::LogEntry& e : game.log().entries())
            if (e.type == engine::LogType::Warning) all += e.message + "\n";
        return all;
    }
    // Builds a new action on each call, so nothing that an earlier action remembers about warnings
    // carries over. A null parent list and null parameters let it run outside any list.
    void Send(const char* object, MessageToSend message) {
        ActionSendMessage send;
        send.linkedObject = engine::GameObject::Find(object);
        send.messageToSend = message;
        send.AssignParentList(nullptr);
        send.AssignValues(nullptr);
        send.Run();
    }
};

TEST_F(FrameworkMessages, TheBuiltInMessagesReachTheFrameworksComponents) {
    struct Case {
        const char* object;
        MessageToSend message;
        std::function<void()> before;  // where the component stands when the message comes
        std::function<bool()> done;
    };
    // Rows build on those before them: Door is turned off and then on, Scene is started and then
    // killed, and the conversation opened by Interact is the one that TurnOff must close. Moving a
    // row can leave its message with nothing to change.
    const Case cases[] = {
        {"Door", MessageToSend::TurnOff, [] {}, [] { return !On<Hotspot>("Door")->IsOn(); }},
        {"Door", MessageToSend::TurnOn, [] {}, [] { return On<Hotspot>("Door")->IsOn(); }},
        {"Scene", MessageToSend::Interact, [] {}, [] { return Running("Scene"); }},
        {"Scene", MessageToSend::Kill, [] {}, [] { return !Running("Scene"); }},
        {"Scene", MessageToSend::TurnOff, [] {},
         [] { return LayerOf("Scene") == kDeactivatedLayer; }},
        {"Talk", MessageToSend::Interact, [] {},
         [] {
             return KickStarter::playerInput()->activeConversation.get() ==
                    On<Conversation>("Talk");
         }},
        {"Talk", MessageToSend::TurnOff, [] {},
         [] { return !KickStarter::playerInput()->activeConversation; }},
        {"Chest", MessageToSend::Interact, [] {},
         [] {
             return KickStarter::playerInput()->activeContainer.get() == On<Container>("Chest");
         }},
        {"Guard", MessageToSend::TurnOff, [] {},
         [] { return LayerOf("Guard") == kDeactivatedLayer; }},
        {"Floor", MessageToSend::TurnOff, [] {},
         [] { return LayerOf("Floor") == kDeactivatedLayer; }},
        {"Zone", MessageToSend::TurnOff, [] {},
         [] { return !On<engine::Collider>("Zone")->enabled(); }},
        {"Hum", MessageToSend::Interact, [] {}, [] { return On<Sound>("Hum")->IsPlaying(); }},
        {"Hum", MessageToSend::Kill, [] {}, [] { return !On<Sound>("Hum")->IsPlaying(); }},
        {"Lift", MessageToSend::Kill,
         [] {
             On<Moveable>("Lift")->Move({5, 0, 0}, MoveMethod::Linear, false, 2.0f,
                                        TransformType::Translate, false, nullptr, true);
         },
         [] { return !On<Moveable>("Lift")->IsMoving(); }},
        {"Drawer", MessageToSend::TurnOff, [] {},
         [] { return !On<Moveable_Drag>("Drawer")->IsOn(); }},
        {"Backdrop", MessageToSend::TurnOff, [] {},
         [] { return LayerOf("Backdrop") == kDeactivatedLayer; }},
        {"Arrows", MessageToSend::TurnOn, [] {},
         [] {
             return KickStarter::playerInput()->activeArrows.get() == On<ArrowPrompt>("Arrows");
         }},
    };
    for (const Case& c : cases) {
        const std::string name =
            std::string(c.object) + " " + std::string(engine::EnumName(c.message));
        c.before();
        Send(c.object, c.message);
        // The result is checked before the game steps, so each message must have taken effect by
        // the time Run returns. The step afterwards lets the scene settle before the next row.
        EXPECT_TRUE(c.done()) << name;
        game.Step();
    }
    // The log is not cleared between rows, so this one check covers the whole table: a message
    // that found no component to answer it would have left this warning.
    EXPECT_FALSE(game.log().Contains(engine::LogType::Warning, "Cannot send message"))
        << Warnings();
}

// Within a run of a list the warning comes once for each object and name; an object that is
// switched off cannot answer, so it is not expected to.
TEST_F(FrameworkMessages, AMessageOrCallThatNoComponentAnswersWarnsOnceNamingObjectAndMethod) {
    // Crate is active but has no component added to answer, while Shelf is switched off. The first
    // should warn and the second should stay silent.
    engine::GameObject* crate = game.host().CreateGameObject("Crate");
    engine::GameObject* shelf = game.host().CreateGameObject("Shelf");
    shelf->SetActive(false);
    ActionSendMessage send;
    send.linkedObject = crate;
    send.messageToSend = MessageToSend::Custom;
    send.customMessage = "Open";
    send.AssignParentList(nullptr);
    send.AssignValues(nullptr);
    send.Run();
    send.Run();
    // The action is pointed at another object, so its values are assigned again before it runs.
    // Three runs in all leave one warning: Crate's second is a repeat and Shelf is inactive.
    send.linkedObject = shelf;
    send.AssignValues(nullptr);
    send.Run();
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), 1) << Warnings();
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning, "Cannot send message 'Open' to Crate"));

    engine::GameObject* bell = game.host().CreateGameObject("Bell");
    // Tracing of updates is turned off so that the trace holds only the calls made by the event.
    // The trace is static and is emptied before use.
    bell->AddComponent<qvtest::TraceBehaviour>()->traceUpdates = false;
    qvtest::TraceBehaviour::trace().clear();
    ActionEvent event;
    // Bell answers Ping but not Ring, and Shelf is inactive. Two runs of the event give two Pings
    // in the trace and a single new warning, for Ring on Bell, which brings the total from 1 to 2.
    // The unanswered call does not keep Ping from being made again.
    event.engineEvent.calls = {{bell, "Ping"}, {bell, "Ring"}, {shelf, "Ring"}};
    event.Run();
    event.Run();
    EXPECT_EQ(qvtest::TraceBehaviour::trace(),
              (std::vector<std::string>{"trace.Ping", "trace.Ping"}));
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), 2) << Warnings();
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "Cannot call 'Ring' on Bell"));
}

}  // namespace
}  // namespace QV
