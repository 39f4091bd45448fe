#pragma once
// A scene as an action names it (by name or build number), converted to the way the settings
// address scenes.

#include <string>

#include "qv/core/SettingsTypes.h"

namespace QV {

class SceneTarget {
public:
    bool byName = false;
    std::string name;
    int index = -1;

    // None (valid() false) for an empty name or a negative number, either as authored or as
    // converted.
    static SceneTarget From(ChooseSceneBy chooseSceneBy, int sceneNumber,
                            const std::string& sceneName);
    bool valid() const { return byName ? !name.empty() : index >= 0; }
    // The target as a log names it.
    std::string Text() const { return byName ? name : std::to_string(index); }
};

}  // namespace QV
