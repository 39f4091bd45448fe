#pragma once
// Sample script: reports a tweened menu as a player would see it: the menu turning on and off,
// each of its canvas groups setting off and coming to rest (alpha and place), its buttons'
// wobbles with the largest scale they reached, their labels' colours and the UI selection.
// The menu's canvas is looked at when the menu first turns on; nothing is searched per frame.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Game {
class SelectButtonTween;
}

namespace QV {
class Menu;
}

namespace qvplay {

class DemoTweenLogger : public engine::Behaviour {
public:
    std::string menuTitle;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(menuTitle);
    }

private:
    struct Group {
        engine::Ref<engine::CanvasGroup> group;
        float alpha = 0.0f;
        engine::Vector2 place{0.0f, 0.0f};
        bool moving = false;
    };
    enum class Label { Other, Selected, Resting, Greyed };
    struct ButtonWatch {
        engine::Ref<Game::SelectButtonTween> button;
        bool wobbling = false;
        float peak = 0.0f;
        Label label = Label::Other;
    };

    void OnMenu(QV::Menu* menu, bool on, bool isInstant);
    void Bind(QV::Menu& menu);
    void WatchGroup(Group& watch);
    void WatchButton(ButtonWatch& watch);
    void WatchSelection();
    void Report(const std::string& text);

    engine::ScopedConnection turnOn_, turnOff_;
    bool bound_ = false;
    std::vector<Group> groups_;
    std::vector<ButtonWatch> buttons_;
    engine::Ref<engine::GameObject> selected_;
};

}  // namespace qvplay
