#pragma once
// A cursor icon with a translatable label and an ID: the cursor manager's interaction icons.

#include <string>
#include <vector>

#include "qv/cursors/CursorIconBase.h"

namespace QV {

enum class QV_TextType;

struct CursorIcon : CursorIconBase {
    CursorIcon() { size = 0.04f; }
    // A new icon beside existing ones: the first ID none of them has, labelled "Icon " and
    // its ID plus one.
    explicit CursorIcon(const std::vector<int>& idArray);

    bool dontCycle = false;
    std::string label;
    int lineID = -1;
    int id = 0;
    std::string cachedLabel;

    // The input button that selects this icon: "Icon_" + the label without spaces, or
    // "Icon_" + the ID when the label is empty.
    std::string GetButtonName() const;
    // The label in a language, tokens converted; the current language's is cached.
    std::string GetLabel(int languageNumber);
    void UpdateLabel(int languageNumber);
    void ClearCache() override;
    void Copy(const CursorIcon& other, bool includeTranslation);

    std::string GetTranslatableString() const { return label; }
    int GetTranslationID() const { return lineID; }
    QV_TextType GetTranslationType() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(CursorIconBase);
        QV_FIELD(dontCycle);
        QV_FIELD(label);
        QV_FIELD(lineID);
        QV_FIELD(id);
    }
};

}  // namespace QV
