#pragma once
// The hand-over to an outside sprite-animation package, which is not part of this build:
// playing and stopping report that the package's build define is missing.

#include <string>

namespace QV {

class Char;

class SpriteAtlasIntegration {
public:
    static bool IsDefinePresent() { return false; }
    static void PlayAnimation(Char* character, const std::string& animationName, int layer = 0);
    static void StopAnimation(Char* character);
};

}  // namespace QV
