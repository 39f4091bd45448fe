#pragma once
// A point in a line's plain text where the line does something: pauses for some seconds or
// until a click, changes the speaker's expression, or raises a custom token event.

#include <string>

namespace QV {

class Speech;

struct SpeechGap {
    int characterIndex = 0;
    // Seconds; -1 for gaps that are not timed.
    float waitTime = -1.0f;
    bool pauseIsIndefinite = false;
    int expressionID = -1;
    std::string tokenKey;
    std::string tokenValue;

    static SpeechGap Timed(int index, float waitTime);
    static SpeechGap Indefinite(int index);
    static SpeechGap Expression(int index, int expressionID);
    // A custom token: timed with 0 seconds.
    static SpeechGap Token(int index, std::string tokenKey, std::string tokenValue);

    // Raises the token event when the gap carries a value.
    void CallEvent(Speech* speech) const;
};

}  // namespace QV
