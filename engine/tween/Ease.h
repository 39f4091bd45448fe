/*
 * Names the easing curves and declares the single function that turns one of them and a time
 * fraction into progress. Tweens store the enum value and pass it to Evaluate on each step, so no
 * curve object is ever created.
 */
#pragma once
// The standard easing curves: each maps the elapsed fraction t (0..1) of a tween to its
// eased progress, 0 at t = 0 and 1 at t = 1.

#include "engine/core/Reflect.h"

namespace engine {

// The order is part of the arithmetic in Evaluate: after Linear, each family takes three
// consecutive values, in, out, in-out. Inserting or reordering a value shifts those after it onto
// other curves.
enum class Ease {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};
// Pairs each value with its text name; a value added to the enum needs its pair here too.
QV_ENUM_TABLE(Ease, {Ease::Linear, "Linear"}, {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"},
              {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"},
              {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},
              {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
              {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"},
              {Ease::InOutQuart, "InOutQuart"}, {Ease::InExpo, "InExpo"},
              {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"}, {Ease::InBack, "InBack"},
              {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
              {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"},
              {Ease::InOutElastic, "InOutElastic"}, {Ease::InBounce, "InBounce"},
              {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"})

class Easing {
public:
    Easing() = delete;
    // t is clamped to [0, 1].
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
