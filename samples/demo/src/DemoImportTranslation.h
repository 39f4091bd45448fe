#pragma once
// Sample action: imports a comma-separated translation file into the speech settings as a
// language while the game runs (a new one, or an update of one of that name), and can switch
// the game to it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TextAsset.h"
#include "qv/actionlists/Action.h"

namespace qvplay {

class DemoImportTranslation : public QV::Action {
public:
    engine::Ref<engine::TextAsset> file;
    std::string languageName;
    // Column 0 holds the line IDs.
    int newTextColumn = 1;
    bool ignoreEmptyCells = false;
    bool isRTL = false;
    bool switchToLanguage = true;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(file);
        QV_FIELD(languageName);
        QV_FIELD(newTextColumn);
        QV_FIELD(ignoreEmptyCells);
        QV_FIELD(isRTL);
        QV_FIELD(switchToLanguage);
    }
};

}  // namespace qvplay
