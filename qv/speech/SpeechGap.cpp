/*
 * Builds each kind of gap by setting only the fields that kind needs; the rest keep their
 * defaults, such as -1 for no expression.
 */
#include "qv/speech/SpeechGap.h"

#include "qv/core/EventManager.h"

namespace QV {

SpeechGap SpeechGap::Timed(int index, float waitTime) {
    SpeechGap gap;
    gap.characterIndex = index;
    gap.waitTime = waitTime;
    return gap;
}

SpeechGap SpeechGap::Indefinite(int index) {
    SpeechGap gap;
    gap.characterIndex = index;
    gap.pauseIsIndefinite = true;
    return gap;
}

SpeechGap SpeechGap::Expression(int index, int expressionID) {
    SpeechGap gap;
    gap.characterIndex = index;
    gap.expressionID = expressionID;
    return gap;
}

SpeechGap SpeechGap::Token(int index, std::string tokenKey, std::string tokenValue) {
    SpeechGap gap;
    gap.characterIndex = index;
    // Replaces the default of -1, which would mark the gap as not timed.
    gap.waitTime = 0.0f;
    gap.tokenKey = std::move(tokenKey);
    gap.tokenValue = std::move(tokenValue);
    return gap;
}

void SpeechGap::CallEvent(Speech* speech) const {
    // Timed, Indefinite and Expression leave the value empty, so their gaps raise nothing here.
    if (!tokenValue.empty()) EventManager::Call_OnSpeechToken(speech, tokenKey, tokenValue);
}

}  // namespace QV
