#pragma once
// What the hotspot label names at this moment and where that thing sits: a slot of a menu
// element, a scene hotspot, a carried item, or nothing, with the label text. The interaction
// side rewrites one each frame, the menu runtime copies it and lets elements under the pointer
// overwrite it, and every menu keeps one that decides what a hotspot or interaction menu shows
// and where it goes. It only links to its sources; they belong to the scene, the menu and the
// inventory.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace QV {

class Hotspot;
class InvInstance;
class Menu;
class MenuElement;

class HotspotLabelData {
public:
    MenuElement* menuElement = nullptr;
    int elementSlot = 0;
    // The last hotspot named; it survives a text-only refresh so that a menu placed on the
    // hotspot keeps its place.
    engine::Ref<QV::Hotspot> backupHotspot;

    const std::string& HotspotLabel() const { return hotspotLabel_; }
    bool HasLabel() const { return hasLabel_; }
    QV::Hotspot* Hotspot() const { return hotspot_.get(); }
    const std::shared_ptr<QV::InvInstance>& InvInstance() const { return invInstance_; }

    void SetData(MenuElement* element, int slot, const std::string& label);
    void SetData(MenuElement* element, int slot, QV::Hotspot* hotspot, const std::string& label);
    void SetData(MenuElement* element, int slot, const std::shared_ptr<QV::InvInstance>& item,
                 const std::string& label);
    void SetData(QV::Hotspot* hotspot, const std::string& label);
    void SetData(QV::Hotspot* hotspot, const std::shared_ptr<QV::InvInstance>& item,
                 const std::string& label);
    void SetData(const std::shared_ptr<QV::InvInstance>& item, const std::string& label);
    // Text only: the hotspot held so far becomes the backup.
    void SetData(const std::string& label);
    void ClearString();

    // Something is named: an element, a live hotspot or a valid item. Text alone is no data.
    bool HasData() const;
    // The same element, slot, hotspot and item (by identity); the text is not compared.
    bool SourceMatches(const HotspotLabelData& other) const;
    void Copy(const HotspotLabelData& other);

    // The source's place in fractions of the screen (y downwards); false when there is none.
    bool GetPosition(QV::Hotspot* hotspot, engine::Vector2& position) const;
    // Moves a menu to the source (the OnHotspot positioning).
    void UpdateAutoPosition(Menu* menu);

private:
    void SetText(const std::string& label);

    std::string hotspotLabel_;
    bool hasLabel_ = false;
    engine::Ref<QV::Hotspot> hotspot_;
    std::shared_ptr<QV::InvInstance> invInstance_;
};

}  // namespace QV
