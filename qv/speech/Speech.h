#pragma once
// One line that a character (or the narrator) is saying. The hub (Dialog) makes it and drives
// it twice a frame: UpdateInput in the update (skips, waits for a click) and UpdateDisplay late
// in the frame (scrolling, pauses, display time, end). The text is parsed once: tokens become
// gaps (timed or click waits, expression changes, custom token events) and rich-text tags are
// taken out and put back around the visible part. A plain object, owned by the hub.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/Color.h"
#include "qv/speech/RichTextTag.h"
#include "qv/speech/SpeechGap.h"
#include "qv/speech/SpeechMenuFilters.h"
#include "qv/variables/RuntimeVariables.h"

namespace engine {
class AudioClip;
class AudioSource;
class TextAsset;
}  // namespace engine

namespace QV {

class Char;
class Menu;
class SpeechLine;
class SpeechManager;

// How far an action list waiting for the line may go on while the line stays visible.
enum class ContinueState { None = 0, Pending = 1, Continued = 2 };
QV_ENUM_TABLE(ContinueState, {ContinueState::None, "None"}, {ContinueState::Pending, "Pending"},
              {ContinueState::Continued, "Continued"})

class Speech {
public:
    // The line's log record: also the plain text and the line ID the events report.
    SpeechLog log;
    // The text to show now, rich-text tags put back.
    std::string displayText;
    bool isBackground = false;
    // True from the start until the line has ended; the hub then removes it.
    bool isAlive = false;
    // A voice clip plays or played for this line.
    bool hasAudio = false;
    ContinueState continueState = ContinueState::None;
    // The speaker's talking animation is not (or no longer) driven by this line.
    bool noAnimation = false;
    // The next gap to reach; -1 without gaps.
    int gapIndex = -1;
    // Where the first "[continue]" or "[hold]" is; -1 when none is left to reach.
    int continueIndex = -1;
    std::vector<SpeechGap> speechGaps;
    float endTime = 0.0f;
    float continueTime = 0.0f;
    float minSkipTime = 0.0f;
    bool preventSkipping = false;
    bool usingRichText = false;
    engine::Ref<Char> speaker;
    bool isSkippable = false;
    bool pauseGap = false;
    // A "[hold]" line never ends by itself.
    bool holdForever = false;
    std::string originalText;
    float scrollAmount = 0.0f;
    float pauseEndTime = 0.0f;
    bool pauseIsIndefinite = false;
    engine::Ref<engine::AudioSource> audioSource;
    bool isRTL = false;
    std::vector<RichTextTagInstance> richTextTagInstances;
    // Characters of the plain text revealed (for right-to-left text, the first one revealed).
    int currentCharIndex = 0;
    float minDisplayTime = 0.0f;
    // The speaker's object name, its hotspot's name, or "Narrator".
    std::string realName;

    // A line as the hub starts it.
    Speech(Char* _speaker, const std::string& _message, int lineID, bool _isBackground,
           bool _noAnimation, bool _preventSkipping, engine::AudioClip* audioOverride = nullptr,
           engine::TextAsset* lipsyncOverride = nullptr);
    // A text-only line shown outside play: no speaker, audio or events.
    explicit Speech(const std::string& _message);
    // A line that is never shown: only its log record and plain text.
    Speech(Char* _speaker, const std::string& _message);
    ~Speech();
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    // The record of a line skipped as part of a cutscene skip, announced as skipped.
    static std::unique_ptr<Speech> CreateSkippedSpeech(Char* _speaker, const std::string& _message,
                                                       int lineID);

    void UpdateInput();
    void UpdateDisplay();
    // The options' speech volume on the speaker's voice.
    void UpdateVolume();

    void EndMessage(bool forceOff = false);
    void EndSpeechAudio();
    // Silences the speaker of this background line when another character starts speaking.
    void EndBackgroundSpeechAudio(Char* newSpeaker);

    std::string GetSpeaker(int languageNumber) const;
    engine::Color GetColour() const;
    Char* GetSpeakingCharacter() const { return speaker.get(); }
    bool IsPaused() const { return pauseGap; }
    bool IsScrolling() const { return CanScroll() && scrollAmount < 1.0f; }
    bool IsPlayingAudio() const;
    bool IsAnimating() const;
    bool IsBackgroundSpeech() const { return isBackground; }
    bool MenuCanShow(const Menu* menu) const;
    bool HasConditions(SpeechMenuLimit speechMenuLimit, SpeechMenuType speechMenuType,
                       const std::string& limitToCharacters,
                       SpeechProximityLimit speechProximityLimit,
                       float speechProximityDistance) const;
    bool HasPassedIndex(int indexToCheck) const;
    bool CanScroll() const;
    std::string ToString() const;

    // Starts the line again with a new text (nothing for an empty one).
    void ReplaceDisplayText(const std::string& newDisplayText, bool resetScrollAmount = true);
    void SetCharIndex(int charIndex);
    void StopScrolling();
    void ExtendTime();
    void SetPauseGap();
    void EndPause();

    float TimeRemaining() const { return endTime; }
    void TimeRemaining(float value) { endTime = value; }
    const std::string& SpeakerName() const { return log.speakerName; }
    int LineID() const { return log.lineID; }
    const std::string& FullText() const { return log.fullText; }
    const QV::SpeechLine* SpeechLine() const;
    int CurrentCharIndex() const { return currentCharIndex; }
    const std::string& OriginalText() const { return originalText; }

    // The visible part of the plain text up to (or, right to left, from) a character index,
    // with the rich-text tags around it; written into `out`.
    void GetTextPortion(int index, std::string& out) const;

private:
    const SpeechManager& Settings() const;
    void AssignSpeaker(Char* _speaker, bool clearExpression);
    void AssignAudioClip(engine::AudioClip* audioClip);
    void StartLipSync(engine::TextAsset* lipsyncOverride);
    void InitSpeech(const std::string& _message, bool resetScrollAmount);
    std::u32string DetermineGaps(std::u32string text, bool askForReplacements);
    std::u32string DetermineRichTextTags(std::u32string text);
    float DisplayLength(bool subtractWaits) const;
    bool SkipSpeechInput() const;
    void ConsumeClick() const;
    bool GapAhead() const;
    void ShowUpToGap(const SpeechGap& gap);
    void ShowFullText();
    void SkipWhileScrolling();
    void SkipToEnd();
    void StopSpeaker();
    void SetSpeakerExpression(int expressionID);
    bool UpdateScrolling(float dt);
    void UpdateWithoutScrolling(float dt);
    void EndTest();
    void RaiseSpeechEvent(void (*call)(Speech*, Char*, const std::string&, int));

    struct TagEdge {
        int position;
        bool closing;
        int instance;
    };
    void OrderTagEdges();

    // The plain text as characters, and each character's byte offset in log.fullText.
    std::u32string plain_;
    std::vector<size_t> plainOffsets_;
    std::vector<TagEdge> tagEdges_;
    bool showingFullText_ = false;
};

}  // namespace QV
