#pragma once
// The kind of a translatable text, and the set of kinds the speech settings translate. The
// values are stored in authored data: never renumber them.

#include "engine/core/Reflect.h"

namespace QV {

enum class QV_TextType {
    Speech = 0,
    Hotspot = 1,
    DialogueOption = 2,
    InventoryItem = 3,
    CursorIcon = 4,
    MenuElement = 5,
    HotspotPrefix = 6,
    JournalEntry = 7,
    InventoryItemProperty = 8,
    Variable = 9,
    Character = 10,
    Document = 11,
    Objective = 13,
    Container = 14
};
QV_ENUM_TABLE(QV_TextType, {QV_TextType::Speech, "Speech"}, {QV_TextType::Hotspot, "Hotspot"},
              {QV_TextType::DialogueOption, "DialogueOption"},
              {QV_TextType::InventoryItem, "InventoryItem"},
              {QV_TextType::CursorIcon, "CursorIcon"}, {QV_TextType::MenuElement, "MenuElement"},
              {QV_TextType::HotspotPrefix, "HotspotPrefix"},
              {QV_TextType::JournalEntry, "JournalEntry"},
              {QV_TextType::InventoryItemProperty, "InventoryItemProperty"},
              {QV_TextType::Variable, "Variable"}, {QV_TextType::Character, "Character"},
              {QV_TextType::Document, "Document"}, {QV_TextType::Objective, "Objective"},
              {QV_TextType::Container, "Container"})

// Bit 2^t stands for text type t; authored data gives a name below or any integer.
enum class QV_TextTypeFlags : int { Nothing = 0, Everything = -1 };
QV_ENUM_TABLE(QV_TextTypeFlags, {QV_TextTypeFlags::Nothing, "Nothing"},
              {QV_TextTypeFlags::Everything, "Everything"})
QV_ENUM_FLAGS(QV_TextTypeFlags)

}  // namespace QV
