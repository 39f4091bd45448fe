/*
 * Copies the parameter values of the object's ActionList into a record as one text and hands that
 * text back on load; without a list, saving gives an empty string and loading does nothing.
 */
#include "qv/save/remember/RememberActionListParameters.h"

#include "qv/actionlists/ActionList.h"
#include "qv/save/remember/ActionListParamData.h"

namespace QV {

std::string RememberActionListParameters::SaveData() {
    ActionList* list = GetComponent<ActionList>();
    if (!list) return {};
    ActionListParamData data;
    data.paramData = list->GetParameterData();
    return SaveRecord(data);
}

void RememberActionListParameters::LoadData(const std::string& stringData) {
    ActionList* list = GetComponent<ActionList>();
    if (!list) return;
    if (auto data = LoadRecord<ActionListParamData>(stringData))
        list->SetParameterData(data->paramData);
}

}  // namespace QV
