#pragma once
// Draws the world's sprite and mesh renderers through each camera: those on a layer of the
// camera's culling mask, by sorting layer, then order in layer, then distance (farthest
// first, by the camera's transparency sort mode), projected into the camera's viewport. The
// sort list is kept from frame to frame.

#include <array>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

#include "engine/render/RenderPass.h"

namespace engine {

class MeshRenderer;
class Renderer;
class SpriteRenderer;

class SceneRenderPass : public RenderPass {
public:
    void DrawCamera(const Camera& camera, DrawList& list) override;

private:
    struct Item {
        const Renderer* renderer = nullptr;
        const SpriteRenderer* sprite = nullptr;
        const MeshRenderer* mesh = nullptr;
        int layer = 0;
        int order = 0;
        float distance = 0.0f;
        int index = 0;
    };

    void Collect(const Camera& camera);
    void DrawSprite(const Camera& camera, const Projector& project, const SpriteRenderer& sprite,
                    DrawList& list) const;
    // Tiled mode: the sprite repeated over the renderer's size, the last tiles cut.
    void DrawTiles(const Camera& camera, const Projector& project, const SpriteRenderer& sprite,
                   DrawList& list) const;
    void DrawQuad(const Camera& camera, const Projector& project,
                  const std::array<Vector3, 4>& world, const Rect& uv,
                  const SpriteRenderer& sprite, DrawList& list) const;
    static Rect Flipped(Rect uv, const SpriteRenderer& sprite);
    void DrawMesh(const Camera& camera, const Projector& project, const MeshRenderer& mesh,
                  DrawList& list) const;

    std::vector<Item> items_;
};

}  // namespace engine
