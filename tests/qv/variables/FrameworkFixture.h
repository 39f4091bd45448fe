#pragma once
// A started framework over an inline game: References with the eight managers (the settings
// and variables managers take extra fields), and scenes that carry the GameEngine object.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "qv/core/CoreTypes.h"
#include "tests/support/TestGame.h"

namespace qvtest {

class FrameworkFixture : public testing::Test {
protected:
    void SetUp() override { QV::RegisterAllTypes(); }

    // Settings and variables-manager fields are JSON members, each starting with ", ".
    void WriteManagers(const std::string& settings = "", const std::string& variables = "") {
        static const char* const kManagers[] = {
            "SceneManager",     "SettingsManager", "ActionsManager", "VariablesManager",
            "InventoryManager", "SpeechManager",   "CursorManager",  "MenuManager"};
        std::string references = R"({"type": "References")";
        for (const char* m : kManagers) {
            std::string field(m);
            field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
            references += ", \"" + field + "\": {\"asset\": \"Managers/" + m + "\"}";
            std::string extra;
            if (std::string(m) == "SettingsManager") extra = settings;
            if (std::string(m) == "VariablesManager") extra = variables;
            game.Write(std::string("Resources/Managers/") + m + ".json",
                       std::string("{\"type\": \"") + m + "\"" + extra + "}");
        }
        game.Write("Resources/References.json", references + "}");
    }

    // The framework's scene components on the game-engine object (the local variables with
    // the given fields), then the given objects.
    static std::string SceneFile(const std::string& extraObjects = "",
                                 const std::string& localFields = "") {
        std::string objects = R"({"name": "GameEngine", "components": [
            {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
            {"type": "SceneSettings"}, {"type": "LocalVariables")" +
                              localFields + R"(}, {"type": "ActionListManager"},
            {"type": "EventManager"}]},
            {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "MainCamera"}]})";
        if (!extraObjects.empty()) objects += ", " + extraObjects;
        return "{\"objects\": [" + objects + "]}";
    }

    TestGame game;
};

}  // namespace qvtest
