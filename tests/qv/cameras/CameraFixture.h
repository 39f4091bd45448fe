#pragma once
// A started framework for the camera tests: a 200 x 100 screen, the main camera (orthographic
// unless a test says otherwise) and game cameras made in code. The scene's opening black-out
// is off unless a test asks for it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace qvtest {

class CameraFixture : public FrameworkFixture {
protected:
    static constexpr const char* kNoBlackOut = R"(, "blackOutWhenInitialising": false)";

    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::Screen::width(200);
        engine::Screen::height(100);
    }
    void TearDown() override { engine::Screen::ClearOverrides(); }

    // Settings members (each starting with ", "), cursor-manager members and extra scene
    // objects (a JSON list body).
    void Start(const std::string& settings = kNoBlackOut, const std::string& cursors = "",
               const std::string& objects = "") {
        WriteManagers(settings);
        game.Write("Resources/Managers/CursorManager.json", "{\"type\": \"CursorManager\"" + cursors + "}");
        std::string scene = R"({"objects": [{"name": "GameEngine", "components": [
            {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
            {"type": "PlayerCursor"}, {"type": "SceneSettings"}, {"type": "LocalVariables"},
            {"type": "ActionListManager"}, {"type": "EventManager"}]},
            {"name": "Main", "tag": "MainCamera", "position": [0, 0, -10], "components": [
                {"type": "Camera", "orthographic": true}, {"type": "MainCamera"}]})";
        if (!objects.empty()) scene += ", " + objects;
        game.Write("Scenes/Main.json", scene + "]}");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        main = QV::KickStarter::mainCamera();
        ASSERT_NE(main, nullptr);
    }

    // A game camera of the given kind with its own engine camera.
    template <class T = QV::_Camera>
    T* MakeCamera(const std::string& name, engine::Vector3 position = {0, 0, -10},
                  bool orthographic = true) {
        engine::GameObject* object = game.host().CreateGameObject(name);
        object->transform()->position(position);
        engine::Camera* lens = object->AddComponent<engine::Camera>();
        lens->orthographic = orthographic;
        return object->AddComponent<T>();
    }

    engine::Vector3 MainPosition() { return main->transform()->position(); }

    QV::MainCamera* main = nullptr;
};

}  // namespace qvtest
