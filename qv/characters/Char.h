#pragma once
// The base of every character. Inert until characters land: it neither moves nor animates.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "qv/characters/Expression.h"
#include "qv/characters/Hand.h"
#include "qv/speech/LipSyncShape.h"

namespace QV {

class Speech;

class Char : public engine::Behaviour {
public:
    // Speech: the display name and its translation line, the subtitle colour, the voice
    // source, the scroll sound, the expressions and the lip-sync timeline of the current line.
    std::string speechLabel;
    int lineID = -1;
    int displayLineID = -1;
    engine::Color speechColor = engine::Color::white();
    engine::Ref<engine::AudioSource> speechAudioSource;
    engine::Ref<engine::AudioClip> textScrollClip;
    std::vector<Expression> expressions;
    std::vector<LipSyncShape> lipSyncShapes;
    bool isLipSyncing = false;
    // The line this character is speaking, followed through the speech events.
    Speech* activeSpeech = nullptr;

    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The frame driver's per-frame, late and physics-step work.
    virtual void _Update();
    virtual void _LateUpdate();
    virtual void _FixedUpdate();
    virtual bool IsPlayer() const;
    virtual bool IsActivePlayer() const;

    // The display name in a language: the object's name without a label.
    std::string GetName(int languageNumber = 0) const;
    // The active line exists and animates.
    bool isTalking() const;
    void SetSpeechVolume(float volume);
    void StartLipSync(std::vector<LipSyncShape> shapes);
    // Ends the talking: the lip-sync timeline and the voice stop.
    void StopSpeaking();
    // 99 for "None"; -1 when no expression has the label.
    int GetExpressionID(const std::string& label) const;
    void SetExpression(int ID);
    void ClearExpression();
    const Expression* CurrentExpression() const;

    // The bones held objects are parented to.
    engine::Ref<engine::Transform> leftHandBone;
    engine::Ref<engine::Transform> rightHandBone;
    // The hand's bone; none for any other hand value.
    engine::Transform* GetHandTransform(Hand hand) const;
    // The character's facing: the transform's rotation while the body turns with it.
    engine::Quaternion TransformRotation() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(leftHandBone);
        QV_FIELD(rightHandBone);
        QV_FIELD(speechLabel);
        QV_FIELD(lineID);
        QV_FIELD(displayLineID);
        QV_FIELD(speechColor);
        QV_FIELD(speechAudioSource);
        QV_FIELD(textScrollClip);
        QV_FIELD(expressions);
    }

private:
    int currentExpression_ = -1;
    engine::ScopedConnection startSpeechConnection_;
    engine::ScopedConnection stopSpeechConnection_;
};

}  // namespace QV
