/*
 * The action keeps two sets of references: those set up in the data, and runtime ones resolved
 * from them before a run. Reflect visits the first set only, so the runtime set and sceneSettings
 * have to be filled again by AssignParentList and AssignValues. Run works from the runtime set.
 */
#pragma once
// Changes one of the scene's settings: the navigation mesh (or its holes), the default player
// start, the sorting or tint map, or the start and load cutscenes.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/Action.h"
// InvAction: add, remove or replace, as for items.
#include "qv/actions/inventory/ActionInventorySet.h"

namespace engine {
class PolygonCollider2D;
}

namespace QV {

class Cutscene;
class NavigationMesh;
class PlayerStart;
class SceneSettings;
class SortingMap;
class TintMap;

// The start and load cutscenes share one target field; the other kinds have fields of their own.
enum class SceneSetting {
    DefaultNavMesh = 0,
    DefaultPlayerStart = 1,
    SortingMap = 2,
    OnStartCutscene = 3,
    OnLoadCutscene = 4,
    TintMap = 5,
};
QV_ENUM_TABLE(SceneSetting, {SceneSetting::DefaultNavMesh, "DefaultNavMesh"},
              {SceneSetting::DefaultPlayerStart, "DefaultPlayerStart"},
              {SceneSetting::SortingMap, "SortingMap"},
              {SceneSetting::OnStartCutscene, "OnStartCutscene"},
              {SceneSetting::OnLoadCutscene, "OnLoadCutscene"}, {SceneSetting::TintMap, "TintMap"})

enum class ChangeNavMeshMethod { ChangeNavMesh = 0, ChangeNumberOfHoles = 1 };
QV_ENUM_TABLE(ChangeNavMeshMethod, {ChangeNavMeshMethod::ChangeNavMesh, "ChangeNavMesh"},
              {ChangeNavMeshMethod::ChangeNumberOfHoles, "ChangeNumberOfHoles"})

class ActionNavMesh : public Action {
public:
    SceneSetting sceneSetting = SceneSetting::DefaultNavMesh;
    // Read only when sceneSetting is DefaultNavMesh.
    ChangeNavMeshMethod changeNavMeshMethod = ChangeNavMeshMethod::ChangeNavMesh;
    // Used only when holes are changed. Replace adds hole and removes replaceHole.
    InvAction holeAction = InvAction::Add;
    engine::Ref<NavigationMesh> newNavMesh;
    engine::Ref<PlayerStart> playerStart;
    engine::Ref<SortingMap> sortingMap;
    engine::Ref<TintMap> tintMap;
    engine::Ref<Cutscene> cutscene;
    engine::Ref<engine::PolygonCollider2D> hole;
    engine::Ref<engine::PolygonCollider2D> replaceHole;
    // One pair of IDs serves every kind of target, because a run looks up the target of a single
    // setting. Changing sceneSetting therefore changes the type these IDs must lead to.
    int constantID = 0;
    int parameterID = -1;
    // This second pair belongs to replaceHole alone.
    int replaceConstantID = 0;
    int replaceParameterID = -1;

    // The scene to be changed, which need not be the KickStarter's. Once set, AssignValues does
    // not replace it.
    engine::Ref<SceneSettings> sceneSettings;
    // From here on, the references hold what AssignValues resolved. One that belongs to a setting
    // not chosen is left untouched, so it must not be read.
    engine::Ref<NavigationMesh> runtimeNewNavMesh;
    engine::Ref<PlayerStart> runtimePlayerStart;
    engine::Ref<SortingMap> runtimeSortingMap;
    engine::Ref<TintMap> runtimeTintMap;
    engine::Ref<Cutscene> runtimeCutscene;
    engine::Ref<engine::PolygonCollider2D> runtimeHole;
    engine::Ref<engine::PolygonCollider2D> runtimeReplaceHole;

    ActionCategory Category() const override { return ActionCategory::Scene; }
    std::string Title() const override { return "Change setting"; }
    std::string Description() const override {
        return "Changes any of the following scene parameters: NavMesh, Default PlayerStart, "
               "Sorting Map, Tint Map, Cutscene On Load, and Cutscene On Start.";
    }

    // Call before AssignValues, which falls back on the KickStarter's settings only if none are
    // set.
    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(sceneSetting);
        QV_FIELD(changeNavMeshMethod);
        QV_FIELD(holeAction);
        QV_FIELD(newNavMesh);
        QV_FIELD(playerStart);
        QV_FIELD(sortingMap);
        QV_FIELD(tintMap);
        QV_FIELD(cutscene);
        QV_FIELD(hole);
        QV_FIELD(replaceHole);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(replaceConstantID);
        QV_FIELD(replaceParameterID);
    }

private:
    // The private steps take a reference because Run has already ruled out a missing scene.
    void ChangeNavMesh(SceneSettings& scene);
    void ChangeCutscene(SceneSettings& scene);
};

}  // namespace QV
