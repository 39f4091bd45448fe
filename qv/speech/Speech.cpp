/*
 * Plays one line of speech from its raw message to its end. Construction settles the speaker and
 * reading direction, starts the voice, then has InitSpeech cut tokens and tags out of the text and
 * set the timers, in that order because each step reads what the one before it left. UpdateDisplay
 * then spends the timers and reveals the text up to the next gap, while UpdateInput turns clicks
 * into ended pauses or skips, and both finish a line through EndMessage. Gaps, tags and the scroll
 * position are character indices into plain_, which plainOffsets_ turns into byte positions in
 * log.fullText, so these three must change together.
 */
#include "qv/speech/Speech.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/formats/Utf8.h"
#include "engine/math/MathTypes.h"
#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/Menu.h"
#include "qv/save/Options.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/FacialAnimationIntegration.h"
#include "qv/speech/LipSyncKitIntegration.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

namespace {

// Compares at most the characters left after i, so a token longer than the rest is simply unequal.
// i must not be past the end of the text, or compare throws.
bool StartsAt(const std::u32string& text, size_t i, std::u32string_view token) {
    return text.compare(i, token.size(), token) == 0;
}

std::string ObjectName(const Char* character) {
    if (!character) return "Narrator";
    return character->gameObject() ? character->gameObject()->name : character->name;
}

// "[wait:1.5]" reads its seconds with "." whatever the device's number culture; anything
// unreadable counts as 0.
float ParseSeconds(std::u32string_view value) {
    std::string text = engine::Utf32ToUtf8(value);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return 0.0f;
    const auto last = text.find_last_not_of(" \t");
    std::string_view number(text.data() + first, last - first + 1);
    // from_chars accepts no leading plus sign, so one is dropped: "+2" reads as 2.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    float seconds = 0.0f;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
    // The number must use up the whole trimmed text: " 1.5 " gives 1.5, but "1.5s" stops at the s
    // and counts as 0.
    if (ec != std::errc() || ptr != number.data() + number.size()) return 0.0f;
    return seconds;
}

// A name in a ";"-separated list (the list counts as wrapped in ";").
bool ListNames(const std::string& list, const std::string& name) {
    // Looks at each occurrence until one fills a whole item. Searching "Annabel;Ann" for "Ann",
    // the hit at 0 fails because an "a" follows it, and the hit at 8 starts after ";" and ends the
    // list. Case and spaces count, so "Bob; Ann" does not hold "Ann".
    size_t at = list.find(name);
    while (at != std::string::npos) {
        const bool startsItem = at == 0 || list[at - 1] == ';';
        const size_t end = at + name.size();
        const bool endsItem = end == list.size() || list[end] == ';';
        if (startsItem && endsItem) return true;
        at = list.find(name, at + 1);
    }
    return false;
}

const std::vector<std::string>& EventTokenKeys() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<std::string> none;
    const Dialog* dialog = KickStarter::dialog();
    return dialog ? dialog->speechEventTokenKeys : none;
}

const std::vector<std::string>& RichTextTagNames() {
    const Dialog* dialog = KickStarter::dialog();
    return dialog ? dialog->richTextTags : Dialog::DefaultRichTextTags();
}

}  // namespace

// ---- Construction ----

Speech::Speech(Char* _speaker, const std::string& _message, int lineID, bool _isBackground,
               bool _noAnimation, bool _preventSkipping, engine::AudioClip* audioOverride,
               engine::TextAsset* lipsyncOverride) {
    // The raw message stands here until InitSpeech replaces it with the text without tokens. A
    // warning from AssignAudioClip therefore quotes the raw form, while lip syncing, started
    // later, gets the stripped one.
    log.fullText = _message;
    log.lineID = lineID;
    // The direction has to be known before InitSpeech, which sorts the gaps by it and may already
    // cut out a first portion of text.
    if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
        isRTL = languages->LanguageReadsRightToLeft(
            languages->LanguageNameToIndex(Options::GetLanguageName()));
    }
    isBackground = _isBackground;
    preventSkipping = _preventSkipping;
    AssignSpeaker(_speaker, true);
    // Set before the voice is assigned, because AssignAudioClip reads noAnimation to decide
    // whether facial animation starts with the clip.
    if (_speaker) noAnimation = _noAnimation;

    const SpeechManager& settings = Settings();
    if (CanScroll() && settings.textScrollSpeed <= 0.0f) {
        QVDebug::LogWarning(
            "Text Scroll Speed must be greater than zero - please amend your Speech Manager");
    }
    // The voice comes first: the display time depends on it.
    if (audioOverride) {
        // An override takes the place of the lookup by line ID. If the lookup yields no clip,
        // AssignAudioClip returns at once and the line is timed as a silent one.
        AssignAudioClip(audioOverride);
    } else if (lineID >= 0 && !log.speakerName.empty() && settings.searchAudioFiles) {
        if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
            AssignAudioClip(languages->GetSpeechAudioClip(lineID, speaker.get()));
        }
    }
    InitSpeech(_message, true);
    // Follows InitSpeech because the shapes are generated from the stripped log.fullText, and
    // follows the voice because they may need the clip held by audioSource.
    if (speaker && !noAnimation) StartLipSync(lipsyncOverride);

    RaiseSpeechEvent(&EventManager::Call_OnStartSpeech);
    if (CanScroll()) RaiseSpeechEvent(&EventManager::Call_OnStartSpeechScroll);
}

Speech::Speech(const std::string& _message) {
    // Parses a text with no speaker, voice or timers. Custom tokens are cut out without asking for
    // replacements, [expression:...] stays in the text because it needs a speaker, and rich text
    // tags are taken out of plain_ whatever the scroll settings say.
    std::u32string text = DetermineGaps(engine::Utf8ToUtf32(_message), false);
    log.textWithRichTextTags = engine::Utf32ToUtf8(text);
    plain_ = DetermineRichTextTags(std::move(text));
    plainOffsets_ = engine::Utf8Offsets(plain_);
    OrderTagEdges();
    log.fullText = engine::Utf32ToUtf8(plain_);
    displayText = log.textWithRichTextTags;
}

