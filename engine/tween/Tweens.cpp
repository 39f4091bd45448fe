/*
 * Builds tweens for common object properties and hands them to the current manager. Most go
 * through Bound, which wraps a getter and a setter around a reference to the target; the punch
 * builds its own Tweener because it returns to its start instead of moving to an end value. End
 * values are absolute and copied into the tween.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A tween of a value of T read and written on a target through member access; the target is a
// Ref, so a destroyed target ends the tween instead of being touched.
template <class Target, class T, class Get, class Set>
Tween* Bound(Target* target, const T& end, float duration, Get get, Set set) {
    TweenManager* m = TweenManager::Current();
    // Callers that chain settings onto the result must check for null first.
    if (!m || !target) return nullptr;
    const Ref<Target> ref(target);
    // The getter runs when the tween begins, not here, so a delayed tween starts from the value
    // the target has by then. Fading from 0.2 to 1, an eased progress of 0.5 sets 0.6.
    Tween* t = m->To<T>([ref, get] { return ref ? get(*ref.get()) : T{}; },
                        [ref, set](const T& v) {
                            if (ref) set(*ref.get(), v);
                        },
                        end, duration);
    // Binding the target makes the tween end when the target goes, and lets KillTarget find it.
    return t->SetTarget(target);
}

}  // namespace

Tween* Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
    return Bound(
        group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float a) { g.alpha = a; });
}

// Only the alpha channel is written, so the other channels can change independently while the fade
// runs.
Tween* Tweens::Fade(Graphic* graphic, float alpha, float duration) {
    return Bound(
        graphic, alpha, duration, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, float a) { g.color.a = a; });
}

// Writes all four channels, so it competes with a Fade running on the same graphic. The type is
// qualified because this method's name hides it inside the class.
Tween* Tweens::Color(Graphic* graphic, const engine::Color& color, float duration) {
    return Bound(
        graphic, color, duration, [](Graphic& g) { return g.color; },
        [](Graphic& g, const engine::Color& c) { g.color = c; });
}

Tween* Tweens::Move(Transform* transform, const Vector3& position, float duration) {
    return Bound(
        transform, position, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& p) { t.position(p); });
}

Tween* Tweens::LocalMove(Transform* transform, const Vector3& position, float duration) {
    return Bound(
        transform, position, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& p) { t.localPosition(p); });
}

Tween* Tweens::AnchorPos(RectTransform* rect, const Vector2& position, float duration) {
    return Bound(
        rect, position, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& p) { r.anchoredPosition(p); });
}

// The end is the final scale itself, not a factor applied to the current one.
Tween* Tweens::Scale(Transform* transform, const Vector3& scale, float duration) {
    return Bound(
        transform, scale, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& s) { t.localScale(s); });
}

float Tweens::PunchCurve(float t, int vibrato, float elasticity) {
    // Back and elastic easing can pass values outside 0..1; the clamp keeps the decay from going
    // negative or growing past 1.
    t = std::clamp(t, 0.0f, 1.0f);
    // Vibrato counts half waves, which alternate outward and back past the start; at least one is
    // kept, since zero would give no movement.
    const float swing =
        std::sin(t * static_cast<float>(std::max(1, vibrato)) * std::numbers::pi_v<float>);
    const float decay = 1.0f - t;
    // Elasticity shrinks only the swings past the start. With vibrato 10 and elasticity 0.5, t =
    // 0.05 gives 0.95 and t = 0.15 gives -0.425. The decay reaches 0 at t = 1, so the scale lands
    // exactly on its start.
    return (swing < 0.0f ? swing * std::clamp(elasticity, 0.0f, 1.0f) : swing) * decay;
}

Tween* Tweens::PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato,
                          float elasticity) {
    TweenManager* m = TweenManager::Current();
    if (!m || !transform) return nullptr;
    const Ref<Transform> ref(transform);
    // Shared by both lambdas: the first overwrites it at the beginning, the second offsets from it
    // on each step.
    auto start = std::make_shared<Vector3>(transform->localScale());
    // The start is read when the punch begins (after any delay), not when it is made.
    auto tween = std::make_unique<Tweener>(
        duration,
        [ref, start] {
            if (ref) *start = ref.get()->localScale();
        },
        [ref, start, punch, vibrato, elasticity](float f) {
            if (ref) ref.get()->localScale(*start + punch * PunchCurve(f, vibrato, elasticity));
        });
    return m->Add(std::move(tween))->SetTarget(transform);
}

}  // namespace engine
