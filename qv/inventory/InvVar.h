#pragma once
// An item property: a variable whose definition lives in the inventory manager and whose
// values live in each item and each carried stack. It may apply only to some categories.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qv/variables/GVar.h"

namespace QV {

class InvVar : public GVar {
public:
    bool limitToCategories = false;
    std::vector<int> categoryIDs;

    InvVar() = default;
    // An empty property of that ID and type.
    InvVar(int _id, VariableType _type);
    // A stack's copy of an item's (or the manager's) property: every value, the label, ID,
    // type, link settings, category limit and translation lines.
    InvVar(const InvVar& assetVar);
    InvVar& operator=(const InvVar& other) = default;
    InvVar(InvVar&&) = default;
    InvVar& operator=(InvVar&&) = default;

    // The value as menus show it, for a stack of itemCount units (numbers are totals).
    std::string GetDisplayValue(int languageNumber, int itemCount) const;
    // Copies the other property's values in; with addValues the integer and float parts are
    // added instead.
    void TransferValues(const InvVar& invVar, bool addValues);
    // Sets the value from one property record of a collection save text, split at "_":
    // the ID, the value and (for texts) the translation line. A value that does not parse
    // leaves the property as it was.
    void LoadData(std::span<const std::string_view> data);
    // Appends the value part of this property's save record.
    void AppendSaveValue(std::string& out) const;

    // The pop-up labels are this property's translatable text.
    std::string GetTranslatableString(int index) const;
    int GetTranslationID(int index) const;
    QV_TextType GetTranslationType(int index) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(GVar);
        QV_FIELD(limitToCategories);
        QV_FIELD(categoryIDs);
    }
};

}  // namespace QV