Speech::Speech(Char* _speaker, const std::string& _message) {
    // Keeps the message exactly as written, tokens and tags included, and leaves the speaker's
    // expression alone. CreateSkippedSpeech uses this for a line that is reported but not played.
    log.fullText = _message;
    AssignSpeaker(_speaker, false);
    plain_ = engine::Utf8ToUtf32(_message);
    plainOffsets_ = engine::Utf8Offsets(plain_);
    displayText = _message;
}

Speech::~Speech() {
    // A later line may have become the character's active speech, so the pointer is cleared only
    // while it still names this object. Without this the character would keep a dangling pointer.
    if (Char* character = speaker.get(); character && character->activeSpeech == this) {
        character->activeSpeech = nullptr;
    }
}

std::unique_ptr<Speech> Speech::CreateSkippedSpeech(Char* _speaker, const std::string& _message,
                                                    int lineID) {
    auto speech = std::make_unique<Speech>(_speaker, _message);
    // The ID goes in before the event, so that handlers can tell which line was skipped. The
    // caller owns the returned speech.
    speech->log.lineID = lineID;
    EventManager::Call_OnSkipSpeech(speech.get(), false);
    return speech;
}

const SpeechManager& Speech::Settings() const {
    return SpeechManager::Current();
}

void Speech::AssignSpeaker(Char* _speaker, bool clearExpression) {
    speaker = _speaker;
    realName.clear();
    if (!_speaker) {
        realName = log.speakerName = "Narrator";
        return;
    }
    realName = log.speakerName = ObjectName(_speaker);
    // Here the two names part: for the active player log.speakerName becomes "Player", while
    // realName, which replaces [speaker] in the text, stays the object's name. A Hotspot name
    // found below overrides both.
    if (_speaker->IsPlayer() && _speaker->IsActivePlayer() && !Settings().usePlayerRealName) {
        log.speakerName = "Player";
    }
    const Hotspot* hotspot = _speaker->GetComponent<Hotspot>();
    if (hotspot && !hotspot->hotspotName.empty()) realName = log.speakerName = hotspot->hotspotName;
    if (clearExpression && Settings().resetExpressionsEachLine) _speaker->ClearExpression();
}

void Speech::AssignAudioClip(engine::AudioClip* audioClip) {
    // No clip means no change: hasAudio and the current source stay as they were.
    if (!audioClip) return;
    audioSource = nullptr;
    if (Char* character = speaker.get()) {
        if (!noAnimation && Settings().lipSyncMode == LipSyncMode::FacialAnimationKit) {
            FacialAnimationIntegration::Play(
                character, log.speakerName + std::to_string(log.lineID), audioClip);
        }
        if (character->speechAudioSource) {
            audioSource = character->speechAudioSource;
            character->SetSpeechVolume(Options::GetSpeechVolume());
        } else {
            QVDebug::LogWarning(ObjectName(character) + " has no audio source component!",
                                character);
        }
    } else {
        Dialog* dialog = KickStarter::dialog();
        audioSource = dialog ? dialog->GetNarratorAudioSource() : nullptr;
        if (!audioSource) {
            QVDebug::LogWarning("Cannot play audio for speech line '" + log.fullText +
                                "' as there is no audio source - assign a new 'Default Sound' in "
                                "the Scene Manager.");
        }
    }
    // hasAudio is set only once a source has taken the clip; without one the line falls back to
    // the timing of a silent line. Looping is turned off because the line waits for the source to
    // stop playing before it counts down to its end.
    if (engine::AudioSource* source = audioSource.get()) {
        source->clip = audioClip;
        source->loop = false;
        source->Play();
        hasAudio = true;
    }
}

void Speech::StartLipSync(engine::TextAsset* lipsyncOverride) {
    // The character is used below without a null check, so this may be called only for a line with
    // a speaker, as the constructor does.
    Char* character = speaker.get();
    const LipSyncMode mode = Settings().lipSyncMode;
    switch (mode) {
        case LipSyncMode::FromSpeechText:
        case LipSyncMode::ReadPamelaFile:
        case LipSyncMode::ReadSapiFile:
        case LipSyncMode::ReadPapagayoFile:
        case LipSyncMode::AudioLipSync2D:
            if (Dialog* dialog = KickStarter::dialog()) {
                engine::AudioClip* clip = audioSource ? audioSource->clip.get() : nullptr;
                character->StartLipSync(dialog->GenerateLipSyncShapes(
                    mode, log.lineID, character, Options::GetVoiceLanguageName(), log.fullText,
                    lipsyncOverride, clip));
            }
            break;
        case LipSyncMode::LipSyncKit:
            if (engine::AudioSource* source = LipSyncKitIntegration::Play(
                    character, log.lineID, Options::GetVoiceLanguageName())) {
                // The integration supplies its own source, and from here on UpdateDisplay watches
                // that one to learn when the voice has stopped.
                audioSource = source;
                hasAudio = true;
            }
            break;
        case LipSyncMode::Off:
        // This mode was already started along with the clip in AssignAudioClip, so all that is
        // left is to clear the character's own lip sync flag.
        case LipSyncMode::FacialAnimationKit:
            character->isLipSyncing = false;
            break;
    }
}

// ---- Text, gaps and display time ----

