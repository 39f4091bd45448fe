#pragma once
// A started framework with the speech hub: the eight managers (the speech and settings
// managers take extra fields), a scene whose game-engine object carries the Dialog (with the
// custom token key "sfx"), and two characters with voice sources, Bob (with a "Happy"
// expression) and Ann. Frames are 1/16 s so that every timing adds up exactly.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "qv/characters/NPC.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/Speech.h"
#include "tests/support/TestGame.h"
#include "tests/support/WavFile.h"

namespace QV::speechtest {

constexpr float kDt = 1.0f / 16.0f;

class SpeechFixture : public testing::Test {
protected:
    void SetUp() override { RegisterAllTypes(); }

    // Speech- and settings-manager fields are JSON members, each starting with ", ".
    void Start(const std::string& speech = "", const std::string& settings = "",
               const std::string& extraObjects = "") {
        static const char* const kManagers[] = {
            "SceneManager",     "SettingsManager", "ActionsManager", "VariablesManager",
            "InventoryManager", "SpeechManager",   "CursorManager",  "MenuManager"};
        std::string references = R"({"type": "References")";
        for (const char* m : kManagers) {
            std::string field(m);
            field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
            references += ", \"" + field + "\": {\"asset\": \"Managers/" + m + "\"}";
            std::string extra;
            if (std::string(m) == "SpeechManager") extra = speech;
            if (std::string(m) == "SettingsManager") extra = settings;
            if (auto it = managerFields.find(m); it != managerFields.end()) extra += it->second;
            game.Write(std::string("Resources/Managers/") + m + ".json",
                       std::string("{\"type\": \"") + m + "\"" + extra + "}");
        }
        game.Write("Resources/References.json", references + "}");
        game.Write("Resources/Audio/Voice.wav", qvtest::SilentWav(1.5f));
        game.Write("Resources/Audio/Tick.wav", qvtest::SilentWav(0.25f));
        std::string objects = R"({"name": "GameEngine", "components": [
            {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
            {"type": "SceneSettings"}, {"type": "LocalVariables"}, {"type": "ActionListManager"},
            {"type": "EventManager"}, {"type": "Dialog", "speechEventTokenKeys": ["sfx"]}]},
            {"name": "Bob", "id": 5, "components": [{"type": "AudioSource", "playOnAwake": false},
                {"type": "NPC", "speechAudioSource": {"object": 5, "component": "AudioSource"},
                 "expressions": [{"ID": 0, "label": "Happy"}]}]},
            {"name": "Ann", "id": 6, "components": [{"type": "AudioSource", "playOnAwake": false},
                {"type": "NPC", "speechAudioSource": {"object": 6, "component": "AudioSource"}}]})";
        if (!extraObjects.empty()) objects += ", " + extraObjects;
        game.Write("Scenes/Main.json", "{\"objects\": [" + objects + "]}");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        dialog = KickStarter::dialog();
        ASSERT_NE(dialog, nullptr);
        bob = Named("Bob");
        ann = Named("Ann");
        voice = game.host().resources().Load<engine::AudioClip>("Audio/Voice");
        ASSERT_NE(voice, nullptr);
        Record();
    }

    static Char* Named(const std::string& name) {
        for (Char* c : engine::FindAll<Char>(true)) {
            if (c->gameObject()->name == name) return c;
        }
        return nullptr;
    }

    // Lines started now hold up the game (as in a cutscene) or run in the background.
    void Cutscene(bool on) { KickStarter::stateHandler()->EnforceCutsceneMode(on); }

    // Steps frames; a click lands in the first of them and is gone after it, as the input
    // reader would leave it.
    void Frames(int count, bool clickFirst = false) {
        for (int i = 0; i < count; ++i) {
            PlayerInput* input = KickStarter::playerInput();
            if (clickFirst && i == 0) {
                // A click read this frame, whatever the click windows say.
                input->clickTime = input->doubleClickTime = 0.0f;
                input->mouseState = MouseState::Normal;
                input->SimulateInputButton("InteractionA");
            }
            ++frame;
            game.host().Step(kDt);
        }
    }

    // The line while the hub still holds it.
    Speech* Live(const Speech* line) const {
        for (const auto& s : dialog->speechList) {
            if (s.get() == line) return s.get();
        }
        return nullptr;
    }

    // Every speech event as "<event> <speaker or Narrator>: <text>", in order.
    void Record() {
        auto name = [](Char* c) { return c ? c->gameObject()->name : std::string("Narrator"); };
        auto note = [this, name](const char* what) {
            return [this, name, what](Char* c, const std::string& text, int) {
                events.push_back(std::string(what) + " " + name(c) + ": " + text);
            };
        };
        connections.push_back(EventManager::OnStartSpeech.Subscribe(note("start")));
        connections.push_back(EventManager::OnStartSpeechScroll.Subscribe(note("scroll")));
        connections.push_back(EventManager::OnEndSpeechScroll.Subscribe(note("endScroll")));
        connections.push_back(EventManager::OnCompleteSpeechScroll.Subscribe(note("complete")));
        connections.push_back(EventManager::OnSpeechToken_Alt.Subscribe(
            [this](Speech*, const std::string& key, const std::string& value) {
                events.push_back("token " + key + "=" + value);
            }));
        connections.push_back(EventManager::OnSkipSpeech.Subscribe([this](Speech* s, bool scroll) {
            events.push_back(std::string(scroll ? "skipScroll " : "skip ") + s->FullText());
        }));
        connections.push_back(EventManager::OnStopSpeech_Alt.Subscribe([this, name](Speech* s) {
            events.push_back("stop " + name(s->GetSpeakingCharacter()) + ": " + s->FullText());
            stopFrames.push_back(frame);
        }));
    }

    // Further JSON members of any manager, by manager name, each starting with ", ".
    std::map<std::string, std::string> managerFields;
    qvtest::TestGame game;
    Dialog* dialog = nullptr;
    Char* bob = nullptr;
    Char* ann = nullptr;
    engine::AudioClip* voice = nullptr;
    int frame = 0;
    std::vector<std::string> events;
    std::vector<int> stopFrames;
    std::vector<engine::ScopedConnection> connections;
};

}  // namespace QV::speechtest
