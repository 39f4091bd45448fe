#pragma once
// A flat object over the floor of a 2D scene whose texture tints the sprites that follow it
// (FollowTintMap): the colour under a sprite, times a modifier, blended by an intensity.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Texture.h"

namespace engine {
class Collider;
}

namespace QV {

class TintMap : public engine::Behaviour {
public:
    // Put on the object's material when the map is created.
    engine::Ref<engine::Texture> tintMapTexture;
    engine::Color colorModifier{1.0f, 1.0f, 1.0f, 1.0f};
    // Hides the object's renderer when the map is created.
    bool disableRenderer = true;
    // The material's main texture, sampled in play.
    engine::Ref<engine::Texture> actualTexture;

    void Awake() override;

    // Nothing when the object's renderer has no material; a given texture becomes its main
    // texture, which is then the one sampled.
    void AssignTexture(engine::Texture* newTexture = nullptr);
    // The tint at a point for an intensity (0 none, 1 full) and the sprite's own alpha. Only
    // the map's own collider is tested: the texture colour is the one under the point on it.
    engine::Color GetColorData(const engine::Vector3& position, float intensity, float alpha) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(tintMapTexture);
        QV_FIELD(colorModifier);
        QV_FIELD(disableRenderer);
    }

private:
    engine::Ref<engine::Collider> _collider;
};

}  // namespace QV
