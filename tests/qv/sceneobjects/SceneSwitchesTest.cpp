// Light and particle switches, and menu links that cannot find their element.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "qv/sceneobjects/LightSwitch.h"
#include "qv/sceneobjects/MenuLink.h"
#include "qv/sceneobjects/ParticleSwitch.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

// GoogleTest builds a new fixture for each test, so both tests begin from the same five-object
// scene after one step and cannot affect each other's objects.
class SceneSwitches : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        // An override replaces the base SetUp, so the base has to be called explicitly, before
        // anything is written to the game.
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile(R"(
            {"name": "Lamp", "components": [{"type": "Light"},
                {"type": "LightSwitch", "enableOnStart": false}]},
            {"name": "Smoke", "components": [{"type": "ParticleSystem", "playOnAwake": false,
                "maxParticles": 40}, {"type": "ParticleSwitch", "enableOnStart": true}]},
            {"name": "Empty", "components": [{"type": "ParticleSwitch"}]},
            {"name": "Sign", "components": [{"type": "TextMesh", "text": "Exit"},
                {"type": "MenuLink", "menuName": "Pause", "setTextLabels": true}]},
            {"name": "Lost", "components": [{"type": "MenuLink", "menuName": "Pause",
                "elementName": "Nothing"}]})"));
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so Get never searches a
        // scene that did not open.
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        game.Step();
    }
    template <class T>
    T* Get(const char* name) {
        // The result of Find is dereferenced unchecked, so the name must belong to an object in
        // the scene above.
        return engine::GameObject::Find(name)->GetComponent<T>();
    }
};

TEST_F(SceneSwitches, SwitchesStartAsAskedAndDriveTheirLightOrParticles) {
    auto* light = Get<engine::Light>("Lamp");
    EXPECT_FALSE(light->enabled());
    Get<LightSwitch>("Lamp")->TurnOn();
    EXPECT_TRUE(light->enabled());

    auto* smoke = Get<engine::ParticleSystem>("Smoke");
    auto* particles = Get<ParticleSwitch>("Smoke");
    // playOnAwake is false for Smoke, so it is the switch's enableOnStart that has it playing
    // here.
    EXPECT_TRUE(smoke->isPlaying());
    particles->Pause();
    EXPECT_TRUE(smoke->isPaused());
    particles->TurnOff();
    EXPECT_TRUE(smoke->isStopped());
    particles->Interact();  // a burst of the maximum count
    // The count matches maxParticles in the scene text, so the two must change together.
    EXPECT_EQ(smoke->particleCount(), 40);

    // Clearing drops whatever was logged while the scene started, so the warning has to come from
    // the TurnOn call below.
    game.log().Clear();
    Get<ParticleSwitch>("Empty")->TurnOn();
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "No Particle System attached to Particle Switch!"));
}

TEST_F(SceneSwitches, AMenuLinkWithoutItsElementDoesNothing) {
    auto* sign = Get<MenuLink>("Sign");  // no element name: never looked up
    sign->Interact();
    game.Step();
    EXPECT_EQ(Get<engine::TextMesh>("Sign")->text, "Exit");
    EXPECT_EQ(sign->GetLabel(0), "");
    EXPECT_FALSE(sign->IsVisible());
    // This warning comes from Lost, not Sign: only Lost names an element, and the log is not
    // cleared beforehand.
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot find Menu Element with name: Nothing on Menu: Pause"));
}

}  // namespace
}  // namespace QV
