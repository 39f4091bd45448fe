#pragma once
// Facts about the device the game runs on.

#include <string>

namespace engine {

class SystemInfo {
public:
    // The operating system's own description ("Linux 6.1.0 x86_64"); settable for tests.
    static const std::string& operatingSystem();
    static void operatingSystem(std::string value);
};

}  // namespace engine