void Speech::InitSpeech(const std::string& _message, bool resetScrollAmount) {
    // ReplaceDisplayText also comes through here in the middle of a line, so everything derived
    // from the old text is reset first. The voice and continueState are kept, and the scroll
    // position too unless its reset is asked for.
    gapIndex = -1;
    continueIndex = -1;
    speechGaps.clear();
    endTime = continueTime = minSkipTime = minDisplayTime = pauseEndTime = 0.0f;
    currentCharIndex = 0;
    usingRichText = isSkippable = pauseGap = holdForever = pauseIsIndefinite = false;
    if (resetScrollAmount) scrollAmount = 0.0f;
    richTextTagInstances.clear();
    showingFullText_ = false;

    // Keeps the first message, so later replacements of the text do not overwrite it.
    if (originalText.empty()) originalText = _message;
    std::string text = _message;
    // The search goes on behind the inserted name, so a name that itself contains "[speaker]"
    // cannot make this loop forever.
    for (size_t at = text.find("[speaker]"); at != std::string::npos;
         at = text.find("[speaker]", at + realName.size())) {
        text.replace(at, 9, realName);
    }
    // Gaps come before tags: their positions are first counted with the tags still in the text,
    // and DetermineRichTextTags then moves them left as it removes each tag.
    std::u32string chars = DetermineGaps(engine::Utf8ToUtf32(text), true);
    log.textWithRichTextTags = engine::Utf32ToUtf8(chars);
    // Without scrolling the tags stay in plain_. They then count as characters in gap positions,
    // and usingRichText stays false, so portions are copied as they are.
    plain_ = CanScroll() ? DetermineRichTextTags(std::move(chars)) : std::move(chars);
    plainOffsets_ = engine::Utf8Offsets(plain_);
    OrderTagEdges();
    gapIndex = speechGaps.empty() ? -1 : 0;

    const SpeechManager& settings = Settings();
    const float factor = settings.screenTimeFactor;
    if (hasAudio || (CanScroll() && !settings.scrollingTextFactorsLength)) {
        // With a voice, or with scrolling that does not factor in the length, this is the time the
        // line lingers afterwards, since UpdateDisplay starts to count it once the voice stops or
        // the reveal is done. A factor of 0.5 gives 2.5 seconds.
        endTime = std::max(5.0f * factor, 0.1f);
    } else {
        // One character is worth one factor of time, less the waits, which are added by the pauses
        // themselves. With a factor of 0.1, 40 characters and one [wait:2] give (40 - 2) * 0.1 =
        // 3.8 seconds. Waits that outweigh the characters make the length negative, which ends up
        // as the minimum of 0.1.
        const float n = DisplayLength(true);
        endTime = std::max((n < 0.0f ? 0.1f : n) * factor, 0.1f);
    }

    // Must be set before the first GetTextPortion below, which cuts its bytes out of log.fullText.
    log.fullText = engine::Utf32ToUtf8(plain_);
    if (CanScroll()) {
        displayText = " ";
    } else {
        if (GapAhead()) {
            GetTextPortion(speechGaps.front().characterIndex, displayText);
        } else {
            displayText = log.fullText;
        }
        if (continueIndex >= 1 && !plain_.empty()) {
            // The continue point gets its share of the display time: at character 10 of 40 in a 4
            // second line it comes after 1 second. This uses endTime before the subtitle sync
            // below may shorten it.
            continueTime =
                endTime * static_cast<float>(continueIndex) / static_cast<float>(plain_.size());
        }
    }

    isAlive = true;
    isSkippable = true;
    // Two separate floors: minSkipTime blocks skip input, while minDisplayTime keeps EndTest from
    // ending the line even after endTime has run out.
    minSkipTime = settings.skipThresholdTime;
    minDisplayTime = std::max(settings.minimumDisplayTime, 0.0f);

    if (hasAudio && settings.syncSubtitlesToAudio) {
        const bool keptByInput = !isBackground && (settings.displayForever ||
                                                   (!speaker && settings.displayNarrationForever));
        if (!keptByInput) {
            // endTime is not counted while the voice plays, so 0.1 here takes the subtitle away a
            // tenth of a second after the voice stops. Lines that stay until input keep their
            // normal times.
            endTime = 0.1f;
            minDisplayTime = 0.0f;
        }
    }
    if (endTime <= 0.0f) EndMessage(false);
}

std::u32string Speech::DetermineGaps(std::u32string text, bool askForReplacements) {
    speechGaps.clear();
    continueIndex = -1;
    if (text.empty()) return text;

    std::vector<std::u32string> customPrefixes;
    const std::vector<std::string>& keys = EventTokenKeys();
    for (const std::string& key : keys) {
        customPrefixes.push_back(key.empty() ? std::u32string()
                                             : engine::Utf8ToUtf32("[" + key + ":"));
    }

    // Tokens are handled leftmost first and the scan starts again after each one; a custom
    // token's replacement is never scanned again, so a reply that holds a token cannot loop.
    size_t floor = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != U'[') {
            ++i;
            continue;
        }
        // Handled tokens to the left are already cut out, so this is the position in the stripped
        // text: "Hi [wait:1]there" becomes "Hi there" with a gap at 3.
        const int at = static_cast<int>(i);
        // Staying at npos means that no complete token starts here. A token without its closing
        // bracket therefore remains in the text as ordinary characters.
        size_t end = std::u32string::npos;  // one past the token, once one matches here
        if (StartsAt(text, i, U"[continue]")) {
            continueIndex = at;
            end = i + 10;
        } else if (StartsAt(text, i, U"[hold]")) {
            // A hold also serves as a continue point, but does not move one already found. A
            // [continue] further right does replace the position set here.
            if (continueIndex < 0) continueIndex = at;
            holdForever = true;
            end = i + 6;
        } else if (speaker && StartsAt(text, i, U"[expression:")) {
            const size_t close = text.find(U']', i + 12);
            if (close != std::u32string::npos) {
                const std::string label = engine::Utf32ToUtf8(text.substr(i + 12, close - i - 12));
                const int expressionID = speaker->GetExpressionID(label);
                if (expressionID < 0) {
                    // A wrong name would otherwise hold the line for a click.
                    QVDebug::LogWarning("The speech token '[expression:" + label +
                                            "]' names no expression of " +
                                            ObjectName(speaker.get()) + " - it is ignored.",
                                        speaker.get());
                } else {
                    speechGaps.push_back(SpeechGap::Expression(at, expressionID));
                }
                // The token is removed whether or not its name was known; an unknown one merely
                // leaves no gap behind.
                end = close + 1;
            }
        } else if (StartsAt(text, i, U"[wait]")) {
            speechGaps.push_back(SpeechGap::Indefinite(at));
            end = i + 6;
        } else if (StartsAt(text, i, U"[wait:")) {
            const size_t close = text.find(U']', i + 6);
            if (close != std::u32string::npos) {
                speechGaps.push_back(SpeechGap::Timed(
                    at, ParseSeconds(std::u32string_view(text).substr(i + 6, close - i - 6))));
                end = close + 1;
            }
        } else {
            bool replaced = false;
            for (size_t k = 0; k < keys.size() && !replaced; ++k) {
                const std::u32string& prefix = customPrefixes[k];
                if (prefix.empty() || !StartsAt(text, i, prefix)) continue;
                const size_t close = text.find(U']', i + prefix.size());
                if (close == std::u32string::npos) continue;
                const std::string key = keys[k];
                const std::string value =
                    engine::Utf32ToUtf8(text.substr(i + prefix.size(), close - i - prefix.size()));
                // The gap is recorded even when no replacement is asked for, at the place where
                // the token stood, so that its event can fire when the display gets there.
                speechGaps.push_back(SpeechGap::Token(at, key, value));
                const std::u32string replacement =
                    askForReplacements
                        ? engine::Utf8ToUtf32(
                              EventManager::Call_OnRequestSpeechTokenReplacement(this, key, value))
                        : std::u32string();
                text.replace(i, close + 1 - i, replacement);
                // Scanning resumes behind the reply: "A[name:x]B" answered with "Bob" becomes
                // "ABobB", and the floor is 1 + 3 = 4, the final B.
                floor = i + replacement.size();
                replaced = true;
            }
            if (replaced) {
                i = floor;
                continue;
            }
        }
        if (end == std::u32string::npos) {
            ++i;
            continue;
        }
        text.erase(i, end - i);
        i = floor;
    }

    if (speechGaps.size() >= 2) {
        // Gaps must lie in the order the reveal meets them, since gapIndex just counts up: rising
        // for left to right, falling for right to left. The sort is stable so that tokens at the
        // same position act in the order they were written.
        std::stable_sort(speechGaps.begin(), speechGaps.end(),
                         [rtl = isRTL](const SpeechGap& a, const SpeechGap& b) {
                             return rtl ? a.characterIndex > b.characterIndex
                                        : a.characterIndex < b.characterIndex;
                         });
    }
    return text;
}

