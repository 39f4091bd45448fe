/*
 * Stores whether an object is shown, along with its sprite colour or fade and its tint settings,
 * and restores them. Visibility goes through the first of these that exists: a LimitVisibility
 * lock, the renderer, then a canvas. Saving and loading must keep that order, or a flag read from
 * one would be applied to another. With affectChildren the same state is also pushed to the child
 * renderers.
 */
#include "qv/save/remember/RememberVisibility.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "qv/characters/FollowTintMap.h"
#include "qv/save/remember/VisibilityData.h"
#include "qv/sceneobjects/LimitVisibility.h"
#include "qv/sceneobjects/SpriteFader.h"

namespace QV {

namespace {

// The stored alpha is the sprite's own; the fader works in its 0..1 range.
float FaderAlpha(const SpriteFader& fader, float spriteAlpha) {
    // Equal limits would divide by zero, so they count as fully opaque. With limits 0.2 and 0.8, a
    // sprite alpha of 0.5 gives (0.5 - 0.2) / 0.6 = 0.5.
    if (fader.maxAlpha == fader.minAlpha) return 1.0f;
    return std::clamp((spriteAlpha - fader.minAlpha) / (fader.maxAlpha - fader.minAlpha), 0.0f,
                      1.0f);
}

}  // namespace

engine::Renderer* RememberVisibility::Target() {
    if (!rendererToSave) rendererToSave = GetComponent<engine::Renderer>();
    return rendererToSave.get();
}

LimitVisibility* RememberVisibility::Limit() {
    // Looked up on the renderer's object, which may differ from this one when rendererToSave is
    // set by hand.
    if (!limitVisibility && Target()) limitVisibility = Target()->GetComponent<LimitVisibility>();
    return limitVisibility.get();
}

engine::GameObject* RememberVisibility::ChildrenRoot() {
    // Children are taken below the chosen renderer's object, or below this object when there is no
    // renderer.
    return Target() ? Target()->gameObject() : gameObject();
}

void RememberVisibility::EnableChildren(bool state) {
    std::vector<engine::Renderer*> renderers;
    ChildrenRoot()->GetComponentsInChildren<engine::Renderer>(renderers, true);
    for (engine::Renderer* renderer : renderers) renderer->enabled(state);
}

void RememberVisibility::OnInitialiseScene() {
    const bool on = startState == QV_OnOff::On;
    if (engine::Renderer* renderer = Target()) {
        limitVisibility = renderer->GetComponent<LimitVisibility>();
        if (limitVisibility) {
            // With a LimitVisibility present, the renderer isn't switched directly; the lock
            // carries the state, inverted: on means not locked off.
            limitVisibility->IsLockedOff(!on);
        } else {
            renderer->enabled(on);
        }
    }
    if (affectChildren) EnableChildren(on);
}

std::string RememberVisibility::SaveData() {
    VisibilityData data;
    engine::Renderer* renderer = Target();
    if (renderer) {
        auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer);
        // A fader takes precedence over saveColour: only the sprite's alpha is stored then, and
        // the colour fields keep their defaults.
        if (const SpriteFader* fader = GetComponent<SpriteFader>()) {
            data.isFading = fader->IsFading();
            if (data.isFading) {
                data.isFadingIn = fader->FadeType() == FadeType::fadeIn;
                data.fadeTime = fader->FadeTime();
                data.fadeStartTime = fader->FadeStartTime();
            }
            if (sprite) data.fadeAlpha = sprite->color.a;
        } else if (saveColour && sprite) {
            data.colourR = sprite->color.r;
            data.colourG = sprite->color.g;
            data.colourB = sprite->color.b;
            data.colourA = sprite->color.a;
        }
        // The tint map receives the record filled so far and returns it with its own values, so
        // this must follow the colour and fade steps.
        if (const auto* tint = renderer->GetComponent<FollowTintMap>()) data = tint->SaveData(data);
    }
    if (LimitVisibility* limit = Limit()) {
        data.isOn = !limit->IsLockedOff();
    } else if (renderer) {
        data.isOn = renderer->enabled();
    } else if (const auto* canvas = GetComponent<engine::Canvas>()) {
        data.isOn = canvas->enabled();
    } else if (affectChildren) {
        std::vector<engine::Renderer*> renderers;
        gameObject()->GetComponentsInChildren<engine::Renderer>(renderers, true);
        // With nothing else to ask, the first child renderer speaks for all of them; no renderers
        // means off.
        data.isOn = !renderers.empty() && renderers.front()->enabled();
    }
    return SaveRecord(data);
}

void RememberVisibility::LoadData(const std::string& stringData) {
    auto data = LoadRecord<VisibilityData>(stringData);
    if (!data) return;
    engine::Renderer* renderer = Target();
    if (SpriteFader* fader = GetComponent<SpriteFader>()) {
        // The stored value is the sprite's raw alpha, so it is converted before either fader call.
        const float alpha = FaderAlpha(*fader, data->fadeAlpha);
        if (data->isFading) {
            fader->Fade(data->isFadingIn ? FadeType::fadeIn : FadeType::fadeOut, data->fadeTime,
                        alpha);
        } else {
            // A running fade is ended first, as it could otherwise go on changing the alpha set
            // next.
            fader->EndFade();
            fader->SetAlpha(alpha);
        }
    } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer);
               saveColour && sprite) {
        sprite->color = {data->colourR, data->colourG, data->colourB, data->colourA};
    }
    if (FollowTintMap* tint = GetComponent<FollowTintMap>()) tint->LoadData(*data);
    if (LimitVisibility* limit = Limit()) {
        limit->IsLockedOff(!data->isOn);
    } else if (renderer) {
        renderer->enabled(data->isOn);
    } else if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->enabled(data->isOn);
    }
    // This comes last and sets the child renderers directly, whichever of the branches above was
    // taken.
    if (affectChildren) EnableChildren(data->isOn);
}

}  // namespace QV
