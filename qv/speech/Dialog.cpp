/*
 * Runs the scene's spoken lines from start to end. Both StartDialog overloads end in StartLine,
 * which first ends the same speaker's old line, then puts the new one in speechList, the list that
 * nearly every query reads. The frame step feeds input to the live lines and the late step updates
 * their display and takes out a line that has died. Every removal goes through the private
 * EndSpeech, which moves the line to retired_, and the next late step frees it. Missing managers
 * are mostly tolerated, so many calls simply do less when one is absent.
 */
#include "qv/speech/Dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/TextAsset.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/characters/Char.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/speech/LipSyncReaders.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/RuntimeVariables.h"

namespace QV {

// The list is built on the first call and shared afterwards; each Dialog copies it into
// richTextTags, so changing one hub's tags leaves these defaults alone. Entries ending in "=" are
// tags that carry a value, as in size=20.
const std::vector<std::string>& Dialog::DefaultRichTextTags() {
    static const std::vector<std::string> tags = {
        "s", "u", "sub", "sup", "link=", "b", "i", "size=", "color="};
    return tags;
}

// ---- Life cycle ----

Dialog::Dialog() = default;
// Defined here rather than in the header because speechList and retired_ own Speech objects, and
// destroying those needs the full Speech type that the header only forward-declares.
Dialog::~Dialog() = default;

void Dialog::OnEnable() {
    // Both handlers capture this, so the connections must not outlive the hub; they are kept in
    // members and cut in OnDisable.
    turnOffConnection_ =
        EventManager::OnManuallyTurnQVOff.Subscribe([this] { OnInitialiseScene(); });
    changeVolumeConnection_ = EventManager::OnChangeVolume.Subscribe(
        [this](SoundType soundType, float volume) { OnChangeVolume(soundType, volume); });
}

void Dialog::OnDisable() {
    turnOffConnection_.Disconnect();
    changeVolumeConnection_.Disconnect();
}

void Dialog::OnDestroy() {
    defaultAudioSource = nullptr;
    narratorAudioSource = nullptr;
    // Subtitle copies outlive the scene's hub: they let go of its lines before the lines go.
    if (PlayerMenus* menus = KickStarter::playerMenus()) {
        for (const auto& line : speechList) menus->RemoveSpeechFromMenu(line.get());
    }
    speechList.clear();
    retired_.clear();
}

void Dialog::_Update() {
    const StateHandler* handler = KickStarter::stateHandler();
    // Without a state handler the game counts as in normal play, so the lines still get their
    // input. The state is read once, before that input runs, so a change made by a line affects
    // the end-conversation key only from the next frame.
    const GameState state = handler ? handler->gameState() : GameState::Normal;
    if (state == GameState::Paused) return;
    // A handler may start or end lines meanwhile: walk by index.
    for (size_t i = 0; i < speechList.size(); ++i) {
        // A line that dies here stays in the list with isAlive false until _LateUpdate takes it
        // out.
        if (speechList[i]->isAlive) speechList[i]->UpdateInput();
    }
    if (state == GameState::DialogOptions) {
        PlayerInput* input = KickStarter::playerInput();
        if (input && input->InputGetButtonDown("EndConversation")) input->EndConversation();
    }
}

void Dialog::_LateUpdate() {
    // Lines that ended since the last late step are freed here, before this step can retire
    // another. A raw Speech pointer to an ended line is therefore good only until this point.
    retired_.clear();
    for (size_t i = 0; i < speechList.size(); ++i) {
        Speech* line = speechList[i].get();
        if (line->isAlive) line->UpdateDisplay();
        // UpdateDisplay may have changed the list, so index i is trusted only if it still holds
        // the same line. A line already removed by then must not be ended again, and the line that
        // slid into its place must not be ended by mistake.
        if (i < speechList.size() && speechList[i].get() == line && !line->isAlive) {
            EndSpeech(i, false);
            // Stopping here spreads removals out: three dead lines take three late steps to leave
            // the list. Lines further on also miss their display update in this step.
            return;
        }
    }
}

// ---- Starting lines ----

Speech* Dialog::StartDialog(Char* _speaker, const std::string& _text, bool isBackground, int lineID,
                            bool noAnimation, bool preventSkipping,
                            engine::AudioClip* audioOverride, engine::TextAsset* lipsyncOverride) {
    RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    // Asked before StartLine, so a refused line leaves the speaker's current line untouched.
    if (languages && !languages->MarkLineAsSpoken(lineID)) return nullptr;
    // A line in plain gameplay never holds the game up.
    const ActionListManager* lists = KickStarter::actionListManager();
    const StateHandler* handler = KickStarter::stateHandler();
    const bool blocked = lists && lists->IsGameplayBlocked();
    // The caller's choice survives only while gameplay is blocked or a scripted cutscene runs. For
    // example, isBackground = false with neither of these true becomes true; a missing manager
    // counts as "not blocked" or "no cutscene".
    if (!blocked && !(handler && handler->inScriptedCutscene)) isBackground = true;
    return StartLine(_speaker, _text, isBackground, lineID, noAnimation, preventSkipping,
                     audioOverride, lipsyncOverride);
}

// The ID is looked up before it is marked as spoken, so an unknown ID only logs a warning and
// marks nothing. Unlike the text overload, isBackground goes through just as the caller gave it.
Speech* Dialog::StartDialog(Char* _speaker, int lineID, bool isBackground, bool noAnimation) {
    const SpeechManager* speech = KickStarter::speechManager();
    const SpeechLine* line = speech ? speech->GetLine(lineID) : nullptr;
    if (!line) {
        QVDebug::LogWarning("Cannot start dialog because the line ID " + std::to_string(lineID) +
                            " was not found in the Speech Manager.");
        return nullptr;
    }
    RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (languages && !languages->MarkLineAsSpoken(lineID)) return nullptr;
    return StartLine(_speaker, line->text, isBackground, lineID, noAnimation, false, nullptr,
                     nullptr);
}

Speech* Dialog::StartLine(Char* _speaker, const std::string& _text, bool isBackground, int lineID,
                          bool noAnimation, bool preventSkipping, engine::AudioClip* audioOverride,
                          engine::TextAsset* lipsyncOverride) {
    // One line per speaker: the old one goes, and its voice with it.
    for (size_t i = 0; i < speechList.size();) {
        // Narration has a null speaker, so a new narrator line replaces the old one by the same
        // test. The index stays put after a removal, because the next line slides into place i.
        if (speechList[i]->GetSpeakingCharacter() == _speaker) {
            // The voice is stopped explicitly because EndSpeech with stopCharacter false does not
            // touch it. The character is not told to stop speaking, as it is about to go on with
            // the new line.
            speechList[i]->EndSpeechAudio();
            EndSpeech(i, false);
        } else {
            ++i;
        }
    }

    speechList.push_back(std::make_unique<Speech>(_speaker, _text, lineID, isBackground,
                                                  noAnimation, preventSkipping, audioOverride,
                                                  lipsyncOverride));
    // The list owns the line; this raw pointer stays valid when the vector grows, since only the
    // owning pointers move.
    Speech* line = speechList.back().get();
    if (RuntimeVariables* variables = KickStarter::runtimeVariables())
        variables->AddToSpeechLog(line->log);
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->AssignSpeechToMenu(line);
    if (line->hasAudio) {
        const SpeechManager* speech = KickStarter::speechManager();
        if (speech && speech->relegateBackgroundSpeechAudio) EndBackgroundSpeechAudio(line);
        // Done after the line has joined the list, so that FoundAudio already counts it when
        // volumes are worked out again.
        if (StateHandler* handler = KickStarter::stateHandler()) handler->UpdateAllMaxVolumes();
    }
    return line;
}

// ---- Ending lines ----

void Dialog::EndSpeech(size_t i, bool stopCharacter) {
    if (i >= speechList.size()) return;
    // The line leaves the list before menus, the character or event handlers hear of it, so they
    // find it gone if they query the hub. The local owner keeps it alive through those calls even
    // if they start or end other lines.
    std::unique_ptr<Speech> line = std::move(speechList[i]);
    speechList.erase(speechList.begin() + static_cast<std::ptrdiff_t>(i));
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->RemoveSpeechFromMenu(line.get());
    // With stopCharacter, a speaking character is stopped through its own StopSpeaking, while
    // narration has no character and gets its audio ended directly. Without it, the voice is left
    // to the caller.
    if (stopCharacter) {
        if (Char* character = line->GetSpeakingCharacter()) {
            character->StopSpeaking();
        } else {
            line->EndSpeechAudio();
        }
    }
    line->isAlive = false;
    if (line->hasAudio) {
        if (StateHandler* handler = KickStarter::stateHandler()) handler->UpdateAllMaxVolumes();
    }
    EventManager::Call_OnStopSpeech(line.get(), line->GetSpeakingCharacter());
    // Kept rather than freed, as the caller may be inside this very line's update or still hold
    // its pointer.
    retired_.push_back(std::move(line));
}

void Dialog::KillDialog(bool stopCharacter, bool forceMenusOff, SpeechMenuLimit speechMenuLimit,
                        SpeechMenuType speechMenuType, const std::string& limitToCharacters) {
    bool ended = false;
    for (size_t i = 0; i < speechList.size();) {
        if (speechList[i]->HasConditions(speechMenuLimit, speechMenuType, limitToCharacters,
                                         SpeechProximityLimit::NoLimit, 0.0f)) {
            EndSpeech(i, stopCharacter);
            ended = true;
            // Ending a line raises an event whose handlers may alter the list, so the search
            // starts over instead of trusting the old index.
            i = 0;
        } else {
            ++i;
        }
    }
    // When no line matched, the subtitle menus are left alone even if forceMenusOff is set.
    if (!ended) return;
    if (StateHandler* handler = KickStarter::stateHandler()) handler->UpdateAllMaxVolumes();
    if (forceMenusOff) {
        if (PlayerMenus* menus = KickStarter::playerMenus())
            menus->ForceOffSubtitles(speechMenuLimit);
    }
}

void Dialog::KillDialog(Speech* speech) {
    if (speech) {
        const int index = IndexOf(speech);
        if (index >= 0) {
            EndSpeech(static_cast<size_t>(index), true);
        } else {
            // The text is read from a line that is not in the list, so the pointer must still
            // refer to an existing Speech, such as one in retired_.
            QVDebug::Log("Cannot kill dialog '" + speech->FullText() +
                         "' because it is not in the speech list.");
        }
    }
    // Runs even for a null or unlisted line, so the call refreshes the volumes in every case.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->UpdateAllMaxVolumes();
}

// Stopping at the first match is enough, since StartLine keeps one line per speaker. A null
// character ends the narration.
void Dialog::EndSpeechByCharacter(Char* character) {
    for (size_t i = 0; i < speechList.size(); ++i) {
        if (speechList[i]->GetSpeakingCharacter() == character) {
            EndSpeech(i, true);
            return;
        }
    }
}

void Dialog::OnInitialiseScene() {
    KillDialog(true, true, SpeechMenuLimit::All, SpeechMenuType::All, "");
}

void Dialog::EndBackgroundSpeechAudio(Speech* speech) {
    for (const auto& line : speechList) {
        // With a null speech no line is spared, and each is passed a null speaker. Whether a voice
        // really stops is decided in the line's own method.
        if (line.get() != speech)
            line->EndBackgroundSpeechAudio(speech ? speech->GetSpeakingCharacter() : nullptr);
    }
}

// ---- Queries ----

int Dialog::IndexOf(const Speech* speech) const {
    // Compares addresses only, so a pointer to a line that has already been freed is not read
    // here.
    for (size_t i = 0; i < speechList.size(); ++i) {
        if (speechList[i].get() == speech) return static_cast<int>(i);
    }
    return -1;
}

Speech* Dialog::GetLatestSpeech(const Menu* menu) const {
    // Walks from the newest line back, so the latest line the menu can show wins; a null menu
    // accepts the newest of all.
    for (auto it = speechList.rbegin(); it != speechList.rend(); ++it) {
        if (!menu || (*it)->MenuCanShow(menu)) return it->get();
    }
    return nullptr;
}

Speech* Dialog::GetLiveSpeechWithID(int lineID) const {
    for (const auto& line : speechList) {
        if (line->LineID() == lineID) return line.get();
    }
    return nullptr;
}

bool Dialog::LineIsPlaying(int lineID) const {
    return GetLiveSpeechWithID(lineID) != nullptr;
}

bool Dialog::CharacterIsSpeaking(const Char* _char) const {
    for (const auto& line : speechList) {
        if (line->GetSpeakingCharacter() == _char) return true;
    }
    return false;
}

bool Dialog::NarrationIsPlaying() const {
    return CharacterIsSpeaking(nullptr);
}

std::string Dialog::GetSpeaker(int languageNumber) const {
    return speechList.empty() ? std::string() : speechList.back()->GetSpeaker(languageNumber);
}

Char* Dialog::GetSpeakingCharacter() const {
    // Null has two meanings here: no line is live, or the latest one is narration.
    // NarrationIsPlaying tells them apart when only one line is live.
    return speechList.empty() ? nullptr : speechList.back()->GetSpeakingCharacter();
}

bool Dialog::FoundAudio() const {
    for (const auto& line : speechList) {
        // Tests whether the line has a voice, not whether it is sounding at this moment, so a
        // voiced line counts until it leaves the list.
        if (line->hasAudio) return true;
    }
    return false;
}

bool Dialog::IsAnySpeechPlaying(bool ignoreBackgroundSpeech) const {
    if (!ignoreBackgroundSpeech) return !speechList.empty();
    const StateHandler* handler = KickStarter::stateHandler();
    // When background speech is ignored, plain gameplay answers false outright, whatever the
    // lines' own flags say.
    if (handler && handler->IsInGameplay()) return false;
    for (const auto& line : speechList) {
        if (!line->isBackground) return true;
    }
    return false;
}

bool Dialog::AudioIsPlaying() const {
    if (!Options::optionsData || Options::GetSpeechVolume() <= 0.0f) return false;
    return FoundAudio();
}

// ---- Sound ----

engine::AudioSource* Dialog::GetNarratorAudioSource() {
    // The source is found once and cached: first from the assigned narratorSound, otherwise from a
    // new "Narrator" object. If there is neither a sound nor a host, the result is null, so
    // callers have to check it.
    if (!narratorAudioSource) {
        if (Sound* sound = narratorSound.get()) {
            narratorAudioSource = sound->audioSource();
        } else if (engine::Host* host = engine::Host::Current()) {
            engine::GameObject* narrator = host->CreateGameObject("Narrator");
            EngineVersionHandler::PutInFolder(narrator, "_Sounds");
            engine::AudioSource* source = narrator->AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            QuelGame::AssignMixerGroup(source, SoundType::Speech);
            source->spatialBlend = 0.0f;
            Sound* made = narrator->AddComponent<Sound>();
            made->soundType = SoundType::Speech;
            narratorSound = made;
            narratorAudioSource = source;
        }
    }
    // Done on every call, not just at creation, so the narrator's volume is brought up to date
    // each time the source is fetched.
    if (Sound* sound = narratorSound.get()) sound->SetMaxVolume();
    return narratorAudioSource.get();
}

void Dialog::PlayScrollAudio(Char* _speaker) {
    const SpeechManager& speech = SpeechManager::Current();
    engine::AudioClip* clip = nullptr;
    if (_speaker) {
        clip =
            _speaker->textScrollClip ? _speaker->textScrollClip.get() : speech.textScrollCLip.get();
    } else {
        clip = speech.narrationTextScrollCLip.get();
    }
    if (!clip) return;

    engine::AudioSource* source = nullptr;
    const bool fromSpeaker =
        _speaker && speech.speechScrollAudioSource == SpeechScrollAudioSource::Speech;
    if (fromSpeaker) source = _speaker->speechAudioSource.get();
    // A speaker without a speech source falls back to the scene's default sound, so the warning
    // that names the character appears only when both are missing.
    if (!source) {
        if (!defaultAudioSource) {
            const SceneSettings* scene = KickStarter::sceneSettings();
            if (Sound* sound = scene ? scene->defaultSound.get() : nullptr)
                defaultAudioSource = sound->audioSource();
        }
        source = defaultAudioSource.get();
    }
    if (!source) {
        if (fromSpeaker) {
            QVDebug::LogWarning("Cannot play text scroll audio clip as the speaking character, " +
                                    _speaker->GetName(0) + " has no Speech audio source defined",
                                _speaker);
        } else {
            QVDebug::LogWarning(
                "Cannot play text scroll audio clip as no 'Default sound' has been defined in the "
                "Scene Manager");
        }
        return;
    }
    // Unless every character is to click, a busy source drops the new sound instead of layering
    // it. The source may be busy with something else, such as the speaker's voice when both share
    // it.
    if (!speech.playScrollAudioEveryCharacter && source->isPlaying()) return;
    source->PlayOneShot(clip);
}

std::vector<LipSyncShape> Dialog::GenerateLipSyncShapes(
    LipSyncMode _lipSyncMode, int lineID, Char* _speaker, const std::string& /*language*/,
    const std::string& _message, engine::TextAsset* lipsyncOverride, engine::AudioClip* audioClip) {
    const SpeechManager& speech = SpeechManager::Current();
    float speed = speech.lipSyncSpeed;
    // Written as a negated comparison so that a NaN speed is caught along with zero and negative
    // ones; infinity needs the second test.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        QVDebug::LogWarning("The lip-sync speed must be above 0 - 1 is used instead.");
        speed = 1.0f;
    }
    std::vector<LipSyncShape> shapes{LipSyncShape(0, 0.0f, speed, 15.0f)};
    // The voice kit that animates the mouth reads the audio itself.
    if (_lipSyncMode == LipSyncMode::AudioLipSync2D) return shapes;