std::u32string Speech::DetermineRichTextTags(std::u32string text) {
    struct Kind {
        RichTextTag tag;
        std::u32string open;
        std::u32string close;
    };
    std::vector<Kind> kinds;
    std::vector<std::string> seen;
    for (const std::string& name : RichTextTagNames()) {
        // A name listed twice would produce the same tag twice, so repeats and empty names are
        // left out.
        if (name.empty() || std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        RichTextTag tag(name);
        kinds.push_back({tag, engine::Utf8ToUtf32(tag.openTag), engine::Utf8ToUtf32(tag.closeTag)});
    }

    // A removed tag moves every later gap, and the continue point, left by its length.
    auto shiftLeft = [this](size_t i, size_t length) {
        for (SpeechGap& gap : speechGaps) {
            // A gap exactly at the tag's position stays put, as the text after the tag moves up to
            // it. A gap at 10 behind a 3-character tag at 4 moves to 7.
            if (gap.characterIndex > static_cast<int>(i))
                gap.characterIndex -= static_cast<int>(length);
        }
        if (continueIndex > static_cast<int>(i)) continueIndex -= static_cast<int>(length);
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != U'<') {
            ++i;
            continue;
        }
        bool removed = false;
        for (const Kind& kind : kinds) {
            if (StartsAt(text, i, kind.open)) {
                // The opening tag is matched by its beginning and runs to the next ">", so
                // whatever it carries in between is kept in openText and comes back when portions
                // are built. Without a ">" it stays in the text.
                const size_t close = text.find(U'>', i);
                if (close == std::u32string::npos) continue;
                const size_t length = close - i + 1;
                RichTextTagInstance instance;
                instance.startIndex = static_cast<int>(i);
                instance.openText = engine::Utf32ToUtf8(text.substr(i, length));
                instance.closeText = kind.tag.closeTag;
                text.erase(i, length);
                shiftLeft(i, length);
                richTextTagInstances.push_back(std::move(instance));
                usingRichText = true;
                removed = true;
                break;
            }
            if (StartsAt(text, i, kind.close)) {
                text.erase(i, kind.close.size());
                shiftLeft(i, kind.close.size());
                for (auto it = richTextTagInstances.rbegin(); it != richTextTagInstances.rend();
                     ++it) {
                    // An instance counts as open while IsValid is false, and setting its end
                    // closes it. OrderTagEdges and GetTextPortion pass over instances that are not
                    // valid.
                    if (!it->IsValid() && it->closeText == kind.tag.closeTag)
                        it->endIndex = static_cast<int>(i);
                }
                removed = true;
                break;
            }
        }
        i = removed ? 0 : i + 1;
    }
    return text;
}

// The plain length without the token prefixes left in it, less the positive waits.
float Speech::DisplayLength(bool subtractWaits) const {
    static const std::u32string_view kPrefixes[] = {U"[var:",      U"[localvar:",   U"[wait:",
                                                    U"[continue:", U"[expression:", U"[paramlabel:",
                                                    U"[param:"};
    std::u32string text = plain_;
    for (std::u32string_view prefix : kPrefixes) {
        // Only the prefix is erased, so the value and bracket still count: "[var:12]" adds 3
        // characters. The search repeats from the same position because the erase moved the
        // following text there.
        for (size_t at = text.find(prefix); at != std::u32string::npos;
             at = text.find(prefix, at)) {
            text.erase(at, prefix.size());
        }
    }
    float n = static_cast<float>(text.size());
    if (subtractWaits) {
        for (const SpeechGap& gap : speechGaps) {
            if (gap.waitTime > 0.0f) n -= gap.waitTime;
        }
    }
    return n;
}

// The tag edges in the order they appear in the text: at one position the closing tags come
// first (inner before outer), then the opening ones (outer before inner).
void Speech::OrderTagEdges() {
    tagEdges_.clear();
    for (size_t i = 0; i < richTextTagInstances.size(); ++i) {
        const RichTextTagInstance& instance = richTextTagInstances[i];
        if (!instance.IsValid()) continue;
        tagEdges_.push_back({instance.endIndex, true, static_cast<int>(i)});
        tagEdges_.push_back({instance.startIndex, false, static_cast<int>(i)});
    }
    std::sort(tagEdges_.begin(), tagEdges_.end(), [](const TagEdge& a, const TagEdge& b) {
        if (a.position != b.position) return a.position < b.position;
        if (a.closing != b.closing) return a.closing;
        // Instances are numbered in the order their tags were found, so at one position the higher
        // number is the inner tag. It has to close first and open last, or the markup would cross
        // over.
        return a.closing ? a.instance > b.instance : a.instance < b.instance;
    });
}

