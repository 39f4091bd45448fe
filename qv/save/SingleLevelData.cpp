/*
 * Compares scene records by the key the settings choose, build index or name, and purges one
 * object's saved state from a record.
 */
#include "qv/save/SingleLevelData.h"

#include <algorithm>

#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

bool SingleLevelData::DataMatchesScene(const SingleLevelData& other) const {
    // Without a settings manager the build index decides, so a missing one is no error here.
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->referenceScenesInSave == ChooseSceneBy::Name) {
        return sceneName == other.sceneName;
    }
    return sceneNumber == other.sceneNumber;
}

void SingleLevelData::RemoveDataForID(int id) {
    std::erase_if(allScriptData, [id](const ScriptData& d) { return d.objectID == id; });
    std::erase_if(allTransformData, [id](const TransformData& d) { return d.objectID == id; });
}

}  // namespace QV
