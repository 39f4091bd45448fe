/*
 * StartTransition looks up one configured transition, places the entering canvas at its start,
 * fully transparent, and queues both canvases' tweens in a single sequence. Appended tweens wait
 * for what came before; joined ones run beside them.
 */
#include "game/CanvasTransitionTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace Game {

namespace {

engine::Vector3 At(engine::Vector2 p) {
    return {p.x, p.y, 0.0f};
}

}  // namespace

void CanvasTransitionTween::StartTransition(int index) {
    if (index < 0 || index >= static_cast<int>(transitions.size())) {
        engine::Log::Warning("Transition index out of bounds.");
        return;
    }
    const TransitionData& t = transitions[static_cast<size_t>(index)];
    engine::TweenManager* tweens = engine::TweenManager::Current();
    // Without a tween manager or either canvas, nothing is changed and no button is selected.
    if (!tweens || !t.exitCanvas || !t.enterCanvas) return;
    engine::CanvasGroup* exit = t.exitCanvas.get();
    engine::CanvasGroup* enter = t.enterCanvas.get();
    enter->transform()->localPosition(At(t.enterStartPosition));
    enter->alpha = 0.0f;
    engine::Sequence* sequence = tweens->CreateSequence();
    // The fade takes half the slide's time: with the default 0.5 seconds, the canvas is invisible
    // after 0.25 and slides on unseen.
    sequence->Append(engine::Tweens::Fade(exit, 0.0f, t.exitDuration / 2.0f));
    sequence->Join(
        engine::Tweens::LocalMove(exit->transform(), At(t.exitEndPosition), t.exitDuration));
    sequence->Append(engine::Tweens::Fade(enter, 1.0f, t.enterDuration / 2.0f));
    sequence->Join(
        engine::Tweens::LocalMove(enter->transform(), At(t.enterEndPosition), t.enterDuration));
    // Copied because the callback runs after this method has returned, when the local reference t
    // is gone.
    const engine::Ref<engine::Selectable> button = t.buttonToSelectAfterTransition;
    sequence->OnComplete([button] {
        if (button) button->Select();
    });
}

}  // namespace Game
