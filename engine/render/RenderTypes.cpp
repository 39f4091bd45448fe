/*
 * Registers eleven render classes with the type registry, each under a string equal to its class
 * name. The work runs on the first call and later calls do nothing.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

void RegisterRenderTypes() {
    // A local static is initialized once, even if several threads arrive together, and the
    // returned true merely gives it a value to hold.
    static const bool once = [] {
        // The name is a separate string, so renaming the C++ class leaves the registered name
        // unchanged.
        TypeRegistry::Register<MeshRenderer>("MeshRenderer");
        TypeRegistry::Register<MeshFilter>("MeshFilter");
        TypeRegistry::Register<Mesh>("Mesh");
        TypeRegistry::Register<Sprite>("Sprite");
        TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
        TypeRegistry::Register<Material>("Material");
        TypeRegistry::Register<SortingGroup>("SortingGroup");
        TypeRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
        TypeRegistry::Register<Light>("Light");
        TypeRegistry::Register<ParticleSystem>("ParticleSystem");
        TypeRegistry::Register<TextMesh>("TextMesh");
        return true;
    }();
    (void)once;
}

}  // namespace engine
