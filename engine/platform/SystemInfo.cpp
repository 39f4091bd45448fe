/*
 * Holds two process-wide values, a system description taken from uname() and a build target that
 * starts as Android, which setters can replace.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

namespace engine {

namespace {

std::string& Stored() {
    // The query runs once, on first access; a setter called first still triggers it, then
    // overwrites the text.
    static std::string text = [] {
        utsname name{};
        if (uname(&name) != 0) return std::string("Unknown");
        return std::string(name.sysname) + " " + name.release + " " + name.machine;
    }();
    return text;
}

BuildTarget& Target() {
    static BuildTarget target = BuildTarget::Android;
    return target;
}

}  // namespace

const std::string& SystemInfo::operatingSystem() {
    return Stored();
}
void SystemInfo::operatingSystem(std::string value) {
    Stored() = std::move(value);
}

BuildTarget SystemInfo::buildTarget() {
    return Target();
}
void SystemInfo::buildTarget(BuildTarget value) {
    Target() = value;
}

}  // namespace engine
