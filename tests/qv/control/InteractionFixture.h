#pragma once
// A started 2D framework for the input, hotspot and movement tests: a 200 x 100 screen under
// an orthographic camera of size 5 (one world unit is ten pixels, the world origin at the
// screen centre), a polygon navigation mesh over x -9..9 and y -4..4, the player at the origin,
// and the test's own objects. The pointer and the mouse buttons are driven through the input
// hooks, one frame at a time.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "qv/characters/Player.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/control/PlayerMovement.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace qvtest {

class InteractionFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::Screen::width(200);
        engine::Screen::height(100);
    }
    void TearDown() override { engine::Screen::ClearOverrides(); }

    // settings: extra SettingsManager members, each starting with ", "; objects: a JSON list body.
    void Start(const std::string& objects = "", const std::string& settings = "") {
        WriteManagers(R"(, "blackOutWhenInitialising": false, "cameraPerspective": "TwoD",
            "movingTurning": "Native2D", "hotspotLayer": "Default", "navMeshLayer": "NavMesh")" +
                      settings);
        // Extra members of the cursor and menu managers, each starting with ", ".
        if (!cursorManagerFields.empty()) {
            game.Write("Resources/Managers/CursorManager.json",
                       R"({"type": "CursorManager")" + cursorManagerFields + "}");
        }
        if (!menuManagerFields.empty()) {
            game.Write("Resources/Managers/MenuManager.json",
                       R"({"type": "MenuManager")" + menuManagerFields + "}");
        }
        game.Write("game.json", R"({"productName": "Interaction", "scenes": ["Main"],
            "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "NavMesh"]})");
        std::string scene = R"({"objects": [{"name": "GameEngine", "components": [
            {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
            {"type": "PlayerInteraction"}, {"type": "PlayerMovement"}, {"type": "PlayerCursor"},
            {"type": "SceneSettings", "navigationMethod": "PolygonCollider", "navMesh": {"object": 10}},
            {"type": "NavigationManager"}, {"type": "LocalVariables"}, {"type": "ActionListManager"},
            {"type": "EventManager"}]},
            {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
                {"type": "Camera", "orthographic": true, "orthographicSize": 5}, {"type": "MainCamera"}]},
            {"name": "NavMesh", "id": 10, "layer": 8, "components": [{"type": "PolygonCollider2D",
                "isTrigger": true, "paths": [[[-9, -4], [9, -4], [9, 4], [-9, 4]]]}, {"type": "NavigationMesh"}]},
            {"name": "Hero", "id": 20, "components": [{"type": "Player"}]})";
        if (!objects.empty()) scene += ", " + objects;
        game.Write("Scenes/Main.json", scene + "]}");
        ASSERT_TRUE(game.Load());
        ASSERT_TRUE(game.Open("Main"));
        input = QV::KickStarter::playerInput();
        interaction = QV::KickStarter::playerInteraction();
        movement = QV::KickStarter::playerMovement();
        player = QV::KickStarter::player();
        ASSERT_NE(input, nullptr);
        ASSERT_NE(interaction, nullptr);
        ASSERT_NE(player, nullptr);
        input->InputMousePositionDelegate = [this](bool) { return pointer; };
        input->InputGetMouseButtonDownDelegate = [this](int b) { return b == button && down; };
        input->InputGetMouseButtonDelegate = [this](int b) { return b == button && held; };
        // The click window opens with the scene: a press before it runs out is ignored.
        game.Step(6);
    }

    // The pixel of a world point.
    static engine::Vector2 Pixel(float x, float y) {
        return {(x + 10.0f) * 10.0f, (y + 5.0f) * 10.0f};
    }

    // One frame with the button pressed at the point (a tap: released the next frame).
    void Press(engine::Vector2 at, int which = 0) {
        pointer = at;
        button = which;
        down = held = true;
        game.Step();
        down = false;
    }
    void Tap(engine::Vector2 at, int which = 0) {
        Press(at, which);
        held = false;
        game.Step();
    }

    engine::GameObject* Object(const std::string& name) { return engine::GameObject::Find(name); }
    QV::Hotspot* HotspotNamed(const std::string& name) {
        return Object(name)->GetComponent<QV::Hotspot>();
    }
    engine::Vector3 PlayerPosition() const { return player->transform()->position(); }

    int LogCount(engine::LogType type, const std::string& text) {
        int count = 0;
        for (const engine::LogEntry& e : game.log().entries()) {
            if (e.type == type && e.message.find(text) != std::string::npos) ++count;
        }
        return count;
    }

    std::string cursorManagerFields;
    std::string menuManagerFields;
    engine::Vector2 pointer{0.0f, 0.0f};
    int button = 0;
    bool down = false;
    bool held = false;
    QV::PlayerInput* input = nullptr;
    QV::PlayerInteraction* interaction = nullptr;
    QV::PlayerMovement* movement = nullptr;
    QV::Player* player = nullptr;
};

}  // namespace qvtest
