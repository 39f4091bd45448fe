#pragma once
// What the designers set for one scene (start, load and variable-change lists, default player
// start, navigation, sorting and tint maps, default sound, attributes, perspective overrides),
// the scene-level queries other subsystems use, and the steps the start process calls.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/core/SettingsTypes.h"
#include "qv/inventory/InvVar.h"
#include "qv/scenes/QV_NavigationMethod.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace QV {

class ActionListAsset;
class Cutscene;
class ManagerPackage;
class NavigationMesh;
class PlayerStart;
class Sound;
class SortingMap;
class TintMap;

class SceneSettings : public engine::Behaviour {
public:
    ActionListSource actionListSource = ActionListSource::InScene;
    engine::Ref<Cutscene> cutsceneOnStart;
    engine::Ref<Cutscene> cutsceneOnLoad;
    engine::Ref<Cutscene> cutsceneOnVarChange;
    engine::Ref<ActionListAsset> actionListAssetOnStart;
    engine::Ref<ActionListAsset> actionListAssetOnLoad;
    engine::Ref<ActionListAsset> actionListAssetOnVarChange;
    engine::Ref<PlayerStart> defaultPlayerStart;
    QV_NavigationMethod navigationMethod = QV_NavigationMethod::AgentNavigation;
    std::string customNavigationClass;
    engine::Ref<NavigationMesh> navMesh;
    engine::Ref<SortingMap> sortingMap;
    engine::Ref<Sound> defaultSound;
    engine::Ref<TintMap> tintMap;
    // The scene's values of the settings' scene attributes, each with its ID.
    std::vector<InvVar> attributes;
    // The managers the scene was made with; only the start-up check reads it.
    engine::Ref<ManagerPackage> requiredManagerPackage;
    bool overrideVerticalReductionFactor = false;
    float verticalReductionFactor = 0.7f;
    float sharedLayerSeparationDistance = 0.001f;
    bool overrideCameraPerspective = false;
    QV::CameraPerspective cameraPerspective = QV::CameraPerspective::TwoD;
    QV::MovingTurning movingTurning = QV::MovingTurning::Native2D;

    // Called by the locator when it initialises the scene.
    void OnInitGameEngine();
    // Called by the start process: no saved game, or one just restored into this scene.
    void OnStart();
    void OnLoad();
    void AssignPlayerStart();
    void PlayStartCutscene();
    PlayerStart* GetPlayerStart(int playerID);

    void SetSortingMap(SortingMap* sortingMap);
    void SetTintMap(TintMap* tintMap);
    void PlayDefaultSound(engine::AudioClip* audioClip, bool doLoop, bool avoidRestarting = false);

    float GetVerticalReductionFactor() const;
    const InvVar* GetAttribute(int id) const;
    InvVar* GetAttribute(int id);
    bool OverridesCameraPerspective() const;

    // The effective perspective and movement plane of the current scene.
    static QV::CameraPerspective CameraPerspective();
    static bool IsNative2D();
    static bool IsTopDown();
    static bool ActInScreenSpace();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(actionListSource);
        QV_FIELD(cutsceneOnStart);
        QV_FIELD(cutsceneOnLoad);
        QV_FIELD(cutsceneOnVarChange);
        QV_FIELD(actionListAssetOnStart);
        QV_FIELD(actionListAssetOnLoad);
        QV_FIELD(actionListAssetOnVarChange);
        QV_FIELD(defaultPlayerStart);
        QV_FIELD(navigationMethod);
        QV_FIELD(customNavigationClass);
        QV_FIELD(navMesh);
        QV_FIELD(sortingMap);
        QV_FIELD(defaultSound);
        QV_FIELD(tintMap);
        QV_FIELD(attributes);
        QV_FIELD(requiredManagerPackage);
        QV_FIELD(overrideVerticalReductionFactor);
        QV_FIELD(verticalReductionFactor);
        QV_FIELD(sharedLayerSeparationDistance);
        QV_FIELD(overrideCameraPerspective);
        QV_FIELD(cameraPerspective);
        QV_FIELD(movingTurning);
    }

private:
    // Found on the default sound's object on first use.
    engine::Ref<engine::AudioSource> defaultAudioSource;
};

}  // namespace QV
