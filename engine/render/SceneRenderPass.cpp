/*
 * Turns the enabled renderers into quads on a draw list, painted back to front. DrawCamera first
 * has Collect rebuild and sort items_, then walks that list in order, projecting corners through a
 * Projector made for the camera and the list's height. Sprites go through DrawSprite to DrawQuad,
 * by way of DrawTiles when tiled, while meshes are split into triangles. Nothing here compares
 * depth per pixel, so what ends up on top rests on the order of drawing alone.
 */
#include "engine/render/SceneRenderPass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// The sort mode in force: the camera's own, else the project's, else by the lens.
TransparencySortMode SortModeOf(const Camera& camera) {
    TransparencySortMode mode = camera.transparencySortMode;
    if (mode == TransparencySortMode::Default) mode = GraphicsSettings::transparencySortMode();
    if (mode == TransparencySortMode::Default) {
        mode = camera.orthographic ? TransparencySortMode::Orthographic
                                   : TransparencySortMode::Perspective;
    }
    return mode;
}

}  // namespace

// Refills items_ for one camera. A kept item has exactly one of sprite and mesh set, which
// DrawCamera relies on when it dereferences mesh without a check.
void SceneRenderPass::Collect(const Camera& camera) {
    items_.clear();
    const Transform* eye = camera.transform();
    // A camera without a transform is taken to stand at the origin and look along +z.
    const Vector3 eyePosition = eye ? eye->position() : Vector3(0.0f);
    const Vector3 eyeForward = eye ? eye->forward() : Vector3(0, 0, 1);
    const TransparencySortMode mode = SortModeOf(camera);
    // The axis comes from the same place as the mode: a camera left on Default while the project
    // says CustomAxis sorts by the project's axis.
    const Vector3 axis = camera.transparencySortMode == TransparencySortMode::CustomAxis
                             ? camera.transparencySortAxis
                             : GraphicsSettings::transparencySortAxis();
    int index = 0;
    for (const Renderer* r : Renderer::Enabled()) {
        const GameObject* object = r->gameObject();
        // Counted before the filters, so index is the renderer's place in Enabled(), gaps
        // included.
        ++index;
        // The shift below needs an amount from 0 to 31, so the range is checked first. Layer 5
        // then tests the mask value 32.
        if (!object || object->layer < 0 || object->layer > 31) continue;
        if ((camera.cullingMask & (1 << object->layer)) == 0) continue;
        Item item;
        item.renderer = r;
        item.sprite = dynamic_cast<const SpriteRenderer*>(r);
        item.mesh = item.sprite ? nullptr : dynamic_cast<const MeshRenderer*>(r);
        // Other kinds of renderer, SkinnedMeshRenderer among them, are passed over.
        if (!item.sprite && !item.mesh) continue;
        if (item.sprite && !item.sprite->sprite) continue;
        const Vector3 centre = r->bounds().center;
        // Seen from the origin along +z, centres at (3, 0, 4) and (0, 0, 4) are both 4 away in
        // Orthographic mode, which measures along the view. By straight length they are 5 and 4,
        // so the first is painted earlier.
        switch (mode) {
            case TransparencySortMode::Orthographic:
                item.distance = glm::dot(centre - eyePosition, eyeForward);
                break;
            case TransparencySortMode::CustomAxis:
                item.distance = glm::dot(centre, axis);
                break;
            default:
                item.distance = glm::length(centre - eyePosition);
                break;
        }
        item.layer = r->sortingLayerValue();
        item.order = r->sortingOrder;
        item.index = index;
        items_.push_back(item);
    }
    // The index settles ties: std::sort may reorder equal elements, so without it two renderers at
    // the same distance could change places.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.index < b.index;
    });
}

void SceneRenderPass::DrawCamera(const Camera& camera, DrawList& list) {
    Collect(camera);
    const Projector project(camera, list.height());
    for (const Item& item : items_) {
        if (item.sprite) {
            DrawSprite(camera, project, *item.sprite, list);
        } else {
            DrawMesh(camera, project, *item.mesh, list);
        }
    }
}

void SceneRenderPass::DrawSprite(const Camera& camera, const Projector& project,
                                 const SpriteRenderer& renderer, DrawList& list) const {
    std::array<Vector3, 4> world;
    if (!renderer.WorldCorners(world)) return;
    const Sprite& sprite = *renderer.sprite;
    const Texture2D* texture = sprite.texture.get();
    if (!texture) return;
    if (renderer.drawMode == SpriteDrawMode::Tiled) {
        DrawTiles(camera, project, renderer, list);
        return;
    }
    DrawQuad(camera, project, world, Flipped(sprite.uvRect(), renderer), renderer, list);
}