// Rebuilds out as valid markup for the part visible at a character index. For "Hello" at index 2,
// left to right gives "He" and right to left gives "llo". With bold over characters 2 to 5 of
// "abcdef", index 4 copies "ab", opens bold, copies "cd" and closes bold again, so a cut never
// leaves a tag open.
void Speech::GetTextPortion(int index, std::string& out) const {
    const int length = static_cast<int>(plain_.size());
    const std::string& full = log.fullText;
    // Left to right the first `index` characters show; right to left those from `index` on.
    const int from = isRTL ? std::clamp(index, 0, length) : 0;
    const int to = isRTL ? length : std::min(index, length);
    out.clear();
    if (!isRTL && index <= 0) return;
    auto copyText = [&](int a, int b) {
        // Positions count characters while the text is UTF-8, so both ends go through the byte
        // offsets; a cut cannot fall inside a character of several bytes. The offsets need an
        // entry for the end of the text too.
        out.append(full, plainOffsets_[static_cast<size_t>(a)],
                   plainOffsets_[static_cast<size_t>(b)] - plainOffsets_[static_cast<size_t>(a)]);
    };
    if (!usingRichText) {
        copyText(from, to);
        return;
    }
    // Tags still open where the visible part starts open again there.
    for (const RichTextTagInstance& instance : richTextTagInstances) {
        // A tag that ends exactly at the start is opened as well, because the loop below still
        // writes its closing edge at that position.
        if (instance.IsValid() && instance.startIndex < from && instance.endIndex >= from) {
            out += instance.openText;
        }
    }
    int copied = from;
    for (const TagEdge& edge : tagEdges_) {
        if (edge.position < from) continue;
        if (edge.position > to) break;
        copyText(copied, edge.position);
        copied = edge.position;
        const RichTextTagInstance& instance =
            richTextTagInstances[static_cast<size_t>(edge.instance)];
        out += edge.closing ? instance.closeText : instance.openText;
    }
    copyText(copied, to);
    // Tags open where the visible part ends close there.
    for (auto it = richTextTagInstances.rbegin(); it != richTextTagInstances.rend(); ++it) {
        // The loop above has already written edges lying exactly at the end. Tags opened there
        // therefore need closing here, and those ending there must not be closed twice. Going
        // backwards closes the inner tags first.
        if (it->IsValid() && it->startIndex <= to && it->endIndex > to) out += it->closeText;
    }
}

// ---- Frame by frame ----

bool Speech::GapAhead() const {
    // gapIndex is -1 for a line without gaps and equals the list's size once all of them are
    // passed; both mean that nothing is ahead.
    return gapIndex >= 0 && gapIndex < static_cast<int>(speechGaps.size());
}

void Speech::ShowUpToGap(const SpeechGap& gap) {
    GetTextPortion(gap.characterIndex, displayText);
    currentCharIndex = gap.characterIndex;
    showingFullText_ = false;
}

void Speech::ShowFullText() {
    // The flag saves building the full text again each frame. Code that puts a shorter portion in
    // displayText has to clear it, or the rest would not appear.
    if (showingFullText_) return;
    GetTextPortion(isRTL ? 0 : static_cast<int>(plain_.size()), displayText);
    showingFullText_ = true;
}

void Speech::UpdateDisplay() {
    const float dt = engine::Time::deltaTime();
    if (minSkipTime > 0.0f) minSkipTime -= dt;
    if (minDisplayTime > 0.0f) minDisplayTime -= dt;
    if (pauseEndTime > 0.0f) pauseEndTime -= dt;

    // The frame in which a pause ends takes nothing off endTime, so the waiting does not eat into
    // the display time.
    bool countTime = true;
    if (pauseGap) {
        // During a pause neither endTime nor the scroll moves. The skip and minimum display timers
        // above do go on.
        if (pauseIsIndefinite || pauseEndTime > 0.0f) return;
        EndPause();
        countTime = false;
    }
    const engine::AudioSource* source = audioSource.get();
    // A source that is gone counts as stopped too, so the line can still run out instead of
    // waiting for it.
    const bool audioStopped = hasAudio && !(source && source->isPlaying());
    if (countTime) {
        if (hasAudio) {
            if (audioStopped) {
                endTime -= dt;
                if (!source) {
                    QVDebug::LogWarning("No audio source found to play speech for " +
                                            ObjectName(speaker.get()) +
                                            " - has their Speech audio source been assigned?",
                                        speaker.get());
                }
            }
        } else if (!IsScrolling()) {
            endTime -= dt;
        }
    }
    // At a time scale of 0 a silent source does not have to mean that the voice is over, so the
    // character's talking is left as it is until time runs again.
    if (audioStopped && engine::Time::timeScale() > 0.0f && speaker && speaker->isTalking()) {
        speaker->StopSpeaking();
        noAnimation = true;
    }

    if (CanScroll()) {
        if (scrollAmount < 1.0f) {
            // Skips EndTest for this frame, so a line that has just reached a gap or its continue
            // point is not ended there.
            if (UpdateScrolling(dt)) return;
        } else {
            ShowFullText();
        }
    } else {
        UpdateWithoutScrolling(dt);
    }
    EndTest();
}

// True when the line reached a gap or its continue point: nothing more this frame.
bool Speech::UpdateScrolling(float dt) {
    const int length = static_cast<int>(plain_.size());
    if (length == 0) {
        // Nothing to reveal: the line is shown in full at once.
        StopScrolling();
        return false;
    }
    // The length only turns characters into a share of the text, so the pace is half the scroll
    // speed in characters per second. At speed 50 and 0.02 seconds a frame, a text of 100
    // characters gains 0.005, half a character, which makes 25 a second.
    scrollAmount += Settings().textScrollSpeed * dt * 0.5f / static_cast<float>(length);
    if (scrollAmount >= 1.0f) StopScrolling();

    const float revealed = isRTL ? (1.0f - scrollAmount) : scrollAmount;
    const int index = static_cast<int>(revealed * static_cast<float>(length));
    // currentCharIndex starts at 0, so without the first test index 0 would look unchanged and not
    // be drawn.
    if (index == 0 || index != currentCharIndex) {
        currentCharIndex = index;
        const size_t before = displayText.size();
        GetTextPortion(index, displayText);
        showingFullText_ = false;
        // The scroll sound is for lines without a voice, and only for frames in which the shown
        // text grew.
        if (!hasAudio && displayText.size() > before) {
            if (Dialog* dialog = KickStarter::dialog()) dialog->PlayScrollAudio(speaker.get());
        }
    }
    auto reached = [this, index](int at) { return isRTL ? index <= at : index >= at; };
    if (GapAhead() && reached(speechGaps[static_cast<size_t>(gapIndex)].characterIndex)) {
        // One step can jump past a gap, so the text is cut back to it and SetPauseGap moves the
        // scroll there too. With a gap at 40 in 100 characters, a frame that lands on 43 shows 40
        // and resumes from 0.4.
        GetTextPortion(speechGaps[static_cast<size_t>(gapIndex)].characterIndex, displayText);
        SetPauseGap();
        return true;
    }
    if (continueIndex >= 0 && reached(continueIndex)) {
        // Cleared so that the point triggers once. The state moves on only from None, so a line
        // that was already continued is not set back to Pending.
        continueIndex = -1;
        if (continueState == ContinueState::None) continueState = ContinueState::Pending;
        return true;
    }
    return false;
}

