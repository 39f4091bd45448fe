#pragma once
// Settings of the running application that the platform honours: the frame rate asked for.

namespace engine {

class Application {
public:
    // -1: the platform's default.
    static int targetFrameRate();
    static void targetFrameRate(int value);
};

}  // namespace engine
