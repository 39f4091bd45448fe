#include "qv/characters/CharactersTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/characters/Player.h"
#include "qv/characters/Char.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavMeshBase.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/PlayerSpawner.h"
#include "qv/characters/SortingMap.h"

namespace QV {

void RegisterCharactersTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<Char>("Char");
    engine::TypeRegistry::Register<NPC>("NPC");
    engine::TypeRegistry::Register<PlayerSpawner>("PlayerSpawner");
    engine::TypeRegistry::Register<NavigationManager>("NavigationManager");
    engine::TypeRegistry::Register<NavMeshBase>("NavMeshBase");
    engine::TypeRegistry::Register<SortingMap>("SortingMap");
    engine::TypeRegistry::Register<FollowSortingMap>("FollowSortingMap");
    engine::TypeRegistry::Register<Player>("Player");
}

}  // namespace QV
