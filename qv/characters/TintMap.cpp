/*
 * Works out a sprite's tint by casting a short ray at the map's own collider and sampling the
 * texture where it hits. Awake has to run first, since it finds the collider and, through
 * AssignTexture, the texture that GetColorData reads.
 */
#include "qv/characters/TintMap.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace QV {

namespace {

float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void TintMap::Awake() {
    _collider = GetComponent<engine::Collider>();
    AssignTexture(tintMapTexture.get());
    if (disableRenderer) {
        if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) renderer->enabled(false);
    }
}

void TintMap::AssignTexture(engine::Texture* newTexture) {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    engine::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    if (newTexture) material->mainTexture(newTexture);
    // Read back even when no texture was given, so the material's own texture is used then.
    actualTexture = material->mainTexture();
}

engine::Color TintMap::GetColorData(const engine::Vector3& position, float intensity,
                                    float alpha) const {
    const engine::Color& m = colorModifier;
    const engine::Texture* texture = actualTexture.get();
    if (intensity <= 0.0f || !texture) {
        // Without a texture the modifier alone is the tint, blended from white.
        const float t = std::clamp(intensity, 0.0f, 1.0f);
        return {Mix(1.0f, m.r, t), Mix(1.0f, m.g, t), Mix(1.0f, m.b, t), alpha};
    }
    std::optional<engine::RaycastHit> hit;
    if (const engine::Collider* collider = _collider.get()) {
        // Starts 0.0005 before the map's z and runs 0.001, so it crosses the map's plane whatever
        // the sprite's own z is.
        const engine::Ray ray{{position.x, position.y, transform()->position().z - 0.0005f},
                              {0.0f, 0.0f, 1.0f}};
        if (collider->isActiveAndEnabled()) hit = collider->Raycast(ray, 0.001f);
    }
    if (!hit) return {m.r, m.g, m.b, m.a * alpha};
    const engine::Color p = texture->SampleBilinear(hit->textureCoord.x, hit->textureCoord.y);
    if (intensity >= 1.0f) return {p.r * m.r, p.g * m.g, p.b * m.b, m.a * alpha};
    // White is the neutral tint: a product of 0.4 at intensity 0.5 gives 0.7.
    return {Mix(1.0f, p.r * m.r, intensity), Mix(1.0f, p.g * m.g, intensity),
            Mix(1.0f, p.b * m.b, intensity), alpha};
}

}  // namespace QV
