/*
 * Carries five texts and one integer through Reflect, after the objectID and savePrevented that
 * come from RememberData.
 */
#pragma once
// The saved state of the states of a conversation's dialogue options.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class ConversationData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.ConversationData";

    std::string _optionStates;
    std::string _optionLocks;
    std::string _optionChosens;
    int lastOption = 0;
    std::string _optionLabels;
    std::string _optionLineIDs;

    template <class V>
    void Reflect(V& v) {
        // Fields stream in this order, base fields first; the integer stays between the third and
        // fourth texts, because regrouping them by type would break existing saves.
        QV_BASE(RememberData);
        QV_FIELD(_optionStates);
        QV_FIELD(_optionLocks);
        QV_FIELD(_optionChosens);
        QV_FIELD(lastOption);
        QV_FIELD(_optionLabels);
        QV_FIELD(_optionLineIDs);
    }
};

}  // namespace QV
