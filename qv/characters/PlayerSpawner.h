#pragma once
// Makes sure every scene starts with exactly one active player, kept on the persistent engine
// object: it prepares the player at scene start, spawns players from the settings' entries
// with their saved state, and brings inactive players into or out of the current scene.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace engine {
class Scene;
}

namespace QV {

class Player;
class PlayerData;
struct PlayerPrefab;

class PlayerSpawner : public engine::Behaviour {
public:
    using Callback = std::function<void(Player*)>;

    // The save system's scene start runs this to its end.
    engine::Routine PreparePlayer();
    void SpawnPlayer(const PlayerPrefab* playerPrefab, Callback callback = {});
    engine::Routine SpawnPlayerCo(const PlayerPrefab* playerPrefab, Callback callback = {});
    engine::Routine SpawnPlayerWithData(const PlayerPrefab* playerPrefab, bool makeActivePlayer,
                                        Callback callback = {});
    engine::Routine SpawnPlayerWithData(const PlayerPrefab* playerPrefab, engine::Scene* scene,
                                        Callback callback = {});
    void UpdatePlayerPresenceInScene(PlayerData* playerData, std::function<void()> callback = {});
    engine::Routine UpdatePlayerPresenceInSceneCo(PlayerData* playerData,
                                                  std::function<void()> callback = {});
    engine::Routine SpawnPlayerIfFollowingActive(PlayerData* playerData);
    // Templates are always loaded with their entry.
    Player* GetPlayerAsset(const PlayerPrefab* playerPrefab) const;
    engine::Routine LoadPlayerHandle(const PlayerPrefab* playerPrefab);
    void ReleaseHandle(const PlayerPrefab*) {}

    // The ID of the current scene's hand-placed player: -key - 2, where the key is the build
    // index, or (scenes named in saves by name) a stable hash of the name in [0, 2^30).
    static int LocalPlayerID();
    static int SceneKey(const std::string& sceneName, int buildIndex, bool byName);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::Routine PrepareLocalPlayer(bool* foundInScene);
    engine::Routine PrepareSwitchingPlayer();
    // Whether the record places its player in the current scene.
    static bool IsInCurrentScene(const PlayerData& playerData);
    // The scene of the open sub-scene the record places its player in, else none.
    static engine::Scene* OpenSubSceneOf(const PlayerData& playerData);
    // The entry's instance in the open scenes, else a newly spawned one (or none).
    engine::Routine FindOrSpawn(const PlayerPrefab* playerPrefab, Player** instance);
};

}  // namespace QV
