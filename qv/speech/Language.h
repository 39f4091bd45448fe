#pragma once
// One language of the game: its name, reading direction, per-language bundles and the
// language whose text stands in when this one has none.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

class Language {
public:
    std::string name;
    bool isRightToLeft = false;
    std::string audioAssetBundle;
    std::string lipsyncAssetBundle;
    int fallbackLanguageIndex = 0;
    // Hidden from the player's choice.
    bool isDisabled = false;

    Language() = default;
    Language(std::string _name, bool _isRightToLeft, std::string _audioAssetBundle,
             std::string _lipsyncAssetBundle)
        : name(std::move(_name)),
          isRightToLeft(_isRightToLeft),
          audioAssetBundle(std::move(_audioAssetBundle)),
          lipsyncAssetBundle(std::move(_lipsyncAssetBundle)) {}

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(isRightToLeft);
        QV_FIELD(audioAssetBundle);
        QV_FIELD(lipsyncAssetBundle);
        QV_FIELD(fallbackLanguageIndex);
        QV_FIELD(isDisabled);
    }
};

}  // namespace QV
