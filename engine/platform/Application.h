#pragma once
// Settings of the running application that the platform honours: the frame rate asked for,
// and a request to quit, which the runner honours once the frame in progress is over.

namespace engine {

class Application {
public:
    // -1: the platform's default.
    static int targetFrameRate();
    static void targetFrameRate(int value);

    static void Quit();
    static bool quitRequested();
    // A new run starts without the last one's request.
    static void ClearQuitRequest();
};

}  // namespace engine
