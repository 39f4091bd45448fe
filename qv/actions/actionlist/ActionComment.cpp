/*
 * Replaces the text's tokens while values are bound, then logs the result at the chosen level when
 * run.
 */
#include "qv/actions/actionlist/ActionComment.h"

#include "qv/core/QuelGame.h"

namespace QV {

void ActionComment::AssignValues(std::vector<ActionParameter>* parameters) {
    convertedText = QuelGame::ConvertTokens(commentText, 0, nullptr, parameters);
}

float ActionComment::Run() {
    // Empty text leaves no blank entry in the log, whatever the level.
    if (convertedText.empty()) return 0.0f;
    switch (qvLogType) {
        case QVLogType::AsInfo:
            Log(convertedText);
            break;
        case QVLogType::AsWarning:
            LogWarning(convertedText);
            break;
        case QVLogType::AsError:
            LogError(convertedText);
            break;
        case QVLogType::No:
            break;
    }
    return 0.0f;
}

}  // namespace QV
