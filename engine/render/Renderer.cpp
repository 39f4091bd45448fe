#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds Renderer::bounds() const {
    return Bounds(transform() ? transform()->position() : Vector3(0.0f), Vector3(0.0f));
}

}  // namespace engine
