/*
 * Changes one scene setting at once, without waiting. AssignParentList picks the scene to act on,
 * AssignValues resolves the target of the chosen setting into a runtime reference, and Run writes
 * that reference into the scene. They must come in that order, because Run reads only what the
 * first two left behind. A target that could not be resolved leaves its setting as it was. A
 * target without a ConstantID is still applied, and the lack is logged as a warning.
 */
#include "qv/actions/scene/ActionNavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/characters/Char.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/PlayerStart.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/TintMap.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

namespace {

// Decides only whether a warning is logged. The component is dereferenced at once, so callers test
// it for null first.
bool HasConstantID(const engine::Component* component) {
    return component->gameObject()->GetComponent<ConstantID>() != nullptr;
}

}  // namespace

// Settings found for the list's own object win over the KickStarter's, so with several scenes open
// the list can change the scene it belongs to. A null list goes straight to the KickStarter's
// settings.
void ActionNavMesh::AssignParentList(ActionList* list) {
    SceneSettings* own =
        list ? EngineVersionHandler::GetSceneSettingsOfGameObject(list->gameObject()) : nullptr;
    sceneSettings = own ? own : KickStarter::sceneSettings();
}

void ActionNavMesh::AssignValues(std::vector<ActionParameter>* parameters) {
    // Only the target of the chosen setting is looked for, so that a parameter object is not
    // asked for components it has no reason to hold.
    switch (sceneSetting) {
        case SceneSetting::DefaultNavMesh:
            // The two ways of changing the mesh share parameterID and constantID, so the method
            // decides which type those IDs are looked up as.
            if (changeNavMeshMethod == ChangeNavMeshMethod::ChangeNumberOfHoles) {
                runtimeHole = AssignFile<engine::PolygonCollider2D>(parameters, parameterID,
                                                                    constantID, hole.get());
                // The second collider has its own pair of IDs. It is looked up whatever holeAction
                // is, but ChangeNavMesh uses it for Replace alone.
                runtimeReplaceHole = AssignFile<engine::PolygonCollider2D>(
                    parameters, replaceParameterID, replaceConstantID, replaceHole.get());
            } else {
                runtimeNewNavMesh = AssignFile<NavigationMesh>(parameters, parameterID, constantID,
                                                               newNavMesh.get());
            }
            break;
        case SceneSetting::DefaultPlayerStart:
            runtimePlayerStart =
                AssignFile<PlayerStart>(parameters, parameterID, constantID, playerStart.get());
            break;
        case SceneSetting::SortingMap:
            runtimeSortingMap =
                AssignFile<SortingMap>(parameters, parameterID, constantID, sortingMap.get());
            break;
        // Both cutscene settings resolve into the same reference; ChangeCutscene later decides
        // which scene field receives it.
        case SceneSetting::OnStartCutscene:
        case SceneSetting::OnLoadCutscene:
            runtimeCutscene =
                AssignFile<Cutscene>(parameters, parameterID, constantID, cutscene.get());
            break;
        case SceneSetting::TintMap:
            runtimeTintMap =
                AssignFile<TintMap>(parameters, parameterID, constantID, tintMap.get());
            break;
    }
    // Covers a run where AssignParentList was not called or found no settings. A scene that was
    // already picked is kept.
    if (!sceneSettings) sceneSettings = KickStarter::sceneSettings();
}

