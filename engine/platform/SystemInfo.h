#pragma once
// Facts about the device the game runs on.

#include <string>

namespace engine {

// The platform a build is made for.
enum class BuildTarget { Android = 0, iOS = 1, Windows = 2, Mac = 3, Linux = 4, WebGL = 5 };

class SystemInfo {
public:
    // The operating system's own description ("Linux 6.1.0 x86_64"); settable for tests.
    static const std::string& operatingSystem();
    static void operatingSystem(std::string value);
    // The game ships as an Android touch-screen build; settable for tests.
    static BuildTarget buildTarget();
    static void buildTarget(BuildTarget value);
};

}  // namespace engine
