#pragma once
// The stored state of one scene: its remembered components, stored transforms and spawned
// scene items, the constant IDs of its settings' objects, its running lists and its local
// variables. Fields are in the order of the serialised record.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "qv/save/records/ScriptData.h"
#include "qv/save/remember/SceneItemSpawnData.h"
#include "qv/save/remember/TransformData.h"

namespace QV {

class SingleLevelData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.SingleLevelData";

    std::vector<ScriptData> allScriptData;
    std::vector<TransformData> allTransformData;
    // Null until the scene storage fills it.
    std::optional<std::vector<SceneItemSpawnData>> allSceneItemSpawnData;
    int sceneNumber = 0;
    std::optional<std::string> sceneName;
    int navMesh = 0;
    int playerStart = 0;
    int sortingMap = 0;
    int tintMap = 0;
    int onLoadCutscene = 0;
    int onStartCutscene = 0;
    std::optional<std::string> activeLists;
    std::optional<std::string> localVariablesData;

    // By name when the settings reference scenes by name, else by build index.
    bool DataMatchesScene(const SingleLevelData& other) const;
    // Removes every script and transform record of that object.
    void RemoveDataForID(int id);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(allScriptData);
        QV_FIELD(allTransformData);
        QV_FIELD(allSceneItemSpawnData);
        QV_FIELD(sceneNumber);
        QV_FIELD(sceneName);
        QV_FIELD(navMesh);
        QV_FIELD(playerStart);
        QV_FIELD(sortingMap);
        QV_FIELD(tintMap);
        QV_FIELD(onLoadCutscene);
        QV_FIELD(onStartCutscene);
        QV_FIELD(activeLists);
        QV_FIELD(localVariablesData);
    }
};

}  // namespace QV
