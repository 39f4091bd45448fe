#pragma once
// A started framework (the speech fixture's managers and game-engine object) with the game's
// own types registered, and helpers to find a scene object's component by object name.

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/GameScripts.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace Game::gametest {

class GameFixture : public QV::speechtest::SpeechFixture {
protected:
    void SetUp() override {
        SpeechFixture::SetUp();
        RegisterGameTypes();
    }
    template <class T>
    static T* On(const std::string& objectName) {
        for (T* t : engine::FindAll<T>(true)) {
            if (t->gameObject()->name == objectName) return t;
        }
        return nullptr;
    }
    static bool FrameworkOn() { return !QV::KickStarter::stateHandler()->isQVDisabled; }
    int SwitchesOn() const { return Count("Quelvane has been turned on."); }
    int SwitchesOff() const { return Count("Quelvane has been turned off."); }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& e : const_cast<GameFixture*>(this)->game.log().entries())
            n += e.message.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace Game::gametest
