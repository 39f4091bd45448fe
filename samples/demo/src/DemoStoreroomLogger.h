#pragma once
// Sample script: reports the storeroom's steps: the chest opening and what is taken out of it,
// what is put into the pot, the dish it would make and what is carried, the clerk's timed question
// with the bar filling in quarters, and the page the journal shows.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"

namespace QV {
class Container;
class MenuTimer;
}

namespace qvplay {

class DemoStoreroomLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    void ReportTimerBar();

    engine::Ref<QV::Container> openContainer_;
    QV::MenuTimer* timerBar_ = nullptr;
    // The last quarter of the bar reported (-1 before the bar shows).
    int quarter_ = -1;
    engine::ScopedConnection open_;
    engine::ScopedConnection take_;
    engine::ScopedConnection carry_;
    engine::ScopedConnection place_;
    engine::ScopedConnection craft_;
    engine::ScopedConnection talk_;
    engine::ScopedConnection page_;
    engine::ScopedConnection menus_;
};

}  // namespace qvplay