void Speech::UpdateWithoutScrolling(float dt) {
    while (GapAhead() && !pauseGap) {
        const SpeechGap gap = speechGaps[static_cast<size_t>(gapIndex)];
        ShowUpToGap(gap);
        // Gaps that merely change the expression are applied without a pause, so several can pass
        // in one frame. Other gaps set pauseGap, which ends the loop.
        if (gap.waitTime < 0.0f && !gap.pauseIsIndefinite && gap.expressionID >= 0) {
            SetSpeakerExpression(gap.expressionID);
            ++gapIndex;
            continue;
        }
        SetPauseGap();
    }
    if (!GapAhead()) {
        if (!showingFullText_) {
            displayText = log.fullText;
            showingFullText_ = true;
        }
    }
    if (continueIndex >= 0 && continueTime > 0.0f) {
        continueTime -= dt;
        if (continueTime <= 0.0f && continueState == ContinueState::None) {
            continueState = ContinueState::Pending;
        }
    }
}

void Speech::EndTest() {
    // Both timers have to run out, so a very short text still stays up for the minimum display
    // time.
    if (endTime > 0.0f || minDisplayTime > 0.0f) return;
    const SpeechManager& settings = Settings();
    if (settings.displayForever) {
        // Lines set to stay forever wait for input, except background ones, which end by their
        // timers. A line that stays can still have its talking animation stopped.
        if (isBackground) {
            EndMessage(false);
        } else if (!IsPlayingAudio() && !settings.playAnimationForever && speaker &&
                   speaker->isTalking()) {
            speaker->StopSpeaking();
            noAnimation = true;
        }
    } else if (!speaker && settings.displayNarrationForever) {
        // Narration stays until it is skipped.
    } else {
        EndMessage(false);
    }
}

void Speech::SetPauseGap() {
    if (!GapAhead()) return;
    // A token handler may change the line: work on a copy of the gap.
    const SpeechGap gap = speechGaps[static_cast<size_t>(gapIndex)];
    const int length = static_cast<int>(plain_.size());
    const float amount =
        length > 0 ? static_cast<float>(gap.characterIndex) / static_cast<float>(length) : 1.0f;
    // Puts the scroll exactly on the gap, so the reveal resumes there: gap 10 of 40 gives 0.25, or
    // 0.75 right to left, where the index falls as the scroll rises.
    scrollAmount = isRTL ? 1.0f - amount : amount;
    pauseGap = true;
    if (gap.pauseIsIndefinite) {
        pauseEndTime = 0.0f;
        pauseIsIndefinite = true;
    } else if (gap.waitTime >= 0.0f) {
        pauseEndTime = gap.waitTime;
        gap.CallEvent(this);
    } else {
        pauseEndTime = 0.0f;
        if (gap.expressionID >= 0) SetSpeakerExpression(gap.expressionID);
    }
    // A pause without any time is lifted by the next update, so the end of scrolling is announced
    // only for a pause that lasts.
    if (pauseEndTime > 0.0f || pauseIsIndefinite)
        RaiseSpeechEvent(&EventManager::Call_OnEndSpeechScroll);
}

void Speech::EndPause() {
    pauseEndTime = 0.0f;
    pauseGap = false;
    pauseIsIndefinite = false;
    // The scroll still rests on the gap just left, so without this step the next update would
    // pause at the same gap again.
    if (gapIndex >= 0) ++gapIndex;
    if (CanScroll()) RaiseSpeechEvent(&EventManager::Call_OnStartSpeechScroll);
}

void Speech::StopScrolling() {
    // Takes the prepared tagged text whole. SkipSpeechInput compares displayText with this same
    // string to recognise a held line that is fully shown. The state is finished before the events
    // below, so handlers see a completed scroll.
    displayText = log.textWithRichTextTags;
    showingFullText_ = true;
    scrollAmount = 1.0f;
    currentCharIndex = static_cast<int>(plain_.size());
    if (holdForever && continueState == ContinueState::None) continueState = ContinueState::Pending;
    RaiseSpeechEvent(&EventManager::Call_OnEndSpeechScroll);
    RaiseSpeechEvent(&EventManager::Call_OnCompleteSpeechScroll);
}

void Speech::ExtendTime() {
    const SpeechManager& settings = Settings();
    if (!CanScroll() || settings.scrollingTextFactorsLength || hasAudio) return;
    // Makes up for the reading time lost when the rest appears at once. With a quarter revealed, a
    // factor of 0.1 and 40 characters this gives 0.75 * 0.1 * 40 = 3 seconds. A longer endTime is
    // kept.
    endTime =
        std::max(endTime, (1.0f - scrollAmount) * settings.screenTimeFactor * DisplayLength(false));
}

// ---- Skipping ----

bool Speech::SkipSpeechInput() const {
    if (minSkipTime > 0.0f || preventSkipping) return false;
    // A held line shown in full takes no more skip input, since a skip could not end it:
    // EndMessage leaves held lines alive.
    if (holdForever && displayText == log.textWithRichTextTags) return false;
    const PlayerInput* input = KickStarter::playerInput();
    if (!input) return false;
    if (Settings().canSkipWithMouseClicks) {
        const MouseState state = input->GetMouseState(true);
        if (state == MouseState::SingleClick || state == MouseState::RightClick) return true;
    }
    return input->InputGetButtonDown("SkipSpeech");
}

