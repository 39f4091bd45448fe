/*
 * Copies the changeable state of a conversation's options into parallel lists, one per property,
 * and writes them back by position. SaveData() builds the lists in option order and LoadData()
 * hands each one to Apply(), which sets a single field per option. Nothing in the record names an
 * option, so the order of the options has to be the same when saving and loading.
 */
#include "qv/save/remember/RememberConversation.h"

#include <vector>

#include "qv/save/remember/ConversationData.h"
#include "qv/speech/Conversation.h"

namespace QV {

namespace {

// Sets field i of each option below the list's length, so a shorter list leaves later
// options as they are and a longer one is cut.
template <class T, class Set>
void Apply(std::vector<ButtonDialog>& options, const std::optional<std::vector<T>>& values,
           Set set) {
    // A list that can't be read comes in as no value and leaves its field alone, while the other
    // lists still apply.
    if (!values) return;
    // With three options and the values 1,0 the first two options are set and the third keeps its
    // state.
    for (size_t i = 0; i < options.size() && i < values->size(); ++i) set(options[i], (*values)[i]);
}

}  // namespace

Conversation* RememberConversation::Target() {
    if (!conversationToSave) conversationToSave = GetComponent<Conversation>();
    return conversationToSave.get();
}

std::string RememberConversation::SaveData() {
    Conversation* conversation = Target();
    if (!conversation) return {};
    // Entry i of all five lists belongs to option i, so each pass of the loop must push to every
    // list.
    std::vector<bool> states, locks, chosens;
    std::vector<std::string> labels;
    std::vector<int> lineIDs;
    for (const ButtonDialog& option : conversation->options) {
        states.push_back(option.isOn);
        locks.push_back(option.isLocked);
        chosens.push_back(option.hasBeenChosen);
        labels.push_back(option.label);
        lineIDs.push_back(option.lineID);
    }
    ConversationData data;
    data._optionStates = ConstantID::ArrayToString(states);
    data._optionLocks = ConstantID::ArrayToString(locks);
    data._optionChosens = ConstantID::ArrayToString(chosens);
    data.lastOption = conversation->lastOption;
    data._optionLabels = ConstantID::ArrayToString(labels);
    data._optionLineIDs = ConstantID::ArrayToString(lineIDs);
    return SaveRecord(data);
}

void RememberConversation::LoadData(const std::string& stringData) {
    Conversation* conversation = Target();
    if (!conversation) return;
    auto data = LoadRecord<ConversationData>(stringData);
    if (!data) return;
    // A reference, because the options are changed in place.
    std::vector<ButtonDialog>& options = conversation->options;
    Apply(options, ConstantID::StringToBoolArray(data->_optionStates),
          [](ButtonDialog& o, bool v) { o.isOn = v; });
    Apply(options, ConstantID::StringToBoolArray(data->_optionLocks),
          [](ButtonDialog& o, bool v) { o.isLocked = v; });
    Apply(options, ConstantID::StringToBoolArray(data->_optionChosens),
          [](ButtonDialog& o, bool v) { o.hasBeenChosen = v; });
    Apply(options, ConstantID::StringToStringArray(data->_optionLabels),
          [](ButtonDialog& o, const std::string& v) { o.label = v; });
    Apply(options, ConstantID::StringToIntArray(data->_optionLineIDs),
          [](ButtonDialog& o, int v) { o.lineID = v; });
    conversation->lastOption = data->lastOption;
}

}  // namespace QV