    const engine::TextAsset* file = nullptr;
    // An override file counts only when these conditions hold too. Narration has no speaker, so in
    // the file-reading modes it gets just the rest shape.
    if (lineID >= 0 && _speaker && speech.searchAudioFiles && speech.UseFileBasedLipSyncing()) {
        file = lipsyncOverride;
        if (!file) {
            if (RuntimeLanguages* languages = KickStarter::runtimeLanguages())
                file = languages->GetSpeechLipsyncFile(lineID, _speaker);
        }
    }
    switch (_lipSyncMode) {
        case LipSyncMode::FromSpeechText: {
            std::string text = _message;
            // The voice is in the original language unless voices are translated.
            if (lineID >= 0 && !speech.translateAudio && Options::GetLanguage() >= 1) {
                if (const SpeechLine* line = speech.GetLine(lineID)) text = line->text;
            }
            LipSyncReaders::FromSpeechText(shapes, text, speech.phonemes, speed,
                                           audioClip ? audioClip->length() : 0.0f);
            break;
        }
        case LipSyncMode::ReadPamelaFile:
            if (file) LipSyncReaders::ReadPamelaFile(shapes, file->text, speech.phonemes, speed);
            break;
        case LipSyncMode::ReadSapiFile:
            if (file) LipSyncReaders::ReadSapiFile(shapes, file->text, speech.phonemes, speed);
            break;
        case LipSyncMode::ReadPapagayoFile:
            if (file) LipSyncReaders::ReadPapagayoFile(shapes, file->text, speech.phonemes, speed);
            break;
        // Other modes have nothing to read here and keep the single rest shape.
        default:
            break;
    }
    // Times that are not numbers cannot be ordered.
    std::erase_if(shapes, [](const LipSyncShape& s) { return !std::isfinite(s.timeIndex); });
    if (shapes.size() > 1) {
        // The stable sort keeps shapes with equal times in reading order, so the rest shape stays
        // ahead of another shape at time 0. Times 0, 0.4, 0.2 come out as 0, 0.2, 0.4.
        std::stable_sort(
            shapes.begin(), shapes.end(),
            [](const LipSyncShape& a, const LipSyncShape& b) { return a.timeIndex < b.timeIndex; });
    }
    return shapes;
}

void Dialog::OnChangeVolume(SoundType soundType, float /*newVolume*/) {
    if (soundType != SoundType::Speech) return;
    // The new value is not passed on; each line works out its own volume again.
    for (const auto& line : speechList) line->UpdateVolume();
}

}  // namespace QV
