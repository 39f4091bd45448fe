#pragma once
// The menu element that lists a conversation's options. Only what conversations and the
// conversation action use so far is here: which conversation it shows, the one an action
// bound to it, and how its slots map to options.

#include "engine/core/Ref.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

class Conversation;

enum class ElementSlotMapping { List = 0, FixedSlotIndex = 1, FixedOptionID = 2 };
QV_ENUM_TABLE(ElementSlotMapping, {ElementSlotMapping::List, "List"},
              {ElementSlotMapping::FixedSlotIndex, "FixedSlotIndex"},
              {ElementSlotMapping::FixedOptionID, "FixedOptionID"})

enum class IndexPrefixDisplay { None = 0, GlobalOrder = 1, DisplayOrder = 2 };
QV_ENUM_TABLE(IndexPrefixDisplay, {IndexPrefixDisplay::None, "None"},
              {IndexPrefixDisplay::GlobalOrder, "GlobalOrder"},
              {IndexPrefixDisplay::DisplayOrder, "DisplayOrder"})

class MenuDialogList : public MenuElement {
public:
    IndexPrefixDisplay indexPrefixDisplay = IndexPrefixDisplay::None;
    ElementSlotMapping elementSlotMapping = ElementSlotMapping::List;
    engine::Ref<Conversation> linkedConversation;
    engine::Ref<Conversation> overrideConversation;

    void OverrideConversation(Conversation* conversation);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(indexPrefixDisplay);
        QV_FIELD(elementSlotMapping);
    }
};

}  // namespace QV
