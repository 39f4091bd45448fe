/*
 * Plays a message as one line of speech, or as several in turn when the settings separate lines.
 * Binding fixes the speaker, the text and a copy of the parameters; Parts and Prepare then turn
 * the text into what is shown. Run is called repeatedly and keeps its place in isRunning,
 * splitIndex, splitDelay and stopAction, ending when it returns 0. Skip takes the other path: it
 * silences the dialogue and records the message without playing it.
 */
#include "qv/actions/dialogue/ActionSpeech.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionList.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/save/Options.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/LineBreaks.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/RuntimeVariables.h"

namespace QV {

// ---- Binding ----

void ActionSpeech::AssignParentList(ActionList* list) {
    // Variables on the list's own object come first, then the scene's. Prepare uses the result for
    // tokens.
    LocalVariables* own =
        list ? EngineVersionHandler::GetLocalVariablesOfGameObject(list->gameObject()) : nullptr;
    localVariables = own ? own : KickStarter::localVariables();
    runActionListInBackground = list && list->actionListType == ActionListType::RunInBackground;
}

void ActionSpeech::AssignValues(std::vector<ActionParameter>* parameters) {
    // Copied because Prepare needs the parameters during Run and Skip, which are not given them. A
    // null argument leaves the earlier copy in place.
    if (parameters) ownParameters = *parameters;
    messageText = AssignString(parameters, messageParameterID, messageText);
    if (isPlayer) {
        runtimeSpeaker = AssignPlayer(playerID, parameters, parameterID);
    } else {
        runtimeSpeaker = AssignFile<Char>(parameters, parameterID, constantID, speaker.get());
    }
    // Warns only when the ID was the sole way to find a speaker: no linked character and no
    // parameter. A message with no speaker at all is allowed.
    if (!runtimeSpeaker && !speaker && constantID != 0 &&
        !GetParameterWithID(parameters, parameterID)) {
        LogWarning("Cannot find speaker with Constant ID = " + std::to_string(constantID));
    }
    // A speaker that never woke up has not taken its name's line as its display name's.
    if (Char* c = runtimeSpeaker.get();
        c && !c->gameObject()->activeInHierarchy() && c->displayLineID == -1 && c->lineID >= 0) {
        c->displayLineID = c->lineID;
    }
    splitIndex = 0;
}

void ActionSpeech::Reset(ActionList* list) {
    Action::Reset(list);
    speech = nullptr;
    splitIndex = 0;
    splitDelay = false;
    stopAction = false;
}

// ---- Texts ----

std::vector<std::string> ActionSpeech::Parts() const {
    // The result has at least one part, even for an empty message.
    if (!SpeechManager::Current().separateLines) return {messageText};
    const std::string text = ExpandLineBreaks(messageText);
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // For "Hi\nBye" the first break is at 2, giving "Hi", and the search goes on from 3. No
        // further break is found, so the count is huge, and substr cuts it to the end of the text:
        // "Bye".
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Part 0 uses lineID, and part n uses multiLineIDs[n - 1], so part 2 reads entry 1. A part without
// an entry gets -1.
int ActionSpeech::PartLineID(int part) const {
    if (part <= 0) return lineID;
    const std::size_t k = static_cast<std::size_t>(part - 1);
    return k < multiLineIDs.size() ? multiLineIDs[k] : -1;
}

// Translation comes first, because it looks up the authored text; tokens are converted last, so
// those inside a translation are filled in too.
std::string ActionSpeech::Prepare(const std::string& text, int textLineID) const {
    const int language = Options::GetLanguage();
    std::string translated = text;
    if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
        translated = languages->GetTranslation(text, textLineID, language, QV_TextType::Speech);
    }
    translated = ExpandLineBreaks(translated);
    if (translated.empty()) return translated;
    return QuelGame::ConvertTokens(translated, language, localVariables.get(), &ownParameters);
}

std::string ActionSpeech::PartText(int& partLineID) const {
    const std::vector<std::string> parts = Parts();
    if (parts.size() < 2) {
        partLineID = lineID;
        return Prepare(messageText, lineID);
    }
    // The clamp keeps the index valid if the text now has fewer parts than when splitIndex was
    // set.
    const int part = std::clamp(splitIndex, 0, static_cast<int>(parts.size()) - 1);
    partLineID = PartLineID(part);
    return Prepare(parts[static_cast<std::size_t>(part)], partLineID);
}

std::string ActionSpeech::GetTranslatableString(int index) const {
    const std::vector<std::string> parts = Parts();
    if (parts.size() < 2) return index == 0 ? messageText : std::string();
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index] : std::string();
}

int ActionSpeech::GetTranslationID(int index) const {
    return PartLineID(index);
}

// ---- Running ----

