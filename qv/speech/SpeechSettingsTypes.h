#pragma once
// The enumerations of the speech settings, kept apart from SpeechManager so that callers that
// only name a mode need not include the whole asset. Values are stored in data: never
// renumber them.

#include "engine/core/Reflect.h"

namespace QV {

// How a character's mouth moves while it speaks.
enum class LipSyncMode {
    Off = 0,
    FromSpeechText = 1,
    ReadPamelaFile = 2,
    ReadSapiFile = 3,
    ReadPapagayoFile = 4,
    FacialAnimationKit = 5,
    AudioLipSync2D = 6,
    LipSyncKit = 7
};
QV_ENUM_TABLE(LipSyncMode, {LipSyncMode::Off, "Off"},
              {LipSyncMode::FromSpeechText, "FromSpeechText"},
              {LipSyncMode::ReadPamelaFile, "ReadPamelaFile"},
              {LipSyncMode::ReadSapiFile, "ReadSapiFile"},
              {LipSyncMode::ReadPapagayoFile, "ReadPapagayoFile"},
              {LipSyncMode::FacialAnimationKit, "FacialAnimationKit"},
              {LipSyncMode::AudioLipSync2D, "AudioLipSync2D"},
              {LipSyncMode::LipSyncKit, "LipSyncKit"})

enum class LipSyncOutput { Portrait = 0, PortraitAndGameObject = 1, GameObjectTexture = 2 };
QV_ENUM_TABLE(LipSyncOutput, {LipSyncOutput::Portrait, "Portrait"},
              {LipSyncOutput::PortraitAndGameObject, "PortraitAndGameObject"},
              {LipSyncOutput::GameObjectTexture, "GameObjectTexture"})

// What a skip does to a line that is still scrolling.
enum class IfSkipWhileScrolling {
    DisplayFullText = 0,
    SkipToNextWaitToken = 1,
    EndLine = 2,
    DoNothing = 3
};
QV_ENUM_TABLE(IfSkipWhileScrolling, {IfSkipWhileScrolling::DisplayFullText, "DisplayFullText"},
              {IfSkipWhileScrolling::SkipToNextWaitToken, "SkipToNextWaitToken"},
              {IfSkipWhileScrolling::EndLine, "EndLine"},
              {IfSkipWhileScrolling::DoNothing, "DoNothing"})

// Which source plays the text-scroll sound: the scene's default sound or the speaker's voice.
enum class SpeechScrollAudioSource { SFX = 0, Speech = 1 };
QV_ENUM_TABLE(SpeechScrollAudioSource, {SpeechScrollAudioSource::SFX, "SFX"},
              {SpeechScrollAudioSource::Speech, "Speech"})

// How a line's voice clip and lip-sync file are found.
enum class ReferenceSpeechFiles {
    ByDirectReference = 0,
    ByNamingConvention = 1,
    ByAssetBundle = 2,
    ByAddressed = 3
};
QV_ENUM_TABLE(ReferenceSpeechFiles, {ReferenceSpeechFiles::ByDirectReference, "ByDirectReference"},
              {ReferenceSpeechFiles::ByNamingConvention, "ByNamingConvention"},
              {ReferenceSpeechFiles::ByAssetBundle, "ByAssetBundle"},
              {ReferenceSpeechFiles::ByAddressed, "ByAddressed"})

}  // namespace QV
