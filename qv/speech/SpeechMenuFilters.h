#pragma once
// The filters of a subtitle menu, shared by the speech lines that answer them and the menus
// that set them. The values are stored in authored data: never renumber them.

#include "engine/core/Reflect.h"

namespace QV {

// Which lines a subtitle menu shows: by speaker, by blocking, and by distance.
enum class SpeechMenuType {
    All = 0,
    CharactersOnly = 1,
    NarrationOnly = 2,
    SpecificCharactersOnly = 3,
    AllExceptSpecificCharacters = 4
};
QV_ENUM_TABLE(SpeechMenuType, {SpeechMenuType::All, "All"},
              {SpeechMenuType::CharactersOnly, "CharactersOnly"},
              {SpeechMenuType::NarrationOnly, "NarrationOnly"},
              {SpeechMenuType::SpecificCharactersOnly, "SpecificCharactersOnly"},
              {SpeechMenuType::AllExceptSpecificCharacters, "AllExceptSpecificCharacters"})

enum class SpeechMenuLimit { All = 0, BlockingOnly = 1, BackgroundOnly = 2 };
QV_ENUM_TABLE(SpeechMenuLimit, {SpeechMenuLimit::All, "All"},
              {SpeechMenuLimit::BlockingOnly, "BlockingOnly"},
              {SpeechMenuLimit::BackgroundOnly, "BackgroundOnly"})

enum class SpeechProximityLimit {
    NoLimit = 0,
    LimitByDistanceToPlayer = 1,
    LimitByDistanceToCamera = 2
};
QV_ENUM_TABLE(SpeechProximityLimit, {SpeechProximityLimit::NoLimit, "NoLimit"},
              {SpeechProximityLimit::LimitByDistanceToPlayer, "LimitByDistanceToPlayer"},
              {SpeechProximityLimit::LimitByDistanceToCamera, "LimitByDistanceToCamera"})

}  // namespace QV
