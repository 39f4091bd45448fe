#pragma once
// Runs the tweens of a host, advancing them with the host clock once per frame (after the
// frame's updates and routines, before the late update): scaled time, or real time for tweens
// set to ignore the time scale. Finished and killed tweens are dropped at the end of the
// update; tweens made during it start with the next one.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current host, or null.
    static TweenManager* Current();

    // A tween from the value getter reads when it starts to end, through setter.
    template <class T>
    Tweener* To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                float duration) {
        auto start = std::make_shared<T>();
        auto tween = std::make_unique<Tweener>(
            duration, [getter, start] { *start = getter(); },
            [setter, start, end](float t) { setter(*start + (end - *start) * t); });
        return static_cast<Tweener*>(Add(std::move(tween)));
    }
    Sequence* CreateSequence();

    Tween* Add(std::unique_ptr<Tween> tween);
    // Takes a waiting tween out of the manager (sequences adopt tweens this way).
    std::unique_ptr<Tween> Release(Tween* tween);

    void Update(float deltaTime, float unscaledDeltaTime);

    // The live tween with this id, or null.
    Tween* Find(int id) const;
    bool IsActive(int id) const { return Find(id) != nullptr; }
    // Counts of tweens stopped.
    int Kill(int id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    void KillAll();
    int activeCount() const;

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
    int nextId_ = 1;
    bool updating_ = false;
    TweenManager* previous_ = nullptr;
};

}  // namespace engine
