#pragma once
// The default labels of save slots, each with its translation line (-1: none).

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

struct SaveLabels {
    std::string defaultSaveLabel = "Save";
    int saveLabelID = -1;
    std::string defaultImportLabel = "Import";
    int importLabelID = -1;
    std::string defaultAutosaveLabel = "Autosave";
    int autosaveLabelID = -1;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(defaultSaveLabel);
        QV_FIELD(saveLabelID);
        QV_FIELD(defaultImportLabel);
        QV_FIELD(importLabelID);
        QV_FIELD(defaultAutosaveLabel);
        QV_FIELD(autosaveLabelID);
    }
};

}  // namespace QV
