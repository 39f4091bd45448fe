#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh() : nullptr;
    const Transform* t = transform();
    if (!mesh || mesh->vertices.empty() || !t) return Renderer::bounds();
    Bounds b(t->TransformPoint(mesh->vertices.front()), Vector3(0.0f));
    for (const Vector3& p : mesh->vertices) b.Encapsulate(t->TransformPoint(p));
    return b;
}

}  // namespace engine
