/*
 * Records what a label refers to and turns that source into a place for a menu. The SetData
 * overloads end in one of two that first clear the other sources and the backup, after which the
 * caller's own source is added. UpdateAutoPosition asks GetPosition for screen fractions and
 * converts them into the units that the kind of menu expects.
 */
#include "qv/control/HotspotLabelData.h"

#include "engine/ui/Canvas.h"
#include "qv/control/Hotspot.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QVScreen.h"
#include "qv/inventory/InvInstance.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

void HotspotLabelData::SetText(const std::string& label) {
    hotspotLabel_ = label;
    hasLabel_ = !label.empty();
}

void HotspotLabelData::SetData(MenuElement* element, int slot, const std::string& label) {
    menuElement = element;
    elementSlot = slot;
    hotspot_ = nullptr;
    invInstance_.reset();
    backupHotspot = nullptr;
    SetText(label);
}

void HotspotLabelData::SetData(MenuElement* element, int slot, QV::Hotspot* hotspot,
                               const std::string& label) {
    // The call clears hotspot_, so the hotspot has to be stored after it.
    SetData(element, slot, label);
    hotspot_ = hotspot;
}

void HotspotLabelData::SetData(MenuElement* element, int slot,
                               const std::shared_ptr<QV::InvInstance>& item,
                               const std::string& label) {
    SetData(element, slot, label);
    invInstance_ = item;
}

void HotspotLabelData::SetData(QV::Hotspot* hotspot, const std::string& label) {
    SetData(hotspot, nullptr, label);
}

void HotspotLabelData::SetData(QV::Hotspot* hotspot, const std::shared_ptr<QV::InvInstance>& item,
                               const std::string& label) {
    menuElement = nullptr;
    hotspot_ = hotspot;
    invInstance_ = item;
    backupHotspot = nullptr;
    SetText(label);
}

void HotspotLabelData::SetData(const std::shared_ptr<QV::InvInstance>& item,
                               const std::string& label) {
    SetData(nullptr, item, label);
}

void HotspotLabelData::SetData(const std::string& label) {
    // Taken before the call below, which empties both hotspot_ and backupHotspot.
    engine::Ref<QV::Hotspot> previous = hotspot_;
    // The two nulls select the hotspot-and-item overload, because nullptr does not convert to an
    // int slot.
    SetData(nullptr, nullptr, label);
    backupHotspot = previous;
}

void HotspotLabelData::ClearString() {
    hotspotLabel_.clear();
    hasLabel_ = false;
    SetData(std::string());
}

bool HotspotLabelData::HasData() const {
    return menuElement || hotspot_ || InvInstance::IsValid(invInstance_.get());
}

bool HotspotLabelData::SourceMatches(const HotspotLabelData& other) const {
    return menuElement == other.menuElement && elementSlot == other.elementSlot &&
           hotspot_.get() == other.hotspot_.get() && invInstance_ == other.invInstance_;
}

void HotspotLabelData::Copy(const HotspotLabelData& other) {
    if (this == &other) return;
    // With an empty incoming label the present backup stays, so a menu can hold its place while
    // the text is gone.
    if (!other.hotspotLabel_.empty()) backupHotspot = other.backupHotspot;
    menuElement = other.menuElement;
    elementSlot = other.elementSlot;
    hotspot_ = other.hotspot_;
    invInstance_ = other.invInstance_;
    SetText(other.hotspotLabel_);
}

bool HotspotLabelData::GetPosition(QV::Hotspot* hotspot, engine::Vector2& position) const {
    const float w = static_cast<float>(QVScreen::width());
    const float h = static_cast<float>(QVScreen::height());
    // Guards the divisions below against a screen without size.
    if (w <= 0.0f || h <= 0.0f) return false;
    // An element takes priority over the hotspot, even when both are set.
    if (menuElement) {
        Menu* menu = menuElement->ParentMenu();
        if (!menu) return false;
        const engine::Vector2 centre = menu->GetSlotCentre(menuElement, elementSlot);
        position = {centre.x / w, centre.y / h};
        return true;
    }
    if (hotspot) {
        const engine::Vector2 icon = hotspot->GetIconScreenPosition();
        // Screen pixels count y upwards, the result downwards: (480, 810) on 1920 x 1080 gives
        // (0.25, 0.25).
        position = {icon.x / w, 1.0f - icon.y / h};
        return true;
    }
    return false;
}

void HotspotLabelData::UpdateAutoPosition(Menu* menu) {
    if (!menu) return;
    if (hotspot_) backupHotspot = hotspot_;
    QV::Hotspot* hotspot = hotspot_ ? hotspot_.get() : backupHotspot.get();
    engine::Vector2 p;
    if (!GetPosition(hotspot, p)) return;
    if (menu->menuSource == MenuSource::Quelvane) {
        // manualPosition is in percent and 50 means no shift: p.x = 0.25 with 60 gives 0.25 + 0.6
        // - 0.5 = 0.35.
        menu->SetCentre(p + menu->manualPosition / 100.0f - engine::Vector2(0.5f, 0.5f), false);
        return;
    }
    engine::Canvas* canvas = menu->RuntimeCanvas();
    if (!canvas) {
        QVDebug::LogWarning("Cannot move UI menu " + menu->title + " as no Canvas is assigned!");
        return;
    }
    if (canvas->renderMode == engine::RenderMode::WorldSpace && hotspot) {
        menu->SetCentre3D(hotspot->GetIconPosition(false));
        return;
    }
    // Back to pixels with y upwards: (0.25, 0.25) on 1920 x 1080 becomes (480, 810).
    menu->SetCentre({p.x * static_cast<float>(QVScreen::width()),
                     (1.0f - p.y) * static_cast<float>(QVScreen::height())},
                    false);
}

}  // namespace QV
