#pragma once
// Tweens one after another or side by side, with intervals and callbacks at set times; one
// completion callback when all of it is done. Tweens put into a sequence leave the manager's
// list: the sequence runs them.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence();

    // After everything so far.
    Sequence* Append(Tween* tween);
    // At the same time as the tween appended or inserted last.
    Sequence* Join(Tween* tween);
    Sequence* Insert(float atTime, Tween* tween);
    Sequence* AppendInterval(float seconds);
    Sequence* AppendCallback(Callback callback);
    Sequence* InsertCallback(float atTime, Callback callback);

protected:
    void Apply(float eased) override;

private:
    struct Item {
        std::unique_ptr<Tween> tween;
        float start = 0.0f;
    };
    struct Timed {
        float time = 0.0f;
        Callback callback;
        bool fired = false;
    };
    void Place(Tween* tween, float start);
    void Extend(float end);

    std::vector<Item> items_;
    std::vector<Timed> callbacks_;
    float end_ = 0.0f;
    float lastStart_ = 0.0f;
};

}  // namespace engine
