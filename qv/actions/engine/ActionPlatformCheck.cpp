/*
 * Turns the chosen platform into one or more build targets and compares them with the target that
 * SystemInfo reports.
 */
#include "qv/actions/engine/ActionPlatformCheck.h"

#include "engine/platform/SystemInfo.h"

namespace QV {

bool ActionPlatformCheck::CheckCondition() {
    using engine::BuildTarget;
    const BuildTarget target = engine::SystemInfo::buildTarget();
    const bool handheld = target == BuildTarget::Android || target == BuildTarget::iOS;
    switch (platformType) {
        case PlatformType::Desktop:
            return target == BuildTarget::Windows || target == BuildTarget::Mac ||
                   target == BuildTarget::Linux;
        // This goes by build target, not by touch hardware: a Windows build on a laptop with a
        // touch screen gives false here and true for Desktop.
        case PlatformType::TouchScreen:
            return handheld;
        case PlatformType::WebGL:
            return target == BuildTarget::WebGL;
        case PlatformType::Windows:
            return target == BuildTarget::Windows;
        case PlatformType::Mac:
            return target == BuildTarget::Mac;
        case PlatformType::Linux:
            return target == BuildTarget::Linux;
        case PlatformType::iOS:
            return target == BuildTarget::iOS;
        case PlatformType::Android:
            return target == BuildTarget::Android;
        // A build is never the authoring tool.
        case PlatformType::Editor:
            return false;
    }
    // Reached when platformType holds a number outside the enum. The switch has no default, so a
    // compiler can warn about an enumerator left without a case.
    return false;
}

}  // namespace QV
