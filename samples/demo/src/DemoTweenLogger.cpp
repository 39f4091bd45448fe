/*
 * Follows one menu, chosen by title, and logs how its canvas groups, buttons and the UI selection
 * change. The menu events report it turning on or off, and the first time it turns on with a
 * canvas, Bind collects the objects to watch. From then on LateUpdate compares each with the
 * values kept from the frame before and logs only the transitions. Until Bind has run the lists
 * are empty, so only the selection is followed.
 */
#include "samples/demo/src/DemoTweenLogger.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SelectButtonTween.h"
#include "qv/core/EventManager.h"
#include "qv/menus/Menu.h"

namespace qvplay {

namespace {

// UI objects are placed by their anchored position; a group without a RectTransform falls back to
// its local x and y.
engine::Vector2 PlaceOf(const engine::CanvasGroup& group) {
    if (const auto* rect = group.gameObject()->GetComponent<engine::RectTransform>()) {
        return rect->anchoredPosition();
    }
    const engine::Vector3 p = group.transform()->localPosition();
    return {p.x, p.y};
}

const char* LabelName(int label) {
    // Indexed by the Label enum, so the names must keep its order: Other, Selected, Resting,
    // Greyed.
    static const char* const names[] = {"another colour", "the selected colour",
                                        "the resting colour", "the greyed colour"};
    return names[label];
}

}  // namespace

void DemoTweenLogger::OnEnable() {
    using QV::EventManager;
    turnOn_ = EventManager::OnMenuTurnOn.Subscribe(
        [this](QV::Menu* menu, bool isInstant) { OnMenu(menu, true, isInstant); });
    turnOff_ = EventManager::OnMenuTurnOff.Subscribe(
        [this](QV::Menu* menu, bool isInstant) { OnMenu(menu, false, isInstant); });
}

void DemoTweenLogger::OnDisable() {
    turnOn_.Disconnect();
    turnOff_.Disconnect();
}

void DemoTweenLogger::OnMenu(QV::Menu* menu, bool on, bool isInstant) {
    if (!menu || menu->title != menuTitle) return;
    // Binding comes before the report and only on turning on; bound_ keeps a later opening from
    // adding the same objects twice.
    if (on && !bound_) Bind(*menu);
    Report(fmt::format("[Menu] '{}' turns {}{}", menuTitle, on ? "on" : "off",
                       isInstant ? " at once" : ", over its transition"));
}

void DemoTweenLogger::Bind(QV::Menu& menu) {
    engine::Canvas* canvas = menu.RuntimeCanvas();
    // Leaving before bound_ is set means a menu without a canvas is tried again the next time it
    // turns on.
    if (!canvas) return;
    bound_ = true;
    std::vector<engine::CanvasGroup*> groups;
    canvas->gameObject()->GetComponentsInChildren(groups, true);
    for (engine::CanvasGroup* group : groups) {
        // The current alpha and place become the baseline, so a group is seen to set off only once
        // it departs from where it stands now.
        groups_.push_back({group, group->alpha, PlaceOf(*group), false});
    }
    std::vector<Game::SelectButtonTween*> buttons;
    canvas->gameObject()->GetComponentsInChildren(buttons, true);
    for (Game::SelectButtonTween* button : buttons) buttons_.push_back({button});
}

void DemoTweenLogger::LateUpdate() {
    for (Group& group : groups_) WatchGroup(group);
    for (ButtonWatch& button : buttons_) WatchButton(button);
    WatchSelection();
}

// A group is reported when it sets off, from where it was, and when a frame passes in which
// it did not change.
void DemoTweenLogger::WatchGroup(Group& watch) {
    const engine::CanvasGroup* group = watch.group.get();
    if (!group) return;
    const float alpha = group->alpha;
    const engine::Vector2 place = PlaceOf(*group);
    // Differences are measured against the previous frame, with small tolerances that keep
    // rounding noise from counting as movement. Alphas of 0, 0.1, 0.2 and 0.2 on successive frames
    // log a start from 0.00 at the second and a rest at 0.20 at the fourth.
    const bool changed = std::abs(alpha - watch.alpha) > 1e-4f ||
                         std::abs(place.x - watch.place.x) > 0.01f ||
                         std::abs(place.y - watch.place.y) > 0.01f;
    const std::string& name = group->gameObject()->name;
    if (changed && !watch.moving) {
        // The start is given from the stored values, which are those before the first step, so the
        // updates below must come after this.
        Report(fmt::format("[Tween] '{}' sets off from alpha {:.2f} at ({:.0f}, {:.0f})", name,
                           watch.alpha, watch.place.x, watch.place.y));
    } else if (!changed && watch.moving) {
        Report(fmt::format("[Tween] '{}' rests at alpha {:.2f} at ({:.0f}, {:.0f})", name, alpha,
                           place.x, place.y));
    }
    watch.moving = changed;
    watch.alpha = alpha;
    watch.place = place;
}

void DemoTweenLogger::WatchButton(ButtonWatch& watch) {
    const Game::SelectButtonTween* button = watch.button.get();
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    const float scale = button->transform()->localScale().x;
    if (button->isWobbling && !watch.wobbling) {
        // The peak restarts with each wobble, so a larger one from an earlier wobble cannot carry
        // over. Scales of 1.0, 1.2 and 1.1 while wobbling, then 1.0 when it stops, log a peak of
        // 1.20 and back to 1.00.
        watch.peak = scale;
        Report(fmt::format("[Tween] button '{}' wobbles", name));
    } else if (button->isWobbling) {
        watch.peak = std::max(watch.peak, scale);
    } else if (watch.wobbling) {
        Report(fmt::format("[Tween] button '{}' wobble ends: peak scale {:.2f}, back to {:.2f}",
                           name, watch.peak, scale));
    }
    // Stored only after the branches above, which need the old value to tell a start from a
    // continuation and an end.
    watch.wobbling = button->isWobbling;

    // A button without a text, or with a colour that matches none of its three, counts as Other.
    // The order matters when two of those colours are equal: selected wins over resting, and
    // resting over greyed. Since watch.label starts as Other, a button first seen that way logs
    // nothing.
    Label label = Label::Other;
    if (const engine::Text* text = button->buttonText.get()) {
        if (text->color == button->selectedColor) {
            label = Label::Selected;
        } else if (text->color == button->unselectedColor) {
            label = Label::Resting;
        } else if (text->color == button->nonInteractableColor) {
            label = Label::Greyed;
        }
    }
    if (label != watch.label) {
        Report(fmt::format("[UI] button '{}' label takes {}", name,
                           LabelName(static_cast<int>(label))));
    }
    watch.label = label;
}

void DemoTweenLogger::WatchSelection() {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Having no event system is treated the same as having nothing selected.
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (selected == selected_.get()) return;
    selected_ = selected;
    Report(selected ? fmt::format("[UI] '{}' is selected", selected->name)
                    : std::string("[UI] nothing is selected"));
}

// Adds the game time to every line, so the length of a tween can be read from its "sets off" and
// "rests" lines.
void DemoTweenLogger::Report(const std::string& text) {
    engine::Log::Info(fmt::format("{} (t={:.2f})", text, engine::Time::time()), gameObject());
}

QV_REGISTER_TYPE(DemoTweenLogger);

}  // namespace qvplay
