/*
 * Logs changes in what one character shows, from two sources. Expressions and footsteps arrive as
 * events while the component is enabled; animator state, sorting band and tint are polled in
 * LateUpdate and compared with the last value seen. Polling stops early when there is no
 * character, no animator or no animator layer, so band and tint go unreported then too. All of it
 * ends in Report, which adds the character's name and the time.
 */
#include "samples/demo/src/DemoAnimLogger.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/characters/Expression.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/core/EventManager.h"

namespace qvplay {

// Needs character to be set, since its object's name begins the line.
void DemoAnimLogger::Report(const std::string& what) {
    engine::Log::Info(fmt::format("[Anim] {} {} (t={:.2f})", character->gameObject()->name, what,
                                  engine::Time::time()),
                      gameObject());
}

void DemoAnimLogger::OnEnable() {
    expression_ = QV::EventManager::OnCharacterSetExpression.Subscribe(
        [this](QV::Char* c, QV::Expression* expression) {
            // The event is raised for other characters as well, so the handler compares pointers.
            // A null expression is reported as the usual look.
            if (c == character.get())
                Report("looks " + (expression ? expression->label : std::string("as usual")));
        });
    footstep_ = QV::EventManager::OnPlayFootstepSound.Subscribe(
        [this](QV::Char* c, QV::FootstepSounds*, bool, engine::AudioSource*,
               engine::AudioClip* clip) {
            if (c == character.get() && clip) Report("steps: " + clip->name);
        });
}

void DemoAnimLogger::OnDisable() {
    // Both handlers capture this, so they are cut off when the component is disabled; OnEnable
    // subscribes afresh.
    expression_.Disconnect();
    footstep_.Disconnect();
}

void DemoAnimLogger::LateUpdate() {
    QV::Char* c = character.get();
    engine::Animator* animator = c ? c->GetAnimator() : nullptr;
    if (!animator || animator->layers.empty()) return;

    // The animator gives its state as a hash, so the name is found by hashing the names of layer 0
    // until they agree. The hash is remembered even when none does, which keeps the search from
    // repeating every frame.
    const int state = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    if (state != lastState_) {
        lastState_ = state;
        for (const engine::AnimatorState& s : animator->layers[0].states) {
            if (engine::Animator::StringToHash(s.name) == state) Report("plays " + s.name);
        }
    }
    if (const QV::FollowSortingMap* follower = c->followSortingMap.get()) {
        if (follower->SortingOrder() != lastBand_) {
            lastBand_ = follower->SortingOrder();
            Report(fmt::format("is in the band of order {}, at {:.0f}% scale", lastBand_,
                               c->spriteScale * 100.0f));
        }
    }
    if (const engine::SpriteRenderer* sprite = animator->GetComponent<engine::SpriteRenderer>()) {
        // In steps of a tenth, so the log shows the shadow deepening rather than every frame.
        const engine::Color& colour = sprite->color;
        // The mean of the three channels in tenths: 0.84 gives 8 and 0.86 gives 9, so that step is
        // logged. A change of hue at equal brightness is not: (1, 0.5, 0) and (0.5, 0.5, 0.5) both
        // give 5.
        const int tint =
            static_cast<int>(std::lround((colour.r + colour.g + colour.b) / 3.0f * 10.0f));
        if (tint != lastTint_) {
            lastTint_ = tint;
            Report(fmt::format("is tinted ({:.2f}, {:.2f}, {:.2f})", colour.r, colour.g, colour.b));
        }
    }
}

QV_REGISTER_TYPE(DemoAnimLogger);

}  // namespace qvplay
