#pragma once
// Writes its text, with tokens replaced, to the log as information, a warning or an error.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

enum class QVLogType { No = 0, AsInfo = 1, AsWarning = 2, AsError = 3 };
QV_ENUM_TABLE(QVLogType, {QVLogType::No, "No"}, {QVLogType::AsInfo, "AsInfo"},
              {QVLogType::AsWarning, "AsWarning"}, {QVLogType::AsError, "AsError"})

class ActionComment : public Action {
public:
    std::string commentText;
    QVLogType qvLogType = QVLogType::AsInfo;

    // Run state.
    std::string convertedText;

    ActionCategory Category() const override { return ActionCategory::ActionList; }
    std::string Title() const override { return "Comment"; }
    std::string Description() const override { return "Prints a comment for debug purposes."; }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(commentText);
        QV_FIELD(qvLogType);
    }
};

}  // namespace QV
