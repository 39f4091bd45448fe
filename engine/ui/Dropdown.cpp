/*
 * Holds a chosen index into a list of options, shows it in a caption, and opens a temporary list
 * to pick from. Show copies the template under the dropdown and makes one toggle item per option;
 * a change of an item's toggle goes through Pick, which sets the value and closes the list. list_
 * marks the open list, and Hide destroys that copy along with the item references and
 * subscriptions.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Clamps the index into the options: with three of them, 7 becomes 2, and with none the value is
// 0. The caption is refreshed even when the value stays the same, as the option's text may differ.
// Listeners are told last, so they see the new value and caption.
void Dropdown::Set(int index, bool sendCallback) {
    const int count = static_cast<int>(options.size());
    const int v = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    const bool changed = v != value;
    value = v;
    RefreshShownValue();
    if (changed && sendCallback) onValueChanged.Raise(value);
}

// A value outside the options, as with an empty list, clears the caption text and hides the image.
// The image is also disabled when the option has no picture.
void Dropdown::RefreshShownValue() {
    const OptionData* o = value >= 0 && value < static_cast<int>(options.size())
                              ? &options[static_cast<size_t>(value)]
                              : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : std::string();
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image.get() : nullptr;
        i->enabled(o && o->image);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

// Does nothing while a list is open, so there is at most one copy at a time.
void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || list_) return;
    Host* host = Host::Current();
    RectTransform* templ = templateRect.get();
    if (!templ || !host) {
        Log::Warning("The dropdown " + (gameObject() ? gameObject()->name : std::string()) +
                         " has no template to show its options with",
                     this);
        return;
    }
    GameObject* list = host->Instantiate(*templ->gameObject(), transform());
    if (!list) return;
    list->name = "Dropdown List";
    list->SetActive(true);
    // Stored before the search for an item, so that Hide can still remove the copy when the
    // template turns out to have no Toggle.
    list_ = list;
    Toggle* prototype = list->GetComponentInChildren<Toggle>(true);
    if (!prototype) {
        Log::Warning("The dropdown template has no item (a Toggle)", this);
        return;
    }
    GameObject* protoObject = prototype->gameObject();
    RectTransform* protoRect = protoObject->GetComponent<RectTransform>();
    const float step = protoRect ? protoRect->rect().height : 20.0f;
    items_.clear();
    itemConnections_.clear();
    for (size_t i = 0; i < options.size(); ++i) {
        // The prototype itself serves as the first item and the others are cloned beside it. With
        // no options this loop doesn't run and the prototype stays as it is.
        GameObject* item =
            i == 0 ? protoObject
                   : host->Instantiate(*protoObject, protoObject->parent()
                                                         ? protoObject->parent()->transform()
                                                         : nullptr);
        if (!item) continue;
        item->name = "Item " + std::to_string(i) + ": " + options[i].text;
        if (auto* rt = item->GetComponent<RectTransform>(); rt && protoRect) {
            // Offsets are taken from the prototype, which item 0 leaves in place: at y = -10 with
            // a height of 30, the items land at -10, -40 and -70.
            rt->anchoredPosition(protoRect->anchoredPosition() -
                                 Vector2(0, step * static_cast<float>(i)));
        }
        if (Text* t = item->GetComponentInChildren<Text>(true)) t->text = options[i].text;
        if (Image* img = item->GetComponentInChildren<Image>(true); img && options[i].image)
            img->sprite = options[i].image.get();
        Toggle* toggle = item->GetComponent<Toggle>();
        if (toggle) {
            // Set silently and before subscribing, so marking the current option doesn't count as
            // a pick.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value);
            const int index = static_cast<int>(i);
            // The new toggle state is ignored: switching off the current option also picks it,
            // which closes the list without raising onValueChanged.
            itemConnections_.emplace_back(
                toggle->onValueChanged.Subscribe([this, index](bool) { Pick(index); }));
        }
        items_.emplace_back(item);
    }
}

void Dropdown::Pick(int index) {
    Set(index);
    Hide();
}

// Harmless when nothing is open, so cancel and disable call it without a check. Subscriptions go
// first, so that toggles can't call Pick while their list is being destroyed.
void Dropdown::Hide() {
    itemConnections_.clear();
    items_.clear();
    if (GameObject* list = list_.get()) {
        if (Host* host = Host::Current()) host->Destroy(list);
    }
    list_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) IsExpanded() ? Hide() : Show();
}

// Unlike a click, submitting doesn't toggle: with the list open, Show returns at once.
void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

// Closes the list before the base class shuts down, so a disabled dropdown leaves no open list
// behind.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
