/*
 * Holds the labels of a set together with its translation line, so that the whole set is
 * translated as a unit.
 */
#pragma once
// A shared set of labels that many pop-up variables can use. Sets are numbered from 1.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace QV {

class PopUpLabelData {
public:
    int id = 1;
    std::vector<std::string> labels;
    // Stays at -1 until a translation line is given.
    int lineID = -1;
    bool canTranslate = true;

    PopUpLabelData() = default;
    PopUpLabelData(std::span<const int> idArray, const std::vector<std::string>& existingLabels,
                   int existingLineID);

    int ID() const { return id; }
    int LineID() const { return lineID; }
    void LineID(int value) { lineID = value; }
    const std::vector<std::string>& Labels() const { return labels; }
    void Labels(const std::vector<std::string>& value) { labels = value; }
    // Returned as int so that GetValue can compare it with a signed index and reject negative
    // ones.
    int Length() const { return static_cast<int>(labels.size()); }
    std::string GetValue(int index) const;
    std::string GetPopUpsString() const;
    bool CanTranslate() const;
    // The index is ignored here and in GetTranslationID, since a set has one joined string and one
    // line.
    std::string GetTranslatableString(int index) const;
    int GetTranslationID(int index) const;

    // The labels joined with "]".
    static std::string Join(const std::vector<std::string>& labels);

    template <class V>
    void Reflect(V& v) {
        // The members are listed one by one, so a new field that should be reflected needs its own
        // entry.
        QV_FIELD(id);
        QV_FIELD(labels);
        QV_FIELD(lineID);
        QV_FIELD(canTranslate);
    }
};

}  // namespace QV
