#pragma once
// Ready-made tweens of the host's manager for objects: fades of canvas groups and graphics,
// moves of transforms and rectangle transforms, scaling and the punch of a scale (it shakes
// around its start, vibrato times, settling back exactly). Each is bound to its target, so it
// stops when the target goes. Null without a current host or target.

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

class Tweens {
public:
    Tweens() = delete;

    static Tween* Fade(CanvasGroup* group, float alpha, float duration);
    static Tween* Fade(Graphic* graphic, float alpha, float duration);
    static Tween* Color(Graphic* graphic, const engine::Color& color, float duration);
    static Tween* Move(Transform* transform, const Vector3& position, float duration);
    static Tween* LocalMove(Transform* transform, const Vector3& localPosition, float duration);
    static Tween* AnchorPos(RectTransform* rect, const Vector2& anchoredPosition, float duration);
    static Tween* Scale(Transform* transform, const Vector3& scale, float duration);
    // Elasticity 0..1: how far it swings back past the start on each return.
    static Tween* PunchScale(Transform* transform, const Vector3& punch, float duration,
                             int vibrato = 10, float elasticity = 1.0f);

    // The punch's offset (a fraction of the punch) at a fraction t of its time.
    static float PunchCurve(float t, int vibrato, float elasticity);
};

}  // namespace engine