void Speech::ConsumeClick() const {
    if (PlayerInput* input = KickStarter::playerInput()) input->ResetMouseClick();
}

void Speech::UpdateInput() {
    if (!isSkippable) return;
    const SpeechManager& settings = Settings();
    if (!isBackground && pauseGap) {
        if (!SkipSpeechInput()) return;
        // A gap with a negative waitTime waits for the player, so input ends it even where
        // skipping is turned off. A timed wait can be cut short only when skipping is allowed.
        const bool untimed =
            GapAhead() && speechGaps[static_cast<size_t>(gapIndex)].waitTime < 0.0f;
        if (untimed || settings.allowSpeechSkipping) {
            ConsumeClick();
            EndPause();
        }
        // Leaves here in either case, so the input that ends a pause does not also skip the line.
        return;
    }

    const StateHandler* handler = KickStarter::stateHandler();
    const bool inCutscene = handler && handler->gameState() == GameState::Cutscene;
    const bool keptUntilInput = !isBackground && (settings.displayForever ||
                                                  (!speaker && settings.displayNarrationForever));
    if (keptUntilInput) {
        if (!SkipSpeechInput()) return;
        ConsumeClick();
        if (!inCutscene) {
            QVDebug::LogWarning(
                "Cannot skip the line " + log.fullText +
                " because it is not background speech but the gameState is not a Cutscene! Either "
                "mark it as background speech, or initiate a scripted cutscene with "
                "QV.KickStarter.stateHandler.StartCutscene ();");
            return;
        }
        // In this mode the first skip completes the text and keeps the line; a later one finds it
        // no longer scrolling and ends it through SkipWhileScrolling.
        if (settings.ifSkipWhileScrolling == IfSkipWhileScrolling::DisplayFullText &&
            IsScrolling()) {
            SkipToEnd();
            return;
        }
        SkipWhileScrolling();
        return;
    }

    if (!SkipSpeechInput()) return;
    const bool narrationKept = !speaker && settings.displayNarrationForever;
    // A background line needs gameplay skipping allowed and, besides that, either general skipping
    // or a setting that would keep the line up forever. Other lines follow the general setting
    // alone.
    const bool skippable = isBackground ? settings.allowGameplaySpeechSkipping &&
                                              (settings.allowSpeechSkipping ||
                                               settings.displayForever || narrationKept)
                                        : settings.allowSpeechSkipping;
    if (!skippable) return;
    ConsumeClick();
    // Outside a cutscene the skip goes through only during gameplay, and only if gameplay speech
    // may be skipped. The click has been used up by then in any case.
    if (!inCutscene &&
        !(settings.allowGameplaySpeechSkipping && handler && handler->IsInGameplay())) {
        return;
    }
    SkipWhileScrolling();
}

// A line kept until input, skipped while it scrolls: the whole text shows, every token
// ahead fires and the last expression ahead is set.
void Speech::SkipToEnd() {
    StopScrolling();
    if (gapIndex >= 0) {
        for (int g = gapIndex; g < static_cast<int>(speechGaps.size()); ++g) {
            const SpeechGap gap = speechGaps[static_cast<size_t>(g)];
            gap.CallEvent(this);
        }
        for (int g = static_cast<int>(speechGaps.size()) - 1; g >= gapIndex && g >= 0; --g) {
            if (speechGaps[static_cast<size_t>(g)].expressionID >= 0) {
                SetSpeakerExpression(speechGaps[static_cast<size_t>(g)].expressionID);
                break;
            }
        }
    }
    continueIndex = -1;
    if (continueState == ContinueState::None) continueState = ContinueState::Pending;
    // The flag is true here, where the text was completed and the line stays; the other two calls
    // in the code pass false.
    EventManager::Call_OnSkipSpeech(this, true);
}

void Speech::SkipWhileScrolling() {
    const IfSkipWhileScrolling mode = Settings().ifSkipWhileScrolling;
    if (IsScrolling()) {
        if (mode == IfSkipWhileScrolling::DoNothing) return;
        if (mode == IfSkipWhileScrolling::DisplayFullText ||
            mode == IfSkipWhileScrolling::SkipToNextWaitToken) {
            // Full text: past every timed gap (their tokens fire) up to the first untimed one.
            // Next wait token: to the next gap, which fires as the line pauses there.
            while (GapAhead() && mode == IfSkipWhileScrolling::DisplayFullText) {
                const SpeechGap gap = speechGaps[static_cast<size_t>(gapIndex)];
                if (gap.waitTime < 0.0f) break;
                gap.CallEvent(this);
                ++gapIndex;
            }
            if (GapAhead()) {
                ShowUpToGap(speechGaps[static_cast<size_t>(gapIndex)]);
                SetPauseGap();
            } else {
                // Has to come before StopScrolling, which sets scrollAmount to 1 and would leave
                // nothing to extend by.
                ExtendTime();
                StopScrolling();
            }
            return;
        }
    }
    // Reached when the line no longer scrolls, or for a mode not handled above. The event follows
    // the ending, so handlers see the line in its final state.
    EndMessage(true);
    EventManager::Call_OnSkipSpeech(this, false);
}

// ---- Ending ----

void Speech::EndMessage(bool forceOff) {
    const SpeechManager& settings = Settings();
    // A held line does not end here. It is marked as waiting to continue, stops its talking unless
    // that is set to go on, and stays alive.
    if (holdForever) {
        if (continueState == ContinueState::None) continueState = ContinueState::Pending;
        if (!settings.playAnimationForever && speaker && speaker->isTalking()) {
            speaker->StopSpeaking();
            noAnimation = true;
        }
        return;
    }
    endTime = 0.0f;
    isSkippable = false;
    if (speaker) speaker->StopSpeaking();
    EndSpeechAudio();
    // Unless the end is forced, a gap still ahead is stepped over and the line stays alive.
    if (!forceOff && GapAhead()) {
        ++gapIndex;
        return;
    }
    isAlive = false;
    if (StateHandler* handler = KickStarter::stateHandler()) handler->UpdateAllMaxVolumes();
}

void Speech::EndSpeechAudio() {
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
}

