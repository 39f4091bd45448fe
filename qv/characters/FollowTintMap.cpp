/*
 * Looks up a colour in the tint map at the object's position each late frame and writes it to the
 * sprite renderers. ResetTintMap chooses the map when the object awakes, when the scene
 * initialises while this is enabled, and after a load; without a map LateUpdate does nothing.
 * SetIntensity sets up a fade in the fields and LateUpdate carries it on, with a fadeTime above 0
 * as the sign that one is running.
 */
#include "qv/characters/FollowTintMap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "qv/characters/TintMap.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/save/Serializer.h"
#include "qv/save/remember/VisibilityData.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

template <class F>
void FollowTintMap::ForEachRenderer(F&& f) {
    // The choice is made on each call, so affectChildren can change while running. Renderers that
    // no longer exist are skipped.
    if (!affectChildren) {
        if (engine::SpriteRenderer* own = _spriteRenderer.get()) f(*own);
        return;
    }
    for (const auto& ref : _spriteRenderers) {
        if (engine::SpriteRenderer* renderer = ref.get()) f(*renderer);
    }
}

void FollowTintMap::Awake() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->IsInLoadingScene()) return;
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    std::vector<engine::SpriteRenderer*> found;
    gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(found, true);
    _spriteRenderers.assign(found.begin(), found.end());
    // Start and target both take the authored intensity, so no fade is pending.
    targetIntensity = initialIntensity = intensity;
    ResetTintMap();
}

void FollowTintMap::OnEnable() {
    initialiseConnection_ = EventManager::OnInitialiseScene.Subscribe([this] { ResetTintMap(); });
}

void FollowTintMap::OnDisable() {
    initialiseConnection_.Disconnect();
}

void FollowTintMap::ResetTintMap() {
    // The own map is set first and stays in use when the scene has none to offer.
    actualTintMap = tintMap.get();
    if (useDefaultTintMap) {
        if (const SceneSettings* scene = KickStarter::sceneSettings()) {
            if (TintMap* sceneMap = scene->tintMap.get()) {
                actualTintMap = sceneMap;
            } else {
                engine::Log::Info(gameObject()->name + " cannot find Tint Map to follow!", this);
            }
        }
    }
    // Back to white with alpha kept: without a map LateUpdate writes nothing, so an earlier tint
    // would otherwise stay on the sprites.
    ForEachRenderer([](engine::SpriteRenderer& renderer) {
        renderer.color = engine::Color(1.0f, 1.0f, 1.0f, renderer.color.a);
    });
}

void FollowTintMap::SetIntensity(float value, float time) {
    targetIntensity = value;
    // Starting from the current value lets a new fade take over from a running one without a jump.
    initialIntensity = intensity;
    if (time <= 0.0f) {
        intensity = value;
        fadeStartTime = 0.0f;
    } else {
        fadeStartTime = engine::Time::time();
    }
    fadeTime = time;
}

void FollowTintMap::LateUpdate() {
    const TintMap* map = actualTintMap.get();
    if (!map) return;
    if (fadeTime > 0.0f) {
        // With t at 0.25, a fade from 1 to 0.2 gives an intensity of 0.8.
        const float t = std::clamp(
            QuelGame::Interpolate(fadeStartTime, fadeTime, MoveMethod::Linear), 0.0f, 1.0f);
        intensity = initialIntensity + (targetIntensity - initialIntensity) * t;
        // Past the end the target is set exactly, and the zeroed fadeTime keeps this block from
        // running again.
        if (engine::Time::time() > fadeStartTime + fadeTime) {
            fadeStartTime = fadeTime = 0.0f;
            intensity = targetIntensity;
        }
    }
    const engine::Vector3 position = transform()->position();
    ForEachRenderer([&](engine::SpriteRenderer& renderer) {
        renderer.color = map->GetColorData(position, intensity, renderer.color.a);
    });
}

VisibilityData FollowTintMap::SaveData(VisibilityData data) const {
    data.useDefaultTintMap = useDefaultTintMap;
    data.tintMapID = 0;
    if (!useDefaultTintMap) {
        if (const TintMap* map = tintMap.get())
            data.tintMapID = Serializer::GetConstantID(map->gameObject());
    }
    // The target is saved, not the current value, so a save made during a fade loads as if the
    // fade had finished.
    data.tintIntensity = targetIntensity;
    return data;
}

void FollowTintMap::LoadData(const VisibilityData& data) {
    useDefaultTintMap = data.useDefaultTintMap;
    fadeStartTime = fadeTime = 0.0f;
    initialIntensity = intensity;
    targetIntensity = intensity = data.tintIntensity;
    // An ID of 0 means no own map was recorded, and tintMap is then left as it is.
    if (!useDefaultTintMap && data.tintMapID != 0) {
        tintMap = ConstantID::GetComponent<TintMap>(data.tintMapID);
    }
    // Has to come last, since it picks the map from the two fields loaded above.
    ResetTintMap();
}

}  // namespace QV
