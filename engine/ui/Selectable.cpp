/*
 * Turns pointer, selection and interactability changes into one visible state, and finds the next
 * control for navigation moves. The event handlers only set flags and call EvaluateAndTransition,
 * which derives the state, shows it through ShowState and reports changes of usability. LateUpdate
 * repeats that check for changes that come with no event. OnEnable and OnDisable keep a shared
 * registry of enabled controls, which FindSelectable scans; OnMove picks a direction and hands the
 * result to Navigate.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Never freed: a host kept in a static (the fuzz targets') goes at exit after the statics
// made later, and what it destroys still unregisters here.
std::vector<Selectable*>& Registry() {
    static auto* all = new std::vector<Selectable*>();
    return *all;
}

// The point of a rectangle's edge that faces a direction, in world space.
Vector3 EdgePoint(const RectTransform* rt, const Transform* t, const Vector3& dir) {
    // Without a rectangle the transform's own position stands in for the edge.
    if (!rt) return t ? t->position() : Vector3(0);
    const Rect r = rt->rect();
    const Vector3 localDir = t ? t->InverseTransformDirection(dir) : dir;
    Vector2 p = r.center();
    const Vector2 d(localDir.x, localDir.y);
    if (glm::length(d) > 1e-6f) {
        const Vector2 n = glm::normalize(d);
        // For a 100 by 40 rectangle, right moves 50 from the centre and up moves 20. A diagonal
        // lands on the ellipse inscribed in the rectangle, not on a corner. A direction straight
        // through the plane keeps the centre.
        p += Vector2(n.x * r.width / 2.0f, n.y * r.height / 2.0f);
    }
    return t ? t->TransformPoint({p.x, p.y, 0}) : Vector3(p, 0);
}
}  // namespace

const std::vector<Selectable*>& Selectable::allSelectablesArray() {
    return Registry();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // While disabled nothing is shown or raised here; OnEnable evaluates the flag later.
    if (isActiveAndEnabled()) EvaluateAndTransition(false);
}

bool Selectable::IsSelectedByEventSystem() const {
    const EventSystem* es = EventSystem::current();
    return es && gameObject() && es->currentSelectedGameObject() == gameObject();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority: a disabled control never looks pressed, and a
    // selected one does not look highlighted under the pointer. Pressed lasts until the button is
    // released, even if the pointer has left, whereas IsPressed also needs the pointer inside.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    const SelectionState state = currentSelectionState();
    // An instant call redraws even an unchanged state, which OnEnable needs because OnDisable has
    // reset the tint.
    if (shownOnce_ && state == shown_ && !instant) return;
    const bool usableChanged =
        shownOnce_ && (shown_ == SelectionState::Disabled) != (state == SelectionState::Disabled);
    // The old state has been compared by now, so it can be replaced. Storing before raising the
    // event means a listener that calls back in is compared with the new state. The first showing
    // never raises the event.
    shown_ = state;
    shownOnce_ = true;
    ShowState(state, instant);
    if (usableChanged) onInteractableChanged.Raise(state != SelectionState::Disabled);
}

void Selectable::ShowState(SelectionState state, bool instant) {
    Graphic* g = targetGraphic.get();
    if (transition == Transition::ColorTint && g) {
        // Indexed by the numeric value of SelectionState, so the entries must stay in the enum's
        // order; the same holds for the sprites below.
        const Color* tints[] = {&colors.normalColor, &colors.highlightedColor, &colors.pressedColor,
                                &colors.selectedColor, &colors.disabledColor};
        g->CrossFadeColor(*tints[static_cast<int>(state)] * colors.colorMultiplier,
                          instant ? 0.0f : colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(g)) {
            const Ref<Sprite>* sprites[] = {nullptr, &spriteState.highlightedSprite,
                                            &spriteState.pressedSprite, &spriteState.selectedSprite,
                                            &spriteState.disabledSprite};
            const Ref<Sprite>* s = sprites[static_cast<int>(state)];
            // Normal has no sprite of its own, so its null entry clears the override and the
            // image's own sprite can show.
            image->overrideSprite = s ? s->get() : nullptr;
        }
    }
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Keeps the registry free of duplicates if enabling runs twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
    // Selection may have changed while this was disabled, so the flag is read afresh before the
    // state is evaluated.
    hasSelection_ = IsSelectedByEventSystem();
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // The registry holds raw pointers, so a control must leave it before it is destroyed.
    std::erase(Registry(), this);
    // A press or hover begun before disabling must not reappear on the next enable, as its ending
    // event may not reach this control.
    pointerInside_ = isPointerDown_ = hasSelection_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) {
        g->CrossFadeColor(Color::white(), 0.0f, true, true);
    }
}

void Selectable::LateUpdate() {
    EvaluateAndTransition(false);
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // Does nothing while the event system is in the middle of a selection change, so a selection
    // handler cannot nest another one through here.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // With navigation mode None a click still presses the control but does not select it.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) {
        if (EventSystem* es = EventSystem::current())
            es->SetSelectedGameObject(gameObject(), &eventData);
    }
    // Set even when not interactable; the state stays Disabled then, as that test comes first.
    isPointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition(false);
}

Selectable* Selectable::FindSelectable(const Vector3& direction) const {
    // A near-zero vector cannot be normalised and points nowhere.
    if (glm::length(direction) < 1e-6f) return nullptr;
    const Vector3 dir = glm::normalize(direction);
    const Transform* t = transform();
    const RectTransform* rt = GetComponent<RectTransform>();
    // Positions are read from the Transform below, so it must first be brought in step with the
    // rectangle; the candidates get the same treatment.
    if (rt) rt->Sync();
    const Vector3 origin = EdgePoint(rt, t, dir);
    float best = 0.0f;
    // Starts below any score so that the first candidate behind is accepted.
    float bestWrap = -std::numeric_limits<float>::infinity();
    Selectable* found = nullptr;
    Selectable* wrapFound = nullptr;
    for (Selectable* s : Registry()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None)
            continue;
        const RectTransform* srt = s->GetComponent<RectTransform>();
        if (srt) srt->Sync();
        // The position is the pivot, so the offset to the centre is added: with pivot (0, 0) and
        // size 100 by 40 that is (50, 20) before the transform.
        const Vector3 centre =
            srt ? srt->position() + (s->transform()->TransformVector({srt->rect().center(), 0}))
                : s->transform()->position();
        const Vector3 to = centre - origin;
        const float along = glm::dot(dir, to);
        // Only the distance backwards counts, not the sideways offset: of two candidates at -100
        // and -300 along the direction, the one at -300 wins.
        if (navigation.wrapAround && along < 0.0f) {
            // The farthest one behind, for wrapping past the end.
            const float score = -along;
            if (score > bestWrap) {
                bestWrap = score;
                wrapFound = s;
            }
            continue;
        }
        if (along <= 0.0f) continue;
        // Favour those straight ahead: the score falls with the square of the distance.
        const float score = along / glm::dot(to, to);
        // The score equals the cosine of the angle divided by the distance. Looking right, a
        // candidate at (100, 0) scores 0.01 and one at (60, 60) about 0.0083, so the straight one
        // wins though it is farther. On a tie the one enabled earlier stays.
        if (score > best) {
            best = score;
            found = s;
        }
    }
    // Wrapping applies only when nothing lies ahead.
    return found ? found : wrapFound;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // An explicit neighbour is returned as set, possibly null, with no search and no
    // interactability test.
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
    if (navigation.mode == Navigation::Mode::Horizontal ||
        navigation.mode == Navigation::Mode::Automatic) {
        // The direction turns with the control, so left means its own left, not the world's.
        return FindSelectable(transform()->rotation() * Vector3(-1, 0, 0));
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
    if (navigation.mode == Navigation::Mode::Horizontal ||
        navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3(1, 0, 0));
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
    // Up and down search in Vertical and Automatic modes; Horizontal finds nothing here.
    if (navigation.mode == Navigation::Mode::Vertical ||
        navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3(0, 1, 0));
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
    if (navigation.mode == Navigation::Mode::Vertical ||
        navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3(0, -1, 0));
    }
    return nullptr;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // Explicit neighbours arrive unfiltered, so activity is checked here. With no active target
    // the event stays unused and the selection is left alone.
    if (target && target->IsActive()) {
        eventData.selectedObject(target->gameObject());
        eventData.Use();
    }
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

}  // namespace engine
