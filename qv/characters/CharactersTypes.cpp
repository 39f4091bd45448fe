/*
 * Gives the character classes, from Char, Player and NPC to markers, paths, maps and the
 * navigation and animation engines, the string names under which the type registry files them. All
 * the work sits in one function that runs through its list once and ignores later calls. It has to
 * run before anything looks up one of these types by name. Each string is spelled exactly like the
 * class it stands for.
 */
#include "qv/characters/CharactersTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Char.h"
#include "qv/characters/ClickMarker.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/FollowTintMap.h"
#include "qv/characters/FootstepSounds.h"
#include "qv/characters/Marker.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavMeshBase.h"
#include "qv/characters/NavMeshSegment.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/Paths.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerSpawner.h"
#include "qv/characters/PlayerStart.h"
#include "qv/characters/RandomMarker.h"
#include "qv/characters/ShooterKitIntegration.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/StaticObstacle.h"
#include "qv/characters/TintMap.h"
#include "qv/characters/animation/AnimEngine_Legacy.h"
#include "qv/characters/animation/AnimEngine_SpriteAtlas.h"
#include "qv/characters/animation/AnimEngine_SpritesNative.h"
#include "qv/characters/animation/AnimEngine_SpritesNativeComplex.h"
#include "qv/characters/animation/AnimEngine_StateMachine.h"
#include "qv/characters/navigation/AStar.h"
#include "qv/characters/navigation/AgentMovementIntegration.h"
#include "qv/characters/navigation/NavigationEngine_AStar2D.h"
#include "qv/characters/navigation/NavigationEngine_AgentNavigation.h"
#include "qv/characters/navigation/NavigationEngine_PolygonCollider.h"
#include "qv/characters/navigation/NavigationEngine_meshCollider.h"
#include "qv/sceneobjects/DetectHotspots.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/speech/LipSyncTexture.h"
#include "qv/speech/Sound.h"

namespace QV {

// Repeated calls do no harm: the static flag makes the second and later ones return at once, so no
// name is registered twice from here. The flag is raised before the first registration, so even a
// nested call would find the work already taken.
void RegisterCharactersTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The name is a plain string, not derived from the template argument. Renaming a class
    // therefore leaves its string as it was, while changing the string alters the name under which
    // the class is filed, and data holding the old name would no longer match.
    engine::TypeRegistry::Register<Char>("Char");
    engine::TypeRegistry::Register<NPC>("NPC");
    engine::TypeRegistry::Register<PlayerSpawner>("PlayerSpawner");
    engine::TypeRegistry::Register<NavigationManager>("NavigationManager");
    engine::TypeRegistry::Register<NavMeshBase>("NavMeshBase");
    engine::TypeRegistry::Register<NavigationMesh>("NavigationMesh");
    engine::TypeRegistry::Register<NavMeshSegment>("NavMeshSegment");
    engine::TypeRegistry::Register<StaticObstacle>("StaticObstacle");
    engine::TypeRegistry::Register<Paths>("Paths");
    engine::TypeRegistry::Register<AStar>("AStar");
    engine::TypeRegistry::Register<SortingMap>("SortingMap");
    engine::TypeRegistry::Register<FollowSortingMap>("FollowSortingMap");
    engine::TypeRegistry::Register<TintMap>("TintMap");
    engine::TypeRegistry::Register<FollowTintMap>("FollowTintMap");
    engine::TypeRegistry::Register<FootstepSounds>("FootstepSounds");
    engine::TypeRegistry::Register<ShooterKitIntegration>("ShooterKitIntegration");
    engine::TypeRegistry::Register<Player>("Player");
    engine::TypeRegistry::Register<Marker>("Marker");
    engine::TypeRegistry::Register<PlayerStart>("PlayerStart");
    engine::TypeRegistry::Register<RandomMarker>("RandomMarker");
    engine::TypeRegistry::Register<ClickMarker>("ClickMarker");
    engine::TypeRegistry::Register<AgentMovementIntegration>("AgentMovementIntegration");
    // The closed lists of engines that scene data and characters name.
    engine::TypeRegistry::Register<NavigationEngine_PolygonCollider>(
        "NavigationEngine_PolygonCollider");
    // Engines are named by string, so a new navigation engine needs a line of its own here besides
    // its class; the compiler does not notice when one is left out.
    engine::TypeRegistry::Register<NavigationEngine_AStar2D>("NavigationEngine_AStar2D");
    engine::TypeRegistry::Register<NavigationEngine_meshCollider>("NavigationEngine_meshCollider");
    engine::TypeRegistry::Register<NavigationEngine_AgentNavigation>(
        "NavigationEngine_AgentNavigation");
    // The same holds for the animation engines: the string has to match, letter for letter and
    // underscore included, the name by which a character asks for the engine.
    engine::TypeRegistry::Register<AnimEngine_Legacy>("AnimEngine_Legacy");
    engine::TypeRegistry::Register<AnimEngine_SpritesNative>("AnimEngine_SpritesNative");
    engine::TypeRegistry::Register<AnimEngine_StateMachine>("AnimEngine_StateMachine");
    engine::TypeRegistry::Register<AnimEngine_SpritesNativeComplex>(
        "AnimEngine_SpritesNativeComplex");
    // Reached only as a custom engine's class name.
    engine::TypeRegistry::Register<AnimEngine_SpriteAtlas>("AnimEngine_SpriteAtlas");
}

}  // namespace QV
