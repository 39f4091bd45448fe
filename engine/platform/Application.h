#pragma once
// Settings of the running application that the platform honours: the frame rate asked for,
// whether it keeps running while out of focus, and a request to quit, which the runner
// honours once the frame in progress is over. It also knows whether it has the focus.

namespace engine {

class Application {
public:
    // -1: the platform's default.
    static int targetFrameRate();
    static void targetFrameRate(int value);

    static bool runInBackground();
    static void runInBackground(bool value);
    // Follows the platform's focus notices; true until one says otherwise.
    static bool isFocused();
    static void isFocused(bool value);

    static void Quit();
    static bool quitRequested();
    // A new run starts without the last one's request.
    static void ClearQuitRequest();
};

}  // namespace engine
