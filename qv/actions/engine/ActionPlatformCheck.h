/*
 * Declares a condition with one setting, the platform to test for, which Reflect exposes together
 * with the base fields. CheckCondition reads that setting afresh at each call and keeps no state.
 */
#pragma once
// True when the game was built for the chosen platform; the answer is fixed in the build.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionCheck.h"

namespace QV {

// Desktop and TouchScreen are groups that overlap the single platforms: an Android build matches
// both TouchScreen and Android.
enum class PlatformType {
    Desktop = 0,
    TouchScreen = 1,
    WebGL = 2,
    Windows = 3,
    Mac = 4,
    Linux = 5,
    iOS = 6,
    Android = 7,
    Editor = 8,
};
// Pairs each value with its text name. A new platform needs an entry here and a case in
// CheckCondition.
QV_ENUM_TABLE(PlatformType, {PlatformType::Desktop, "Desktop"},
              {PlatformType::TouchScreen, "TouchScreen"}, {PlatformType::WebGL, "WebGL"},
              {PlatformType::Windows, "Windows"}, {PlatformType::Mac, "Mac"},
              {PlatformType::Linux, "Linux"}, {PlatformType::iOS, "iOS"},
              {PlatformType::Android, "Android"}, {PlatformType::Editor, "Editor"})

class ActionPlatformCheck : public ActionCheck {
public:
    PlatformType platformType = PlatformType::Desktop;

    ActionCategory Category() const override { return ActionCategory::Engine; }
    std::string Title() const override { return "Check platform"; }
    std::string Description() const override {
        return "Queries either the plaform the game is running on.";
    }

    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(platformType);
    }
};

}  // namespace QV