void Speech::EndBackgroundSpeechAudio(Char* newSpeaker) {
    Char* character = speaker.get();
    // Stops just the background voice of a different character. Narration has no speaker and is
    // left alone, and so is a line by the character about to speak.
    if (!isBackground || !hasAudio || !character || character == newSpeaker) return;
    if (engine::AudioSource* source = character->speechAudioSource.get()) source->Stop();
}

void Speech::UpdateVolume() {
    if (Char* character = speaker.get()) character->SetSpeechVolume(Options::GetSpeechVolume());
}

// ---- Queries ----

std::string Speech::GetSpeaker(int languageNumber) const {
    return speaker ? speaker->GetName(languageNumber) : std::string();
}

engine::Color Speech::GetColour() const {
    return speaker ? speaker->speechColor : engine::Color::white();
}

bool Speech::IsPlayingAudio() const {
    return hasAudio && audioSource && audioSource->isPlaying();
}

bool Speech::CanScroll() const {
    const SpeechManager& settings = Settings();
    // The answer also decides in InitSpeech whether rich text tags are taken out of plain_, so it
    // affects what the character positions of a line mean.
    return speaker ? settings.scrollSubtitles : settings.scrollNarration;
}

bool Speech::IsAnimating() const {
    if (noAnimation) return false;
    if (pauseGap && displayText.empty()) return false;
    // Text that scrolls without audio-based lip syncing stops the animation during pauses; in the
    // other cases the character goes on animating through them.
    if (!CanScroll() || Settings().LipSyncingIsAudioBased()) return true;
    return !pauseGap;
}

bool Speech::HasPassedIndex(int indexToCheck) const {
    if (!IsScrolling()) return true;
    // Right to left the index falls as text appears: at 30 of 40 the characters from 30 on are
    // shown, so 35 is passed and 20 is not.
    return isRTL ? currentCharIndex <= indexToCheck : currentCharIndex >= indexToCheck;
}

bool Speech::MenuCanShow(const Menu* menu) const {
    if (!isAlive || log.fullText.empty() || !menu) return false;
    // A line that has been continued leaves the menus that are not duplicated, unless it is a held
    // one.
    if (continueState == ContinueState::Continued && !holdForever && !menu->GetsDuplicated()) {
        return false;
    }
    return HasConditions(menu->speechMenuLimit, menu->speechMenuType, menu->limitToCharacters,
                         menu->speechProximityLimit, menu->speechProximityDistance);
}

bool Speech::HasConditions(SpeechMenuLimit speechMenuLimit, SpeechMenuType speechMenuType,
                           const std::string& limitToCharacters,
                           SpeechProximityLimit speechProximityLimit,
                           float speechProximityDistance) const {
    const Char* character = speaker.get();
    // Distance limits only lines with a speaker. If there is no player, camera or speaker
    // transform to measure from, the line passes this test.
    if (character && speechProximityDistance > 0.0f) {
        const engine::Transform* other = nullptr;
        if (speechProximityLimit == SpeechProximityLimit::LimitByDistanceToPlayer) {
            if (const Player* player = KickStarter::player()) other = player->transform();
        } else if (speechProximityLimit == SpeechProximityLimit::LimitByDistanceToCamera) {
            other = KickStarter::CameraMainTransform();
        }
        if (other && character->transform() &&
            glm::distance(character->transform()->position(), other->position()) >
                speechProximityDistance) {
            return false;
        }
    }
    switch (speechMenuLimit) {
        case SpeechMenuLimit::All:
            break;
        case SpeechMenuLimit::BlockingOnly:
            if (isBackground) return false;
            break;
        case SpeechMenuLimit::BackgroundOnly:
            if (!isBackground) return false;
            break;
        default:
            return false;
    }
    // The list is matched against the name in language 0, so the displayed language does not
    // matter. "Player" in the list fits a player character of whatever name.
    const bool namedInList =
        character && (ListNames(limitToCharacters, GetSpeaker(0)) ||
                      (character->IsPlayer() && ListNames(limitToCharacters, "Player")));
    switch (speechMenuType) {
        case SpeechMenuType::All:
            return true;
        case SpeechMenuType::CharactersOnly:
            return character != nullptr;
        case SpeechMenuType::NarrationOnly:
            return character == nullptr;
        case SpeechMenuType::SpecificCharactersOnly:
            return namedInList;
        case SpeechMenuType::AllExceptSpecificCharacters:
            // Narration does not pass here, although no list could name it, because this type is
            // for characters.
            return character && !namedInList;
        default:
            return false;
    }
}

std::string Speech::ToString() const {
    if (log.lineID >= 0) return std::to_string(log.lineID) + "; \"" + log.fullText + "\"";
    return "\"" + log.fullText + "\"";
}

// The method has the same name as the type it returns and hides it inside the class, so the type
// needs its namespace spelled out.
const QV::SpeechLine* Speech::SpeechLine() const {
    return Settings().GetLine(log.lineID);
}

// ---- Changing the line ----

void Speech::ReplaceDisplayText(const std::string& newDisplayText, bool resetScrollAmount) {
    // An empty text is ignored. Otherwise the line is parsed again with fresh timers and gaps,
    // while its voice plays on. Without a reset the scroll keeps its share, so a line half
    // revealed goes on from the middle of the new text.
    if (!newDisplayText.empty()) InitSpeech(newDisplayText, resetScrollAmount);
}

void Speech::SetCharIndex(int charIndex) {
    const int length = static_cast<int>(plain_.size());
    const float amount =
        length > 0
            ? std::clamp(static_cast<float>(charIndex) / static_cast<float>(length), 0.0f, 1.0f)
            : 1.0f;
    // Only the scroll share changes, 10 of 40 giving 0.25 or 0.75 right to left; the shown text
    // follows at the next update. Clearing the flag lets ShowFullText redraw if the share is 1.
    scrollAmount = isRTL ? 1.0f - amount : amount;
    showingFullText_ = false;
}

void Speech::SetSpeakerExpression(int expressionID) {
    if (Char* character = speaker.get()) character->SetExpression(expressionID);
}

void Speech::RaiseSpeechEvent(void (*call)(Speech*, Char*, const std::string&, int)) {
    // The speaker is null for narration, so handlers have to expect that.
    call(this, speaker.get(), log.fullText, log.lineID);
}

}  // namespace QV