Rect SceneRenderPass::Flipped(Rect uv, const SpriteRenderer& renderer) {
    // A negative size marks the mirroring: x 0.25 with width 0.5 becomes x 0.75 with width -0.5,
    // the same span read from right to left.
    if (renderer.flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (renderer.flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    return uv;
}

void SceneRenderPass::DrawQuad(const Camera& camera, const Projector& project,
                               const std::array<Vector3, 4>& world, const Rect& uv,
                               const SpriteRenderer& renderer, DrawList& list) const {
    std::array<Vector2, 4> frame;
    for (size_t i = 0; i < 4; ++i) {
        // One corner outside the planes drops the whole quad, as nothing is cut at them.
        const Vector3 p = project(world[i]);
        // Behind the eye or outside the depth range: not seen.
        if (p.z < camera.nearClipPlane || p.z > camera.farClipPlane) return;
        frame[i] = {p.x, p.y};
    }
    list.Quad(frame, renderer.sprite->texture.get(), uv, renderer.color);
}

void SceneRenderPass::DrawTiles(const Camera& camera, const Projector& project,
                                const SpriteRenderer& renderer, DrawList& list) const {
    const Sprite& sprite = *renderer.sprite;
    const Vector2 tile = sprite.worldSize();
    const Rect area = renderer.LocalRect();
    // A tile too small for the area would flood the frame: such an area is not drawn.
    constexpr float kMaxTiles = 4096.0f;
    // Written as a negation so that a NaN tile size is refused too. The divisions run only once
    // the sizes are known to be positive. An area of 10 by 10 with tiles of 0.125 would need 80 *
    // 80 = 6400 tiles and is left out.
    if (!(tile.x > 0.0f && tile.y > 0.0f) || area.width <= 0.0f || area.height <= 0.0f ||
        std::ceil(area.width / tile.x) * std::ceil(area.height / tile.y) > kMaxTiles)
        return;
    const glm::mat4 m = renderer.transform()->localToWorldMatrix();
    auto at = [&m](float x, float y) { return Vector3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    const Rect full = sprite.uvRect();
    const float mirrorX = renderer.flipX ? -1.0f : 1.0f;
    const float mirrorY = renderer.flipY ? -1.0f : 1.0f;
    for (float y = 0.0f; y < area.height; y += tile.y) {
        const float h = std::min(tile.y, area.height - y);
        for (float x = 0.0f; x < area.width; x += tile.x) {
            // With tiles 1 wide and an area 2.5 wide, x takes 0, 1 and 2, and the last tile is 0.5
            // wide.
            const float w = std::min(tile.x, area.width - x);
            // A flip mirrors each tile's place around the pivot, as it does the whole sprite.
            const float x0 = mirrorX * (area.x + x), x1 = mirrorX * (area.x + x + w);
            const float y0 = mirrorY * (area.y + y), y1 = mirrorY * (area.y + y + h);
            // Mirroring swaps a tile's ends: 0.75 to 1.25 becomes -0.75 to -1.25, so they are put
            // back in order for the corners below.
            const float left = std::min(x0, x1), right = std::max(x0, x1);
            const float bottom = std::min(y0, y1), top = std::max(y0, y1);
            // A cut tile shows the matching share of the sprite, from its left and bottom, instead
            // of squeezing all of it in.
            const Rect uv{full.x, full.y, full.width * w / tile.x, full.height * h / tile.y};
            DrawQuad(camera, project,
                     {at(left, top), at(right, top), at(right, bottom), at(left, bottom)},
                     Flipped(uv, renderer), renderer, list);
        }
    }
}

void SceneRenderPass::DrawMesh(const Camera& camera, const Projector& project,
                               const MeshRenderer& renderer, DrawList& list) const {
    const MeshFilter* filter = renderer.filter();
    const Mesh* mesh = filter ? filter->mesh() : nullptr;
    const Transform* t = renderer.transform();
    if (!mesh || !t) return;
    const glm::mat4 m = t->localToWorldMatrix();
    const auto& vertices = mesh->vertices;
    const auto& triangles = mesh->triangles;
    // Adding to i rather than subtracting from the size keeps an empty list from wrapping around.
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::array<Vector2, 4> frame;
        bool seen = true;
        for (size_t k = 0; k < 3; ++k) {
            const int v = triangles[i + k];
            // An index outside the vertex list drops its triangle, and the rest of the mesh is
            // still drawn.
            if (v < 0 || static_cast<size_t>(v) >= vertices.size()) {
                seen = false;
                break;
            }
            const Vector3 p = project(Vector3(m * glm::vec4(vertices[v], 1.0f)));
            if (p.z < camera.nearClipPlane || p.z > camera.farClipPlane) {
                seen = false;
                break;
            }
            frame[k] = {p.x, p.y};
        }
        if (!seen) continue;
        frame[3] = frame[2];  // a triangle is a quad with its last corner doubled
        list.Quad(frame, nullptr, Rect(0, 0, 1, 1), renderer.color);
    }
}

}  // namespace engine