void ActionNavMesh::ChangeNavMesh(SceneSettings& scene) {
    // Holes are edited only under these two navigation methods. Under another one, a request to
    // change holes adds and removes nothing.
    const bool holes = changeNavMeshMethod == ChangeNavMeshMethod::ChangeNumberOfHoles &&
                       (scene.navigationMethod == QV_NavigationMethod::PolygonCollider ||
                        scene.navigationMethod == QV_NavigationMethod::AStar2D);
    if (holes) {
        NavigationMesh* mesh = scene.navMesh.get();
        if (mesh && runtimeHole) {
            // Replace is an add followed by a remove: with hole A and replaceHole B, the mesh
            // gains A and then loses B. If B is not resolved, Replace does the same as Add.
            if (holeAction == InvAction::Add || holeAction == InvAction::Replace) {
                mesh->AddHole(runtimeHole.get());
            }
            if (holeAction == InvAction::Remove) mesh->RemoveHole(runtimeHole.get());
            if (holeAction == InvAction::Replace && runtimeReplaceHole) {
                mesh->RemoveHole(runtimeReplaceHole.get());
            }
        }
    } else if (NavigationMesh* next = runtimeNewNavMesh.get()) {
        // The old mesh is turned off while the scene still points to it, since the reference is
        // overwritten two lines further down.
        if (NavigationMesh* old = scene.navMesh.get()) old->TurnOff();
        next->TurnOn();
        // The first TurnOn ran while the scene still held the old mesh, so this assignment has to
        // come before the second off and on.
        scene.navMesh = next;
        // Turning it on again lets the navigation engine take it up as the scene's mesh.
        next->TurnOff();
        next->TurnOn();
        if (!HasConstantID(next)) {
            LogWarning(
                "Warning: Changing to new NavMesh with no ConstantID - change will not be "
                "recognised by saved games.");
        }
    }
    // Runs after either branch, even when no mesh or hole changed, so that characters already on
    // their way do not keep a path worked out on the former mesh.
    if (StateHandler* state = KickStarter::stateHandler()) {
        for (Char* character : state->Characters()) character->RecalculateActivePathfind();
    }
}

void ActionNavMesh::ChangeCutscene(SceneSettings& scene) {
    Cutscene* next = runtimeCutscene.get();
    if (!next) return;
    // Selects both the scene field to write and the wording of the warning below.
    const bool onStart = sceneSetting == SceneSetting::OnStartCutscene;
    (onStart ? scene.cutsceneOnStart : scene.cutsceneOnLoad) = next;
    // The cutscene has been assigned by now; this only reports that it will have no effect. The
    // ConstantID warning is then left out, so at most one of the two is logged.
    if (scene.actionListSource == ActionListSource::AssetFile) {
        LogWarning(
            "Warning: As the Scene Manager relies on asset files for its cutscenes, changes "
            "made with the 'Scene: Change setting' Action will not be felt.");
    } else if (!HasConstantID(next)) {
        LogWarning(onStart ? "Warning: Changing to Cutscene On Start with no ConstantID - change "
                             "will not be recognised by saved games."
                           : "Warning: Changing to Cutscene On Load with no ConstantID - change "
                             "will not be recognised by saved games.");
    }
}

float ActionNavMesh::Run() {
    SceneSettings* scene = sceneSettings.get();
    // Without a scene nothing is changed and the list goes on.
    if (!scene) return 0.0f;
    switch (sceneSetting) {
        case SceneSetting::DefaultNavMesh:
            ChangeNavMesh(*scene);
            break;
        case SceneSetting::DefaultPlayerStart:
            // The player start is written straight to its field, whereas the two maps go through
            // the scene's setters.
            if (PlayerStart* start = runtimePlayerStart.get()) {
                scene->defaultPlayerStart = start;
                if (!HasConstantID(start)) {
                    LogWarning(
                        "Warning: Changing to new default PlayerStart with no ConstantID - "
                        "change will not be recognised by saved games.");
                }
            }
            break;
        case SceneSetting::SortingMap:
            if (SortingMap* map = runtimeSortingMap.get()) {
                scene->SetSortingMap(map);
                if (!HasConstantID(map)) {
                    LogWarning(
                        "Warning: Changing to new SortingMap with no ConstantID - change "
                        "will not be recognised by saved games.");
                }
            }
            break;
        case SceneSetting::OnStartCutscene:
        case SceneSetting::OnLoadCutscene:
            ChangeCutscene(*scene);
            break;
        case SceneSetting::TintMap:
            if (TintMap* map = runtimeTintMap.get()) {
                scene->SetTintMap(map);
                if (!HasConstantID(map)) {
                    LogWarning(
                        "Warning: Changing to new TintMap with no ConstantID - change will not "
                        "be recognised by saved games.");
                }
            }
            break;
    }
    // Zero means no wait: the following action can rely on the new setting.
    return 0.0f;
}

}  // namespace QV
