/*
 * Finds the mesh through the MeshFilter on the same object and boxes its vertices in world space.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const MeshFilter* MeshRenderer::filter() const {
    return gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* f = filter();
    const Mesh* mesh = f ? f->mesh() : nullptr;
    const Transform* t = transform();
    if (!mesh || mesh->vertices.empty() || !t) return Renderer::bounds();
    const glm::mat4 m = t->localToWorldMatrix();
    // Starts from the first vertex with zero size, so the box never takes in the world origin by
    // accident.
    Bounds b(Vector3(m * glm::vec4(mesh->vertices.front(), 1.0f)), Vector3(0.0f));
    for (const Vector3& v : mesh->vertices) b.Encapsulate(Vector3(m * glm::vec4(v, 1.0f)));
    return b;
}

}  // namespace engine
