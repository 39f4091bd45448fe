/*
 * Owns the free-standing tweens and advances them each frame. Add gives a tween its id and stores
 * it, Update moves it, and Release passes it to a new owner. Killing only marks a tween; the sweep
 * at the end of Update destroys it. While Update runs, slots may be emptied but not removed, since
 * it walks the list by index.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

namespace {
TweenManager* currentManager = nullptr;
}

TweenManager* TweenManager::Current() {
    return currentManager;
}

TweenManager::TweenManager() {
    // Managers nest: the newest is current and the previous one returns on destruction, so they
    // must be destroyed in reverse order of creation.
    previous_ = currentManager;
    currentManager = this;
}

TweenManager::~TweenManager() {
    // Cleared first, so whatever the tweens' callbacks hold is destroyed while this manager is
    // still current.
    tweens_.clear();
    currentManager = previous_;
}

Sequence* TweenManager::CreateSequence() {
    return static_cast<Sequence*>(Add(std::make_unique<Sequence>()));
}

Tween* TweenManager::Add(std::unique_ptr<Tween> tween) {
    if (!tween) return nullptr;
    tween->id_ = nextId_++;
    tweens_.push_back(std::move(tween));
    return tweens_.back().get();
}

std::unique_ptr<Tween> TweenManager::Release(Tween* tween) {
    for (auto& t : tweens_) {
        // A tween that has begun has already read its start value and can no longer be adopted.
        if (t.get() == tween && !t->begun_) {
            std::unique_ptr<Tween> owned = std::move(t);
            // During an update the empty slot stays, as erasing it would shift the tweens still to
            // be visited; the final sweep removes it.
            if (!updating_) std::erase(tweens_, nullptr);
            return owned;
        }
    }
    return nullptr;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    updating_ = true;
    const size_t count = tweens_.size();  // tweens made during the update wait for the next
    for (size_t i = 0; i < count; ++i) {
        // The raw pointer stays good even if a callback adds a tween and the vector reallocates.
        Tween* t = tweens_[i].get();
        if (!t) continue;
        t->Advance(t->ignoreTimeScale() ? unscaledDeltaTime : deltaTime);
    }
    updating_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) {
        return !t || t->isComplete() || t->isKilled();
    });
}

Tween* TweenManager::Find(int id) const {
    for (const auto& t : tweens_) {
        if (t && t->id_ == id && !t->isComplete() && !t->isKilled()) return t.get();
    }
    return nullptr;
}

int TweenManager::Kill(int id, bool complete) {
    Tween* t = Find(id);
    if (!t) return 0;
    t->Kill(complete);
    return 1;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    int killed = 0;
    for (const auto& t : tweens_) {
        // A null target matches nothing; otherwise it would match every tween without a target.
        if (t && !t->isComplete() && !t->isKilled() && t->target_.get() == target && target) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll() {
    for (const auto& t : tweens_) {
        if (t) t->Kill(false);
    }
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(),
        [](const std::unique_ptr<Tween>& t) { return t && !t->isComplete() && !t->isKilled(); }));
}

}  // namespace engine
