#pragma once
// A started framework over one inline scene for the character tests: the game-engine object
// with a navigation manager and the given scene settings, the main camera, and the test's own
// objects. The game file defines the "NavMesh" layer (8) beside the usual ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/actionlists/Action.h"
#include "qv/core/CoreTypes.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace qvtest {

// Waits a number of game seconds, once.
class CharTestWait : public QV::Action {
public:
    float seconds = 1.0f;
    float Run() override {
        if (!isRunning) {
            isRunning = true;
            return seconds;
        }
        isRunning = false;
        return 0.0f;
    }
    void Skip() override {}
    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(seconds);
    }
};

class CharacterFixture : public FrameworkFixture {
protected:
    void SetUp() override;

    // 2D settings: a 2D camera perspective moving in the screen plane.
    static constexpr const char* k2DSettings =
        R"(, "cameraPerspective": "TwoD", "movingTurning": "Native2D")";

    // Writes the managers and the scene (objects: a JSON list body; sceneSettings: extra
    // SceneSettings members, each starting with ", "), then opens it.
    void Start(const std::string& objects, const std::string& sceneSettings = "",
               const std::string& settings = "");

    engine::GameObject* Object(const std::string& name) { return engine::GameObject::Find(name); }
    template <class T>
    T* Get(const std::string& name) {
        engine::GameObject* object = Object(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    engine::Vector3 Position(const std::string& name) {
        return Object(name)->transform()->position();
    }
    // Log lines of the given level that contain the text.
    int LogCount(engine::LogType type, const std::string& text);

    // A polygon collider's paths as JSON: each path a list of [x, y].
    static std::string PathsJson(const std::vector<std::vector<engine::Vector2>>& paths);
};

}  // namespace qvtest
