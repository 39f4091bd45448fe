#pragma once
// A marker where the player is placed when a scene begins. The scene asks each start whether
// it matches the scene the player came from.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "qv/characters/Marker.h"
#include "qv/core/SettingsTypes.h"

namespace QV {

class _Camera;

enum class PlayerStartActiveOption { NoLimit = 0, ActivePlayerOnly = 1, InactivePlayersOnly = 2 };
QV_ENUM_TABLE(PlayerStartActiveOption, {PlayerStartActiveOption::NoLimit, "NoLimit"},
              {PlayerStartActiveOption::ActivePlayerOnly, "ActivePlayerOnly"},
              {PlayerStartActiveOption::InactivePlayersOnly, "InactivePlayersOnly"})

class PlayerStart : public Marker {
public:
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    // The build index the player must come from; negative: none.
    int previousScene = 0;
    std::string previousSceneName;
    bool fadeInOnStart = false;
    float fadeSpeed = 0.5f;
    engine::Ref<_Camera> cameraOnStart;
    std::vector<int> playerIDs;
    bool limitByPlayer = false;
    PlayerStartActiveOption limitByActive = PlayerStartActiveOption::NoLimit;

    // Puts the active player here, facing the start's way, and sets the camera up.
    void PlacePlayerAt();
    void SetCameraOnStart();
    bool MatchesPreviousScene(int playerID) const;
    std::string GetPlayerPreviousSceneName(int playerID) const;
    int GetPlayerPreviousSceneIndex(int playerID) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Marker);
        QV_FIELD(chooseSceneBy);
        QV_FIELD(previousScene);
        QV_FIELD(previousSceneName);
        QV_FIELD(fadeInOnStart);
        QV_FIELD(fadeSpeed);
        QV_FIELD(cameraOnStart);
        QV_FIELD(playerIDs);
        QV_FIELD(limitByPlayer);
        QV_FIELD(limitByActive);
    }

private:
    // The player-switching limits; they apply only when switching is allowed.
    bool PassesPlayerLimits(int playerID) const;
};

}  // namespace QV
