/*
 * Converts between scene names and build numbers through the scene changer, so that only the form
 * the settings use is filled in.
 */
#include "qv/actions/scene/SceneTarget.h"

#include "qv/core/KickStarter.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

SceneTarget SceneTarget::From(ChooseSceneBy chooseSceneBy, int sceneNumber,
                              const std::string& sceneName) {
    SceneTarget target;
    const SettingsManager* settings = KickStarter::settingsManager();
    target.byName = settings && settings->referenceScenesInSave == ChooseSceneBy::Name;
    // The input is tested in the form the action gave it; both fields are still at their defaults
    // here, so valid() is false.
    if (chooseSceneBy == ChooseSceneBy::Name ? sceneName.empty() : sceneNumber < 0) return target;

    const SceneChanger* changer = KickStarter::sceneChanger();
    // With names in use, number 3 becomes IndexToName(3); without a changer, a needed conversion
    // gives an empty name or -1, hence no valid target.
    if (target.byName) {
        target.name = chooseSceneBy == ChooseSceneBy::Name
                          ? sceneName
                          : (changer ? changer->IndexToName(sceneNumber) : std::string());
    } else {
        target.index = chooseSceneBy == ChooseSceneBy::Number
                           ? sceneNumber
                           : (changer ? changer->NameToIndex(sceneName) : -1);
    }
    return target;
}

}  // namespace QV
