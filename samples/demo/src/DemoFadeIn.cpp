/*
 * Plays a short entrance for the object: its canvas group fades in, then its scale gets a punch,
 * and a line is logged when the whole sequence is complete.
 */
#include "samples/demo/src/DemoFadeIn.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace qvplay {

void DemoFadeIn::Start() {
    auto* group = GetComponent<engine::CanvasGroup>();
    engine::TweenManager* tweens = engine::TweenManager::Current();
    if (!group || !tweens) return;
    // Made invisible only after the check above, so without a tween manager the group keeps its
    // alpha instead of staying hidden.
    group->alpha = 0.0f;
    engine::Sequence* s = tweens->CreateSequence();
    s->Append(engine::Tweens::Fade(group, 1.0f, duration)->SetEase(engine::Ease::OutQuad))
        ->Append(engine::Tweens::PunchScale(transform(), {punch, punch, 0.0f}, 0.5f));
    s->OnComplete([this] {
        engine::Log::Info("[FadeIn] " + gameObject()->name + " is shown", gameObject());
    });
}

QV_REGISTER_TYPE(DemoFadeIn);

}  // namespace qvplay