Speech* ActionSpeech::LiveSpeech() const {
    const Dialog* dialog = KickStarter::dialog();
    if (!dialog || !speech) return nullptr;
    // The stored pointer is only compared until it is found in the dialogue's list. A line that
    // has left the list may be gone, so reading it directly would be unsafe.
    for (const auto& line : dialog->speechList) {
        if (line.get() == speech) return line->isAlive ? speech : nullptr;
    }
    return nullptr;
}

void ActionSpeech::StartSpeech() {
    speech = nullptr;
    Dialog* dialog = KickStarter::dialog();
    if (!dialog) return;
    int partLineID = lineID;
    const std::string text = PartText(partLineID);
    // An empty part leaves speech null, so the next Run finds no live line and moves on to the
    // following part.
    if (text.empty()) return;
    // A list running in the background also makes its lines background speech, but only
    // isBackground lets Run return without waiting.
    speech =
        dialog->StartDialog(runtimeSpeaker.get(), text, isBackground || runActionListInBackground,
                            partLineID, noAnimation);
    if (AnimEngine* engine = speech ? SpeakerEngine() : nullptr) engine->ActionSpeechRun(this);
}

// Null when there is no speaker or when noAnimation is set, so callers leave the animation alone
// in both cases.
AnimEngine* ActionSpeech::SpeakerEngine() const {
    Char* speaker = runtimeSpeaker.get();
    return speaker && !noAnimation ? speaker->GetAnimEngine() : nullptr;
}

// With two parts, a separateLinePause of 0.5 and offsets adding up to 0.2, Run starts part 0 and
// returns defaultPauseTime while it lives. Then it returns 0.5, starts part 1 and polls again.
// Once that line is gone it returns 0.2 with stopAction set, and the call after that returns 0.
float ActionSpeech::Run() {
    const SpeechManager& settings = SpeechManager::Current();
    if (!isRunning) {
        stopAction = false;
        splitDelay = false;
        isRunning = true;
        splitIndex = 0;
        if (settings.referenceSpeechFiles == ReferenceSpeechFiles::ByAddressed && lineID >= 0) {
            LogWarning("Speech audio cannot be loaded as addressed assets in this build - line " +
                       std::to_string(lineID) + " plays without it.");
        }
        StartSpeech();
        if (isBackground) {
            const std::vector<std::string> parts = Parts();
            if (parts.size() >= 2) {
                LogWarning(
                    "Cannot separate multiple speech lines when 'Play in background?' is "
                    "checked - will only play '" +
                    parts[0] + "'");
            }
            // The started line plays on while the list continues.
            isRunning = false;
            return 0.0f;
        }
        return defaultPauseTime;
    }

    if (stopAction) {
        if (Speech* line = LiveSpeech()) line->continueState = ContinueState::Continued;
        isRunning = false;
        stopAction = false;
        return 0.0f;
    }
    if (Speech* line = LiveSpeech()) {
        // A live line that has not asked to continue is simply polled again.
        if (line->continueState != ContinueState::Pending) return defaultPauseTime;
        // The line lets the list go on before it ends; it keeps playing.
        line->continueState = ContinueState::Continued;
        isRunning = false;
        stopAction = false;
        return 0.0f;
    }
    speech = nullptr;

    if (settings.separateLines) {
        // splitIndex already moved on before the pause, so StartSpeech picks the right part
        // without another step.
        if (splitDelay) {
            splitDelay = false;
            StartSpeech();
            return defaultPauseTime;
        }
        ++splitIndex;
        if (splitIndex < static_cast<int>(Parts().size())) {
            if (settings.separateLinePause > 0.0f) {
                splitDelay = true;
                return settings.separateLinePause;
            }
            StartSpeech();
            return defaultPauseTime;
        }
    }

    // The offsets are added, so a negative one can cancel the other: 0.5 and -0.5 give 0, and the
    // action ends in this call.
    const float wait = waitTimeOffset + settings.waitTimeOffset;
    if (wait > 0.0f) {
        stopAction = true;
        return wait;
    }
    isRunning = false;
    return 0.0f;
}

// The dialogue is cleared before speech is dropped, so no line this action started keeps playing.
// An empty message creates no skipped speech but still gets a log entry.
void ActionSpeech::Skip() {
    if (Dialog* dialog = KickStarter::dialog()) {
        dialog->KillDialog(true, true, SpeechMenuLimit::All, SpeechMenuType::All, "");
    }
    speech = nullptr;
    if (AnimEngine* engine = SpeakerEngine()) engine->ActionSpeechSkip(this);
    const std::string text = Prepare(messageText, lineID);
    if (!text.empty()) Speech::CreateSkippedSpeech(runtimeSpeaker.get(), text, lineID);
    if (RuntimeVariables* variables = KickStarter::runtimeVariables()) {
        SpeechLog log;
        // The log takes the bound message, before translation and token conversion.
        log.fullText = messageText;
        if (const Char* c = runtimeSpeaker.get()) log.speakerName = c->gameObject()->name;
        log.lineID = lineID;
        variables->AddToSpeechLog(log);
    }
}

}  // namespace QV
