/*
 * On creation, goes through each listed name and each loaded scene and destroys the root objects
 * whose name matches exactly. Children are not searched, and several roots of the same name all
 * go.
 */
#include "game/DestroyMenuOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Game {

void DestroyMenuOnLoad::Awake() {
    engine::Host* host = engine::Host::Current();
    if (!host) return;
    std::vector<engine::GameObject*> roots;
    for (const std::string& name : objectNamesToDestroy) {
        for (engine::Scene* scene : host->scenes().LoadedScenes()) {
            roots.clear();
            scene->GetRootGameObjects(roots);
            for (engine::GameObject* root : roots) {
                if (root->name == name) host->Destroy(root);
            }
        }
    }
}

}  // namespace Game
