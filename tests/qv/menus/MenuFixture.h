#pragma once
// A started framework with menus: the eight managers (the menu, settings and speech managers
// take extra fields; menuList is the JSON array of authored menus), a 1000 x 800 screen, the named
// buttons "Menu" (Escape) and "Other" (O), and a scene whose game-engine object carries the menu
// system, the speech hub, input and interaction. Frames are 1/16 s so that transitions add up
// exactly. The pointer is fed to the host's input each frame; a click lands in the next frame.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/HostModule.h"
#include "engine/input/InputSystem.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "tests/support/TestGame.h"

namespace QV::menutest {

constexpr float kDt = 1.0f / 16.0f;

// Feeds the host's input: the pointer every frame (origin bottom left), and one-frame presses.
class InputFeed : public engine::HostModule {
public:
    engine::Vector2 pointer{-100.0f, -100.0f};
    std::vector<std::function<void(engine::InputSystem&)>> once;

    void SampleInput() override {
        engine::InputSystem& input = *engine::InputSystem::Current();
        input.MousePosition(pointer);
        for (auto& f : releases_) f(input);
        releases_.clear();
        for (auto& f : once) f(input);
        once.clear();
    }
    // Presses and releases within one frame's sample: down this frame, up the next.
    void Click(int button = 0) {
        once.push_back([button](engine::InputSystem& in) {
            in.MouseButtonEvent(button, true);
            in.MouseButtonEvent(button, false);
        });
    }
    void Key(engine::KeyCode key) {
        once.push_back([this, key](engine::InputSystem& in) {
            in.KeyEvent(key, true);
            releases_.push_back([key](engine::InputSystem& i) { i.KeyEvent(key, false); });
        });
    }

private:
    std::vector<std::function<void(engine::InputSystem&)>> releases_;
};

class MenuFixture : public testing::Test {
protected:
    void SetUp() override { RegisterAllTypes(); }

    // Manager fields are JSON members, each starting with ", ".
    void Start(const std::string& menuList, const std::string& settings = "",
               const std::string& speech = "", const std::string& extraObjects = "",
               const std::string& menuManager = "") {
        static const char* const kManagers[] = {
            "SceneManager",     "SettingsManager", "ActionsManager", "VariablesManager",
            "InventoryManager", "SpeechManager",   "CursorManager",  "MenuManager"};
        std::string references = R"({"type": "References")";
        for (const char* m : kManagers) {
            std::string field(m);
            field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
            references += ", \"" + field + "\": {\"asset\": \"Managers/" + m + "\"}";
            std::string extra;
            const std::string name(m);
            if (name == "SettingsManager") extra = settings;
            if (name == "SpeechManager") extra = speech;
            if (name == "MenuManager") extra = ", \"menus\": " + menuList + menuManager;
            game.Write("Resources/Managers/" + name + ".json",
                       "{\"type\": \"" + name + "\"" + extra + "}");
        }
        game.Write("Resources/References.json", references + "}");
        game.Write("game.json", R"({"scenes": ["Main"], "screen": {"width": 1000, "height": 800},
            "inputs": [{"name": "Menu", "positiveButton": "Escape"},
                       {"name": "Other", "positiveButton": "O"}]})");
        std::string objects = R"({"name": "GameEngine", "components": [
            {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "MenuSystem"},
            {"type": "Dialog"}, {"type": "PlayerInput"}, {"type": "PlayerInteraction"},
            {"type": "SceneSettings"}, {"type": "LocalVariables"}, {"type": "ActionListManager"},
            {"type": "EventManager"}]},
            {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
                {"type": "Camera", "orthographic": true, "orthographicSize": 5,
                 "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]},
                {"type": "MainCamera"}]})";
        if (!extraObjects.empty()) objects += ", " + extraObjects;
        game.Write("Scenes/Main.json", "{\"objects\": [" + objects + "]}");
        ASSERT_TRUE(game.Load());
        auto feedModule = std::make_unique<InputFeed>();
        feed = feedModule.get();
        game.host().AddModule(std::move(feedModule));
        ASSERT_TRUE(game.Open("Main"));
        menus = KickStarter::playerMenus();
        ASSERT_NE(menus, nullptr);
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.host().Step(kDt);
    }

    // The pointer in GUI pixels (y downwards), as menus measure it.
    void PointAt(float x, float yFromTop) { feed->pointer = {x, 800.0f - yFromTop}; }

    Menu* Named(const std::string& title) const { return menus->GetMenuWithName(title); }

    GameState State() const { return KickStarter::stateHandler()->gameState(); }

    // The scene start runs as a cutscene until its last frame.
    void WaitForGameplay() {
        for (int i = 0; i < 10 && State() != GameState::Normal; ++i) Frames(1);
    }

    qvtest::TestGame game;
    PlayerMenus* menus = nullptr;
    InputFeed* feed = nullptr;
};

}  // namespace QV::menutest
