/*
 * Looks up the states of authored objectives and supplies their texts. The language-aware getters
 * go through one helper that fixes the text type, so they differ only in which text and line ID
 * they pass. Title() and Label() skip translation and put a placeholder in for an empty text,
 * while the translatable interface hands out the raw strings and their line IDs by index.
 */
#include "qv/inventory/Objective.h"

#include <utility>

#include "qv/core/IDAllocation.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/TranslatedText.h"
#include "qv/speech/QV_TextType.h"

namespace QV {

namespace {

// Tests for empty only: a text of spaces is returned as it stands.
std::string OrUntitled(const std::string& text) {
    return text.empty() ? "(Untitled)" : text;
}

std::string ObjectiveText(const std::string& text, int lineID, int languageNumber) {
    return TranslatedText(text, lineID, languageNumber, QV_TextType::Objective);
}

}  // namespace

// States

ObjectiveState::ObjectiveState(int _ID, std::string _label, ObjectiveStateType _stateType)
    : ID(_ID), label(std::move(_label)), stateType(_stateType) {}

std::string ObjectiveState::Label() const {
    return OrUntitled(label);
}

std::string ObjectiveState::GetLabel(int languageNumber) const {
    return ObjectiveText(label, labelLineID, languageNumber);
}

std::string ObjectiveState::GetDescription(int languageNumber) const {
    return ObjectiveText(description, descriptionLineID, languageNumber);
}

std::string ObjectiveState::GetStateTypeText(int languageNumber) const {
    const InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager) return {};
    // The switch only picks one of the manager's labels. A stateType outside the three named
    // values leaves this null, and the translation is then skipped.
    const ObjectiveStateLabel* text = nullptr;
    switch (stateType) {
        case ObjectiveStateType::Active:
            text = &manager->objectiveStateActiveLabel;
            break;
        case ObjectiveStateType::Complete:
            text = &manager->objectiveStateCompleteLabel;
            break;
        case ObjectiveStateType::Fail:
            text = &manager->objectiveStateFailLabel;
            break;
    }
    return text ? ObjectiveText(text->label, text->lineID, languageNumber) : std::string();
}

bool ObjectiveState::DisplayTypeMatches(ObjectiveDisplayType displayType) const {
    switch (displayType) {
        case ObjectiveDisplayType::All:
            return true;
        case ObjectiveDisplayType::ActiveOnly:
            return stateType == ObjectiveStateType::Active;
        case ObjectiveDisplayType::CompleteOnly:
            return stateType == ObjectiveStateType::Complete;
        case ObjectiveDisplayType::FailedOnly:
            return stateType == ObjectiveStateType::Fail;
    }
    // Reached only by a displayType outside the named values, which matches no state.
    return false;
}

std::string ObjectiveState::GetTranslatableString(int index) const {
    return index == 0 ? label : description;
}

// Has to split on the index just as GetTranslatableString does, or a line ID would be paired with
// the wrong text.
int ObjectiveState::GetTranslationID(int index) const {
    return index == 0 ? labelLineID : descriptionLineID;
}

// Objectives

Objective::Objective(std::span<const int> idArray)
    : ID(IDAllocation::LowestFreeID(idArray, 0)),
      states{ObjectiveState(0, "Started", ObjectiveStateType::Active),
             ObjectiveState(1, "Completed", ObjectiveStateType::Complete)} {}

std::string Objective::Title() const {
    return OrUntitled(title);
}

std::string Objective::ToString() const {
    std::string text = "Objective ID " + std::to_string(ID);
    // Reads the field, not Title(), so an untitled objective with ID 3 gives "Objective ID 3"
    // without the placeholder.
    if (!title.empty()) text += "; " + title;
    return text;
}

// Searches by ID, not by position: with states 0 and 5, asking for 1 gives null although there is
// a second state. The pointer leads into the states vector, so adding or removing states can leave
// it dangling.
ObjectiveState* Objective::GetState(int stateID) {
    for (ObjectiveState& state : states) {
        if (state.ID == stateID) return &state;
    }
    return nullptr;
}

const ObjectiveState* Objective::GetState(int stateID) const {
    // The shared search changes nothing, so casting const away modifies no const objective, and
    // the result becomes const again on return.
    return const_cast<Objective*>(this)->GetState(stateID);
}

std::string Objective::GetTitle(int languageNumber) const {
    return ObjectiveText(title, titleLineID, languageNumber);
}

std::string Objective::GetDescription(int languageNumber) const {
    return ObjectiveText(description, descriptionLineID, languageNumber);
}

std::string Objective::GetTranslatableString(int index) const {
    return index == 0 ? title : description;
}

// Follows the same index split as the string getter above, for the same reason.
int Objective::GetTranslationID(int index) const {
    return index == 0 ? titleLineID : descriptionLineID;
}

}  // namespace QV
