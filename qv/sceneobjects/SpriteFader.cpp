/*
 * Fades sprites by working out each frame's alpha from a start time and a length. Fade picks the
 * starting progress, moves the start time back to match and starts DoFade, which runs until the
 * end value is reached. EndFade stops that routine and jumps to the end value. The alpha passed
 * between these methods runs from 0 to 1, and only SetAlpha and GetAlpha convert it to and from
 * the sprite's own limits.
 */
#include "qv/sceneobjects/SpriteFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "qv/core/QuelGame.h"

namespace QV {

void SpriteFader::Awake() {
    FindSprites();
    SetAlpha(GetAlpha());
}

void SpriteFader::FindSprites() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    childSprites.clear();
    if (!affectChildren) return;
    std::vector<engine::SpriteRenderer*> found;
    gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(found, true);
    childSprites.assign(found.begin(), found.end());
}

float SpriteFader::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float SpriteFader::GetAlpha() const {
    if (!spriteRenderer) return 1.0f;
    // An empty range has no position inside it: count it as fully shown.
    if (maxAlpha == minAlpha) return 1.0f;
    return std::clamp((spriteRenderer->color.a - minAlpha) / (maxAlpha - minAlpha), 0.0f, 1.0f);
}

void SpriteFader::SetSpriteAlpha(engine::SpriteRenderer* _spriteRenderer, float alpha) {
    if (_spriteRenderer) _spriteRenderer->color.a = alpha;
}

void SpriteFader::SetAlpha(float _alpha) {
    // With limits 0.2 and 0.6, a fader alpha of 0.5 gives a sprite alpha of 0.4, and GetAlpha
    // turns 0.4 back into 0.5.
    const float alpha = minAlpha + (maxAlpha - minAlpha) * _alpha;
    if (affectChildren) {
        for (const auto& child : childSprites) SetSpriteAlpha(child.get(), alpha);
    } else {
        SetSpriteAlpha(spriteRenderer.get(), alpha);
    }
}

void SpriteFader::SetEnabledState(bool value) {
    if (spriteRenderer) spriteRenderer->enabled(value);
    if (!affectChildren) return;
    for (const auto& child : childSprites) {
        if (child) child->enabled(value);
    }
}

void SpriteFader::Fade(QV::FadeType _fadeType, float _fadeTime, float startAlpha) {
    StopRoutine(routine_);
    routine_ = 0;
    const float a = GetAlpha();
    const bool fadingOut = _fadeType == QV::FadeType::fadeOut;
    float progress;
    if (startAlpha >= 0.0f) {
        SetAlpha(startAlpha);
        progress = fadingOut ? 1.0f - startAlpha : startAlpha;
    } else if (spriteRenderer && !spriteRenderer->enabled()) {
        SetEnabledState(true);
        if (fadingOut) {
            progress = 1.0f - a;
        } else {
            // A hidden sprite fades in from nothing, whatever alpha it was left with.
            SetAlpha(0.0f);
            progress = 0.0f;
        }
    } else {
        progress = fadingOut ? 1.0f - a : a;
    }
    // Moving the start back makes a partly done fade carry on from where it is. Fading in from
    // 0.25 over 2 seconds sets the start 0.5 seconds ago, so 1.5 seconds remain.
    fadeStartTime_ = engine::Time::time() - progress * _fadeTime;
    fadeTime_ = _fadeTime;
    fadeType_ = _fadeType;
    // The type is already stored here because EndFade reads it to choose between 0 and 1.
    if (_fadeTime > 0.0f) {
        routine_ = StartRoutine(DoFade());
    } else {
        EndFade();
    }
}

float SpriteFader::Progress() const {
    return QuelGame::Interpolate(fadeStartTime_, fadeTime_, MoveMethod::Linear);
}

engine::Routine SpriteFader::DoFade() {
    SetEnabledState(true);
    isFading_ = true;
    float alpha = GetAlpha();
    if (fadeType_ == QV::FadeType::fadeIn) {
        while (alpha < 1.0f) {
            alpha = Progress();
            SetAlpha(alpha);
            co_await engine::WaitForNextFrame{};
        }
        SetAlpha(1.0f);
    } else {
        while (alpha > 0.0f) {
            alpha = 1.0f - Progress();
            SetAlpha(alpha);
            co_await engine::WaitForNextFrame{};
        }
        SetAlpha(0.0f);
    }
    isFading_ = false;
}

void SpriteFader::EndFade() {
    StopRoutine(routine_);
    routine_ = 0;
    // A stopped routine never reaches its own last line, so the flag is cleared here.
    isFading_ = false;
    SetAlpha(fadeType_ == QV::FadeType::fadeOut ? 0.0f : 1.0f);
}

}  // namespace QV
