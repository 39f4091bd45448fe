#pragma once
// The stored state of every visited scene, kept on the persistent engine object: one record
// per scene (matched by name or build index, as the settings reference scenes), written when
// a scene is left or saved and applied when it opens again or a game is loaded. Also the
// records of remembered components on persistent objects and under players.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "qv/save/SingleLevelData.h"
#include "qv/save/records/MainData.h"
#include "qv/save/records/PlayerData.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace QV {

class Player;
class Remember;
class SceneSettings;
class SubScene;

class LevelStorage : public engine::Behaviour {
public:
    std::vector<SingleLevelData> allLevelData;

    void OnInitPersistentEngine() { ClearAllLevelData(); }

    void StoreCurrentLevelData();
    void StoreSubSceneData(SubScene* subScene);
    // The active scene, then each open sub-scene.
    void StoreAllOpenLevelData();

    // The record of the active scene, or of a scene by name or build index; none when absent.
    SingleLevelData* GetLevelData();
    SingleLevelData* GetLevelData(const std::string& sceneName);
    SingleLevelData* GetLevelData(int sceneNumber);

    engine::Routine ReturnCurrentLevelData();
    // Announces the sub-scene once its record is applied (not when it has none).
    engine::Routine ReturnSubSceneData(SubScene* subScene);
    engine::Routine LoadSceneData(SingleLevelData levelData, SubScene* subScene);

    void ClearAllLevelData() { allLevelData.clear(); }
    void ClearLevelData(int sceneIndex);
    void ClearLevelData(const std::string& sceneName);
    void ClearCurrentLevelData();
    void RemoveDataFromCurrentLevelData(int constantID);

    void SavePersistentData(MainData& mainData);
    engine::Routine LoadPersistentData(MainData mainData);
    PlayerData* SavePlayerData(Player* player, PlayerData* playerData);
    engine::Routine LoadPlayerData(Player* player, PlayerData playerData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    SingleLevelData SaveSceneData(SubScene* subScene);
    void StoreLevelData(SingleLevelData levelData);
    // The stored cutscenes, navigation mesh, player start, sorting and tint maps, by identity.
    void LoadSceneSettingsData(const SingleLevelData& levelData, SceneSettings& sceneSettings,
                               engine::Scene* scene);
    void UnloadSceneItemSpawnData(const SingleLevelData& levelData, engine::Scene* scene);
    void UnloadTransformData(std::vector<TransformData> allTransformData, engine::Scene* scene);
    engine::Routine UnloadScriptData(std::vector<ScriptData> allScriptData, engine::Scene* scene);
    // The records of the remembered components in a set, less those a scene item covers.
    std::vector<ScriptData> SaveRecords(const std::vector<Remember*>& components,
                                        bool requireRetainInPrefab);
    engine::Routine LoadRecords(std::vector<Remember*> components, std::vector<ScriptData> records);
};

}  // namespace QV
