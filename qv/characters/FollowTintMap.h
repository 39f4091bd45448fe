#pragma once
// Colours its sprite renderers every late frame with the tint of a tint map under the object:
// the scene's map, or one of its own. The intensity blends from no tint to the full tint and
// can fade over time.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace QV {

class TintMap;
class VisibilityData;

class FollowTintMap : public engine::Behaviour {
public:
    bool useDefaultTintMap = true;
    engine::Ref<TintMap> tintMap;
    float intensity = 1.0f;
    // Colour every sprite renderer below the object, else only its own.
    bool affectChildren = false;
    engine::Ref<TintMap> actualTintMap;
    float targetIntensity = 1.0f;
    float initialIntensity = 1.0f;
    float fadeStartTime = 0.0f;
    float fadeTime = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The scene's map (with useDefaultTintMap), else tintMap; the sprites go back to white.
    void ResetTintMap();
    // At once for a time of 0 or less; else a linear fade over that many seconds.
    void SetIntensity(float value, float time = 0.0f);
    VisibilityData SaveData(VisibilityData data) const;
    void LoadData(const VisibilityData& data);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(useDefaultTintMap);
        QV_FIELD(tintMap);
        QV_FIELD(intensity);
        QV_FIELD(affectChildren);
    }

private:
    template <class F>
    void ForEachRenderer(F&& f);

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    engine::ScopedConnection initialiseConnection_;
};

}  // namespace QV
