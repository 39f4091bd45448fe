#include "qv/characters/Char.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "qv/characters/Player.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/SettingsManager.h"
#include "qv/core/StateHandler.h"
#include "qv/speech/FacialAnimationIntegration.h"
#include "qv/speech/LipSyncKitIntegration.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

void Char::_Update() {}

void Char::_LateUpdate() {}

void Char::_FixedUpdate() {}

bool Char::IsPlayer() const { return false; }

bool Char::IsActivePlayer() const {
    return IsPlayer() && static_cast<const Char*>(KickStarter::player()) == this;
}

void Char::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
    startSpeechConnection_ = EventManager::OnStartSpeech_Alt.Subscribe([this](Speech* speech) {
        if (speech && speech->GetSpeakingCharacter() == this) activeSpeech = speech;
    });
    stopSpeechConnection_ = EventManager::OnStopSpeech_Alt.Subscribe([this](Speech* speech) {
        if (speech && (speech == activeSpeech || speech->GetSpeakingCharacter() == this)) {
            activeSpeech = nullptr;
        }
    });
}

void Char::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
    startSpeechConnection_.Disconnect();
    stopSpeechConnection_.Disconnect();
    activeSpeech = nullptr;
}

std::string Char::GetName(int languageNumber) const {
    if (speechLabel.empty()) return gameObject() ? gameObject()->name : name;
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages) return speechLabel;
    return languages->GetTranslation(speechLabel, displayLineID, languageNumber,
                                     QV_TextType::Character);
}

bool Char::isTalking() const {
    return activeSpeech && activeSpeech->IsAnimating();
}

void Char::SetSpeechVolume(float volume) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->volumeControl == VolumeControl::AudioMixerGroups) return;
    if (engine::AudioSource* source = speechAudioSource.get()) source->volume = volume;
}

void Char::StartLipSync(std::vector<LipSyncShape> shapes) {
    lipSyncShapes = std::move(shapes);
    isLipSyncing = true;
}

void Char::StopSpeaking() {
    if (const SpeechManager* speech = KickStarter::speechManager()) {
        if (speech->lipSyncMode == LipSyncMode::LipSyncKit) LipSyncKitIntegration::Stop(this);
        if (speech->lipSyncMode == LipSyncMode::FacialAnimationKit)
            FacialAnimationIntegration::Stop(this);
    }
    lipSyncShapes.clear();
    isLipSyncing = false;
    if (engine::AudioSource* source = speechAudioSource.get()) source->Stop();
}

int Char::GetExpressionID(const std::string& label) const {
    if (label == "None" || label == "none") return 99;
    for (const Expression& expression : expressions) {
        if (expression.label == label) return expression.ID;
    }
    return -1;
}

void Char::SetExpression(int ID) {
    const bool hadExpression = currentExpression_ >= 0;
    const int previous = currentExpression_;
    currentExpression_ = -1;
    if (ID == 99) {
        if (hadExpression) EventManager::Call_OnCharacterSetExpression(this, nullptr);
        return;
    }
    for (size_t i = 0; i < expressions.size(); ++i) {
        if (expressions[i].ID != ID) continue;
        currentExpression_ = static_cast<int>(i);
        if (currentExpression_ != previous) {
            EventManager::Call_OnCharacterSetExpression(this, &expressions[i]);
        }
        return;
    }
    QVDebug::LogWarning("Cannot find expression with ID = " + std::to_string(ID) +
                            " on character " + (gameObject() ? gameObject()->name : name),
                        this);
}

void Char::ClearExpression() {
    if (currentExpression_ < 0) return;
    currentExpression_ = -1;
    EventManager::Call_OnCharacterSetExpression(this, nullptr);
}

const Expression* Char::CurrentExpression() const {
    return currentExpression_ >= 0 && currentExpression_ < static_cast<int>(expressions.size())
               ? &expressions[static_cast<size_t>(currentExpression_)]
               : nullptr;
}

engine::Transform* Char::GetHandTransform(Hand hand) const {
    if (hand == Hand::Left) return leftHandBone.get();
    if (hand == Hand::Right) return rightHandBone.get();
    return nullptr;
}

engine::Quaternion Char::TransformRotation() const { return transform()->rotation(); }

}  // namespace QV
