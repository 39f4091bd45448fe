/*
 * Finds a graphic's rectangle and canvas, tests points against the rectangle and fades the tint.
 * Both cross-fades work out a full target colour and share FadeTint, which keeps at most one fade
 * per graphic in fadeId_.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint, eventCamera);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale,
                             bool useAlpha) {
    Color to = target;
    // Without useAlpha the present alpha is kept: a tint alpha of 0.5 stays 0.5 whatever the
    // target says.
    if (!useAlpha) to.a = tint_.a;
    FadeTint(to, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Takes the tint of this moment, so a colour fade caught halfway from white to black stays
    // grey while the alpha changes.
    Color to = tint_;
    to.a = alpha;
    FadeTint(to, duration, ignoreTimeScale);
}

void Graphic::FadeTint(const Color& target, float duration, bool ignoreTimeScale) {
    TweenManager* tweens = TweenManager::Current();
    if (tweens && fadeId_) tweens->Kill(fadeId_);
    fadeId_ = 0;
    if (duration <= 0.0f || !tweens) {
        tint_ = target;
        return;
    }
    // The tween may outlive the graphic, so both callbacks hold a Ref and test it before touching
    // the tint.
    const Ref<Graphic> self(this);
    Tween* t = tweens->To<Color>([self] { return self ? self->tint_ : Color::white(); },
                                 [self](const Color& c) {
                                     if (self) self.get()->tint_ = c;
                                 },
                                 target, duration);
    t->SetUpdate(ignoreTimeScale)->SetTarget(this);
    fadeId_ = t->id();
}

}  // namespace engine
